#include "desktop/ShowCentred.h"

#include <QScreen>
#include <QWindow>

namespace pondrel {

namespace {

void CentreFrame(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - frame.width()) / 2,
                screen.y() + (screen.height() - frame.height()) / 2);
}

// Centres the window again once it is on the screen, where the frame a window manager gave it
// is known.
class TCentreWhenShown : public QObject {
public:
    explicit TCentreWhenShown(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (window_.frameGeometry().size() != window_.size()) CentreFrame(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void ShowCentred(QWidget& window) {
    // Before it is shown a window has no frame yet: on a bare window system that is right, and
    // under a window manager the first exposure corrects it.
    CentreFrame(window);
    window.winId();
    window.windowHandle()->installEventFilter(new TCentreWhenShown(window));
    window.show();
}

}  // namespace pondrel
