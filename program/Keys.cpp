#include "program/Keys.h"

#include "program/Commands.h"
#include "program/Controls.h"
#include "program/Focus.h"
#include "program/FormMain.h"
#include "program/Guess.h"
#include "program/Nudge.h"
#include "program/Presentation.h"
#include "program/Vertices.h"

#include <optional>

namespace pondrel {

namespace {

// The button whose caption has the letter as its accelerator, or Window for none.
TControl ButtonOf(char letter) {
    for (const TControlDesign& c : kControls)
        if (letter && c.kind == TKind::Button && c.text && AcceleratorOf(c.text) == letter) return c.control;
    return TControl::Window;
}

// Pressing a button runs its command, which runs only while the button could be clicked.
void Press(TControl button) {
    if (const TCommand command = CommandOfButton(button); command != TCommand::None) FormMain->Command(command);
}

bool Plain(const TKeyPress& key) { return !key.Alt && !key.Ctrl && !key.Meta && !key.Shift; }

// The command whose key this is in the table of commands, with its modifiers exactly; none for
// a key with Alt or Meta.
bool Matches(const TChord& chord, const TKeyPress& key) {
    if (chord.Empty() || chord.Ctrl != key.Ctrl || !InScope(chord)) return false;
    if (chord.Sign) return chord.Sign == (key.Sign == '=' ? '+' : key.Sign);
    if (chord.Named != TKey::Other) return key.Key == chord.Named && chord.Shift == key.Shift;
    return chord.Function == key.Function && chord.Letter == (key.Function ? 0 : key.Letter) && chord.Shift == key.Shift;
}

const TCommandDesign* CommandOfKey(const TKeyPress& key) {
    if (key.Alt || key.Meta) return nullptr;
    for (const TCommandDesign& command : Commands())
        for (const TChord& chord : command.keys)
            if (Matches(chord, key)) return &command;
    return nullptr;
}

// An arrow key, as the direction it moves a vertex in; none for any other key.
std::optional<TArrow> ArrowOf(const TKeyPress& key) {
    switch (key.Key) {
    case TKey::Left: return TArrow::Left;
    case TKey::Right: return TArrow::Right;
    case TKey::Up: return TArrow::Up;
    case TKey::Down: return TArrow::Down;
    default: return std::nullopt;
    }
}

// An arrow key, alone or with Shift, on the plane with the focus.
bool MovesVertex(const TKeyPress& key) {
    return ArrowOf(key) && !key.Alt && !key.Ctrl && !key.Meta && FocusedControl() == kPlane;
}

bool Steps(const TCommandDesign& command) { return command.keys[0].Steps || command.keys[1].Steps; }

// Undo and redo are the figure's, but a vertex box with the focus that holds typing not yet read
// keeps their keys for its own undo and redo of that typing, as in every desktop program. Only
// then: a browser's undo is the whole page's, and would take back typing in another box.
bool LeftToTheBox(const TCommandDesign& command) {
    return (command.command == TCommand::Undo || command.command == TCommand::Redo) && TypedNotRead(FocusedControl());
}

// The menu whose letter the key is with Alt alone, pressed or released.
const TMenuDesign* MenuOfLetter(const TKeyPress& key) {
    if (!key.Alt || key.Ctrl || key.Meta || key.Shift || key.Key != TKey::Character) return nullptr;
    for (const TMenuDesign& menu : kMenus)
        if (key.Letter && AcceleratorOf(menu.caption) == key.Letter) return &menu;
    return nullptr;
}

}  // namespace

bool TakesKey(const TKeyPress& key) {
    if (const TCommandDesign* command = CommandOfKey(key))
        return !(key.Release && Steps(*command)) && !LeftToTheBox(*command);
    if (MenuOfLetter(key)) return false;
    if (MovesVertex(key)) return true;
    if (key.Alt) return key.Key == TKey::Character || key.Key == TKey::Space;
    if (key.Ctrl || key.Meta) return false;
    if (key.Key == TKey::Tab) return !key.Release;
    if (!IsButton(FocusedControl())) return false;
    switch (key.Key) {
    case TKey::Enter:
    case TKey::Space: return Plain(key);
    case TKey::Character: {
        const TControl button = ButtonOf(key.Letter);
        return button != TControl::Window && TakesFocus(button);
    }
    default: return false;
    }
}

void KeyAction(const TKeyPress& key, TControl& spaceDownOn) {
    if (!TakesKey(key)) return;
    if (const TCommandDesign* command = CommandOfKey(key)) {
        // At the press; held down, only a command that steps runs again.
        if (!key.Release && (!key.Repeat || Steps(*command)))
            FormMain->Command(command->command);
        return;
    }
    if (MovesVertex(key) && Guessing()) {
        if (!key.Release) MoveGuessMark(*ArrowOf(key), key.Shift);
        return;
    }
    if (MovesVertex(key)) {
        const auto nudge = [&] { NudgeVertex(*ArrowOf(key), key.Shift, key.Repeat); };
        // A system that repeats a held key as a release and a press marks both repeated: the key
        // is still down.
        if (key.Release) {
            if (!key.Repeat) FormMain->History.Continue(EndNudge);
        }
        else if (key.Repeat && Nudging()) FormMain->History.Continue(nudge);
        else FormMain->History.Step(nudge);
        return;
    }
    if (key.Key == TKey::Tab) {
        // The presentation view has every control out of sight: Tab takes the focus to none of them.
        if (!Presenting()) TabFocus(!key.Shift);
        return;
    }
    if (key.Repeat) return;
    if (key.Alt) {
        if (key.Release || key.Ctrl || key.Meta) return;
        // The keyboard is in use: from now on the focus shows where it is, as after a Tab.
        Window().ShowFocusMark();
        Press(ButtonOf(key.Letter));
        return;
    }
    const TControl focused = FocusedControl();
    switch (key.Key) {
    // Enter acts at its press and Space at its release, as a push button does: only on the button
    // its press came to, not one a menu item run at the press has given the focus back to.
    case TKey::Enter:
        if (!key.Release) Press(focused);
        break;
    case TKey::Space:
        if (key.Release && spaceDownOn == focused) Press(focused);
        spaceDownOn = key.Release ? TControl::Window : focused;
        break;
    case TKey::Character:
        if (!key.Release) Press(ButtonOf(key.Letter));
        break;
    default: break;
    }
}

const TMenuDesign* MenuOfKey(const TKeyPress& key) { return key.Release || key.Repeat ? nullptr : MenuOfLetter(key); }

}  // namespace pondrel
