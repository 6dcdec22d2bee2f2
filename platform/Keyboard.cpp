#include "platform/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace platform {

using pondrel::TKey;
using pondrel::TKeyPress;

TKeyPress ToKeyPress(const QKeyEvent& event) {
    TKeyPress key;
    const int code = event.key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab) key.Key = TKey::Tab;
    else if (code == Qt::Key_Return || code == Qt::Key_Enter) key.Key = TKey::Enter;
    else if (code == Qt::Key_Space) key.Key = TKey::Space;
    else if (code == Qt::Key_Escape) key.Key = TKey::Escape;
    else if (code == Qt::Key_PageUp) key.Key = TKey::PageUp;
    else if (code == Qt::Key_PageDown) key.Key = TKey::PageDown;
    else if (code > Qt::Key_Space && code <= Qt::Key_AsciiTilde) key.Key = TKey::Character;
    else if (code == Qt::Key_Left) key.Key = TKey::Left;
    else if (code == Qt::Key_Right) key.Key = TKey::Right;
    else if (code == Qt::Key_Up) key.Key = TKey::Up;
    else if (code == Qt::Key_Down) key.Key = TKey::Down;
    // Qt names a letter key by its letter in capitals whatever Shift does.
    if (code >= Qt::Key_A && code <= Qt::Key_Z) key.Letter = static_cast<char>('A' + (code - Qt::Key_A));
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12) key.Function = static_cast<std::uint8_t>(1 + (code - Qt::Key_F1));
    // Qt names a sign's or a digit's key by the character it types, the keypad's alike.
    if (code == Qt::Key_Plus || code == Qt::Key_Minus || code == Qt::Key_Equal || (code >= Qt::Key_0 && code <= Qt::Key_9))
        key.Sign = static_cast<char>(code);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    key.Alt = modifiers & Qt::AltModifier;
    key.Ctrl = modifiers & Qt::ControlModifier;
    key.Meta = modifiers & Qt::MetaModifier;
    // Qt reports Shift+Tab as Backtab, with or without Shift among the modifiers.
    key.Shift = (modifiers & Qt::ShiftModifier) || code == Qt::Key_Backtab;
    key.Release = event.type() == QEvent::KeyRelease;
    key.Repeat = event.isAutoRepeat();
    return key;
}

TKeyboard::TKeyboard(QWidget* window, TTakes takes, TAct act)
    : QObject(window), window_(window), takes_(std::move(takes)), act_(std::move(act)) {
    RepeatKeysAsPressesAlone();
    qApp->installEventFilter(this);
}

bool TKeyboard::Repeated(const QKeyEvent& key) {
    const quint32 code = key.nativeScanCode();
    if (code != 0 && key.type() == last_.type && key.timestamp() == last_.time && code == last_.code)
        return last_.repeated;
    bool repeated = key.isAutoRepeat();
    // A key made by the program itself or a test has no scan code: Qt's mark alone says.
    if (code != 0) {
        repeated = repeated || (key.type() == QEvent::KeyPress && down_.contains(code));
        if (key.type() == QEvent::KeyPress) down_.insert(code);
        else if (!key.isAutoRepeat()) down_.erase(code);
        last_ = {key.type(), key.timestamp(), code, repeated};
    }
    ++keys_;
    repeats_ += repeated && key.type() == QEvent::KeyPress;
    return repeated;
}

bool TKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Keys let go while the program had no window active never come; none is down when it comes back.
    if (type == QEvent::ApplicationDeactivate) down_.clear();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Read in every window, so that a key pressed here and let go in the error box is up again.
    const bool repeated = type != QEvent::ShortcutOverride && Repeated(*key);
    auto* target = qobject_cast<QWidget*>(watched);
    // Keys for another window (the error box, a file dialog, an open menu) are that window's, and
    // so are those of the menu bar while it has the keyboard (after Alt alone).
    if (!target || target->window() != window_ || qobject_cast<QMenuBar*>(target)) return false;
    TKeyPress press = ToKeyPress(*key);
    if (type == QEvent::ShortcutOverride) press.Release = false;
    else press.Repeat = repeated;
    if (!takes_(press)) return false;
    // Taken at the override too, so that no shortcut of Qt's answers it before the press.
    if (type != QEvent::ShortcutOverride) act_(press);
    event->accept();
    return true;
}

}  // namespace platform
