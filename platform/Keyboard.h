#pragma once
// The window's keyboard on the desktop: every key pressed or released in the window is put to
// the program first (program/Keys.h decides what a key does), before Qt's shortcuts and the
// control with the focus see it; a key the program takes goes no further.
#include "program/Keys.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The key as the program reads it.
pondrel::TKeyPress ToKeyPress(const QKeyEvent& event);

class TKeyboard : public QObject {
    Q_OBJECT
public:
    using TTakes = std::function<bool(const pondrel::TKeyPress&)>;
    using TAct = std::function<void(const pondrel::TKeyPress&)>;
    // Watches the keys of the window `window`, for as long as it lives.
    TKeyboard(QWidget* window, TTakes takes, TAct act);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    TTakes takes_;
    TAct act_;
};

}  // namespace platform
