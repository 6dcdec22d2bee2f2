#include "platform/ErrorBox.h"

#include "platform/Colors.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {

ErrorSink& Sink() {
    static ErrorSink sink;
    return sink;
}

// From an error until its box opens, the box has the mouse and the keys, as a box opened at
// the moment of the error would have had them: the rest of the event that raised it (a press
// that moved the focus out of a box whose refresh failed) and any input already queued behind
// it (the release of a quick click, the next keys of a burst) are dropped.
class TInputHold : public QObject {
public:
    TInputHold() { qApp->installEventFilter(this); }
    int pending = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (pending == 0) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }
};

TInputHold& Hold() {
    static auto* hold = new TInputHold;  // lives with the application, which owns no parent
    return *hold;
}

}  // namespace

QString ApplicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
    return QString::fromStdString(core::ErrorBoxText(message.toStdString()));
}

void ShowError(const QString& message, std::function<void()> closed) {
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    const QString text = ErrorBoxText(message);
    ++Hold().pending;
    // Decided now: an error the sink took is shown there only, even when the sink is gone by
    // the box's turn; nobody would be there to close a real box for it.
    const bool sunk = static_cast<bool>(Sink());
    if (sunk) Sink()(caption, text);
    // The box opens once the event being handled is through. Opened inside it, its own event
    // loop would swallow the rest of a click whose press moved the focus: the button pressed
    // would then stay down after the box closes.
    QPointer<QWidget> owner = QApplication::activeWindow();
    QMetaObject::invokeMethod(
        qApp,
        [caption, text, owner, sunk, closed = std::move(closed)] {
            --Hold().pending;
            if (!sunk && !Sink()) {
                QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
                box.setTextFormat(Qt::PlainText);  // the message quotes what the user typed
                UseClassicLook(&box);
                box.exec();
                // The keyboard goes back to the window, with the focus where it was, as a window
                // manager hands it back; on a server without one nothing else would.
                if (owner) owner->activateWindow();
            }
            if (closed) closed();
        },
        Qt::QueuedConnection);
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

}  // namespace platform
