#include "program/Keys.h"

#include "program/Design.h"
#include "program/Focus.h"
#include "program/PondrelU.h"

namespace pondrel {

namespace {

// The button whose caption has the letter as its accelerator, or Window for none.
TControl ButtonOf(char letter) {
    for (const TButton& button : kButtons)
        if (letter && AcceleratorOf(button.caption) == letter) return button.control;
    return TControl::Window;
}

// Pressing a button is a click on it, and only a button that is shown and enabled can be pressed.
void Press(TControl button) {
    if (button == TControl::Window || !TakesFocus(button)) return;
    switch (button) {
    case TControl::BitBtnGo: FormMain->BitBtnGoClick(); break;
    case TControl::BitBtnSetsumei: FormMain->BitBtnSetsumeiClick(); break;
    case TControl::BitBtnExit: FormMain->BitBtnExitClick(); break;
    case TControl::BitBtnAverage: FormMain->BitBtnAverageClick(); break;
    case TControl::BitBtnExact: FormMain->BitBtnExactClick(); break;
    case TControl::BitBtnPrev: FormMain->BitBtnPrevClick(); break;
    case TControl::BitBtnNext: FormMain->BitBtnNextClick(); break;
    default: break;
    }
}

bool Plain(const TKeyPress& key) { return !key.Alt && !key.Ctrl && !key.Meta && !key.Shift; }

// The switch a function key presses, or Window for none.
TControl SwitchOf(const TKeyPress& key) {
    if (!Plain(key)) return TControl::Window;
    if (key.Function == 9) return TControl::BitBtnAverage;
    if (key.Function == 2) return TControl::BitBtnExact;
    return TControl::Window;
}

constexpr int kStepKey = 8;
bool StepKey(const TKeyPress& key) { return key.Function == kStepKey && !key.Alt && !key.Ctrl && !key.Meta; }

}  // namespace

bool TakesKey(const TKeyPress& key) {
    if (SwitchOf(key) != TControl::Window) return true;
    if (StepKey(key)) return !key.Release;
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

void KeyAction(const TKeyPress& key) {
    if (!TakesKey(key)) return;
    if (StepKey(key)) {
        FormMain->StepKey(!key.Shift);
        return;
    }
    if (key.Key == TKey::Tab) {
        TabFocus(!key.Shift);
        return;
    }
    if (key.Repeat) return;
    if (const TControl s = SwitchOf(key); s != TControl::Window) {
        if (!key.Release) Press(s);
        return;
    }
    if (key.Alt) {
        if (key.Release || key.Ctrl || key.Meta) return;
        // The keyboard is in use: from now on the focus shows where it is, as after a Tab.
        Window().ShowFocusMark();
        Press(ButtonOf(key.Letter));
        return;
    }
    const TControl focused = FocusedControl();
    switch (key.Key) {
    // Enter acts at its press and Space at its release, as a push button does.
    case TKey::Enter:
        if (!key.Release) Press(focused);
        break;
    case TKey::Space:
        if (key.Release) Press(focused);
        break;
    case TKey::Character:
        if (!key.Release) Press(ButtonOf(key.Letter));
        break;
    default: break;
    }
}

}  // namespace pondrel
