#include "platform/ErrorBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

namespace {
ErrorSink& Sink() {
    static ErrorSink sink;
    return sink;
}
}  // namespace

QString ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

void ShowError(const QString& message) {
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    const QString text = ErrorBoxText(message);
    if (Sink()) {
        Sink()(caption, text);
        return;
    }
    // The box opens once the event being handled is through. Opened inside it, its own event
    // loop would swallow the rest of a click whose press moved the focus: the button pressed
    // would then stay down after the box closes.
    QMetaObject::invokeMethod(
        qApp,
        [caption, text] {
            QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
            box.exec();
        },
        Qt::QueuedConnection);
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

}  // namespace platform
