// Kept apart from the rest of the keyboard: Xlib's headers define KeyPress, KeyRelease and other
// names that Qt's events use.
#include "platform/Keyboard.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

void RepeatKeysAsPressesAlone() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display()) XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
}

}  // namespace platform
