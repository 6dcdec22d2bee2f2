#pragma once
// The window's keyboard, decided once for every platform. A platform hands each key press and
// release to the form before any control sees it (TFormMain::TakesKey, then FormKey); a key the
// program takes goes no further, so that it neither types nor reaches the platform's own
// handling. The rules, as on the desktop this program follows:
// - Tab and Shift+Tab move the focus along the window's tab order (program/Focus.h), except in the
//   presentation view, where every control is out of sight (program/Presentation.h).
// - Alt with a button's accelerator letter presses that button at the key press, on the state of
//   that moment, without moving the focus, and only while the button is shown and enabled. Shift
//   does not matter. No printable key with Alt ever reaches a control, so none types into a box.
// - Alt with the letter of a menu of the menu bar (kMenus in program/Commands.h, clear of the
//   buttons' letters) is the menu bar's: the program leaves it, press and release, and the
//   platform's menu bar opens that menu (MenuOfKey). With Shift, Ctrl or Meta too it is the
//   program's, as any other Alt key.
// - From the first Tab, Shift+Tab or Alt key the program takes on, the control with the focus shows the focus mark.
// - While a button has the focus, a plain letter does what Alt with it does, Enter presses the
//   focused button at its press and Space at its release, where its press came to that button.
// - A key held down repeats nothing that presses a button.
// - The keys of the table of commands (program/Commands.h: F9 and F2 for the switches, F8 and
//   Shift+F8 for the stages, Ctrl+Shift+C, S and L for the picture and the link, Ctrl+Z for undo,
//   Ctrl+Y and Ctrl+Shift+Z for redo) run their command at the press wherever the focus is, with
//   exactly the modifiers they name; no button uses them, and no box but for undo and redo.
//   Held down, only the stepping keys run again. A key of the table may be the desktop's alone (F5,
//   which stays the browser's reload in a page), or the presentation view's alone (PageDown and
//   PageUp, which a clicker sends, and Esc): elsewhere it is not taken, and does what it always did.
// - Plus, minus, 0 and 9 zoom the plane while it has the focus, and with Ctrl anywhere but in a
//   browser, whose own zoom they stay (program/Zoom.h); Shift does not matter for them.
// - Undo and redo are the figure's (program/History.h), except in a vertex box with the focus
//   that holds typing not yet read: the box keeps their keys for its own undo and redo of that
//   typing, as in every desktop program.
// - The arrow keys, with or without Shift, move the selected vertex while the plane has the focus
//   (program/Nudge.h), held down too; elsewhere they keep their meaning (a box's caret).
#include "program/Window.h"

#include <cstdint>

namespace pondrel {

struct TMenuDesign;

enum class TKey : std::uint8_t {
    Tab,
    Enter,      // main or keypad
    Space,
    Character,  // any other key that types a character: letters, digits, signs
    Other,      // Backspace, function keys, …
    Escape,
    PageUp,     // and PageDown: what a presenter's clicker sends
    PageDown,
    // The arrow keys, main or keypad.
    Left,
    Right,
    Up,
    Down,
};

struct TKeyPress {
    TKey Key = TKey::Other;
    // 'A' to 'Z' for a letter key, by its place on the keyboard (Option+G on a Mac types a
    // symbol but is the G key); 0 for any other key.
    char Letter = 0;
    bool Alt = false, Ctrl = false, Shift = false, Meta = false;
    bool Release = false;
    bool Repeat = false;  // the key is held down and the system repeats it
    std::uint8_t Function = 0;  // n for the function key Fn, 0 for any other key
    // The character a sign or digit key types ('+', '-', '=', '0' to '9', the keypad's too); 0
    // for any other key. '=' shares its key with '+' on many layouts and is taken as plus.
    char Sign = 0;
};

// Whether the program takes the key: decided without changing anything.
bool TakesKey(const TKeyPress& key);
// What the key does; only for a key the program takes. `spaceDownOn` is the button the last Space
// press came to, which its release presses; kept by the form.
void KeyAction(const TKeyPress& key, TControl& spaceDownOn);
// The menu a key left to the menu bar opens, at its press; null for any other key.
const TMenuDesign* MenuOfKey(const TKeyPress& key);

}  // namespace pondrel
