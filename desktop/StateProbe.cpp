#include "desktop/StateProbe.h"

#include "desktop/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Keyboard.h"
#include "program/Controls.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>

#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>

namespace pondrel {

namespace {

// The player's event barrier: it changes a property of the window's own, CUT_BUFFER7, which
// nothing else here uses, once its input is sent. The X server sends the window its events in
// order, so once the change has come, every key and click sent before it has come too; the count
// goes up only after Qt has handed those to the widgets and run what they queued.
class TBarrier : public QAbstractNativeEventFilter {
public:
    int Passed = 0;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY ||
            static_cast<const xcb_property_notify_event_t*>(message)->atom != XCB_ATOM_CUT_BUFFER7)
            return false;
        QMetaObject::invokeMethod(qApp, [this] { ++Passed; }, Qt::QueuedConnection);
        return false;
    }
};

QJsonObject State(const TMainWindow& window, const TBarrier& barrier) {
    QJsonObject state;
    QString focus = QStringLiteral("none");
    for (const TControlDesign& c : kControls)
        if (window.Focused(c.control)) focus = QString::fromStdString(AccessibleName(c.control));
    state[QStringLiteral("focus")] = focus;
    state[QStringLiteral("mark")] = platform::ShowsFocusMark(QApplication::focusWidget());
    // The text selected in the focused box, as typing would replace it.
    const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    state[QStringLiteral("selected")] =
        box && box->window() == &window && box->hasSelectedText() ? QJsonValue(box->selectedText().trimmed()) : QJsonValue();
    // Each control a screen reader names, by that name, as the pupils' roads find it: where it is
    // in the window's client area (for the player to click), whether it is shown and enabled, its
    // text, and what a screen reader says of it after its name.
    QJsonObject controls, places;
    for (const TControlDesign& c : kControls) {
        const std::string name = AccessibleName(c.control);
        if (name.empty()) continue;
        const QWidget* w = window.Control(c.control);
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QString key = QString::fromStdString(name);
        places[key] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
        controls[key] = QJsonObject{{QStringLiteral("shown"), window.Visible(c.control)},
                                    {QStringLiteral("enabled"), window.Enabled(c.control)},
                                    {QStringLiteral("text"), QString::fromStdString(window.Text(c.control))},
                                    {QStringLiteral("description"), w->accessibleDescription()}};
    }
    state[QStringLiteral("controls")] = controls;
    // The figure as its link carries it, with the grid and the snap.
    state[QStringLiteral("query")] = QString::fromStdString(window.Form().FigureQuery());
    const QPoint screen = window.mapToGlobal(QPoint(0, 0));
    // The error box's OK, in the same client coordinates, though it is a window of its own.
    const auto* errorBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (const QAbstractButton* ok = errorBox ? errorBox->button(QMessageBox::Ok) : nullptr) {
        const QPoint at = ok->mapToGlobal(QPoint(0, 0)) - screen;
        places[QStringLiteral("OK")] = QJsonArray{at.x(), at.y(), ok->width(), ok->height()};
    }
    state[QStringLiteral("places")] = places;
    state[QStringLiteral("screen")] = QJsonArray{screen.x(), screen.y()};
    // The window's size in the screen's pixels, and how many of them a pixel of the design is.
    const qreal scale = window.devicePixelRatio();
    state[QStringLiteral("size")] = QJsonArray{qRound(window.width() * scale), qRound(window.height() * scale)};
    state[QStringLiteral("scale")] = scale;
    state[QStringLiteral("barriers")] = barrier.Passed;
    state[QStringLiteral("error")] = errorBox ? QJsonValue(errorBox->text()) : QJsonValue();
    // The keys the window has read, and the repeats of a key held down among them: a road that
    // presses a key waits until the window has had it, one that holds a key for a repeat.
    const auto* keyboard = window.findChild<platform::TKeyboard*>();
    state[QStringLiteral("keys")] = keyboard->KeysRead();
    state[QStringLiteral("repeats")] = keyboard->RepeatsRead();
    return state;
}

}  // namespace

void AnswerStateProbe(TMainWindow& window) {
    if (qEnvironmentVariableIsEmpty("PONDREL_STATE_PROBE")) return;
    static TBarrier barrier;
    QCoreApplication::instance()->installNativeEventFilter(&barrier);
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
    QObject::connect(input, &QSocketNotifier::activated, &window, [&window, input] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) {
            input->setEnabled(false);
            return;
        }
        for (ssize_t i = 0; i < read; ++i) {
            if (buffer[i] != '\n') continue;
            const QByteArray line = QJsonDocument(State(window, barrier)).toJson(QJsonDocument::Compact) + '\n';
            std::fwrite(line.constData(), 1, line.size(), stdout);
            std::fflush(stdout);
        }
    });
}

}  // namespace pondrel
