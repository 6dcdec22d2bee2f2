#pragma once
// A platform's part over the reference window: what a toolkit's controls do by themselves with
// the pupil's keys, clicks and presses, and what it hands to the form, inside the guard. The
// pupils' roads (RoadTest.cpp) and the program's fuzzer (tests/fuzz/) drive the program with it.
// No test framework: the fuzzer takes it as it is.
#include "TestFace.h"
#include "program/FormMain.h"
#include "program/Focus.h"
#include "program/Guard.h"
#include "program/MemoryWindow.h"
#include "program/ConstructionPicture.h"
#include "program/Vertices.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace pondrel_test {

using namespace pondrel;

// The form at its design size, created and shown as a platform does it, from a fresh start.
inline void StartForm(TFormMain& form) {
    UseTestFace();
    PtA = PtB = PtC = PtD = PtMouse = PtG = {};
    CurVertex = 0;
    // As a platform lays the window out before the form's creation runs.
    form.FormResize(kDesignSize.Width, kDesignSize.Height);
    form.FormCreate();
    // Shown, which puts the origin at the plane's centre.
    static_cast<core::TImage&>(form.MivoImage).Paint();
}

// The keys a menu moves and runs with, which the program never sees while a menu is open.
enum class TMenuKey { None, Up, Down, Home, End, Left, Right, Enter, Space, Escape };

// The menu bar, as a desktop's, made from the program's menus and commands (program/Commands.h):
// a click on a menu opens it with no item active, and Alt with its letter, a key the program
// leaves to the menu bar, opens it with its first item active; as a menu opens, each item shows
// whether its command can run now and whether a switch is on. While a menu is open it takes every
// key and click: Up and Down move over the items that can run, Home and End go to the first and
// last of them, Left and Right to the menu beside it, Enter and Space run the active item and a
// letter the item it picks, Escape closes it. The focus stays where it was. An item runs, through
// the form's one entry, once its menu has closed.
struct TReferenceMenuBar {
    TFormMain& form;
    struct TItem {
        TCommand command;
        bool enabled, checked;
    };
    int open = -1;    // the open menu's place in kMenus
    int active = -1;  // the active item's place in items
    std::vector<TItem> items;

    bool Opened() const { return open >= 0; }
    void Open(int menu, bool first) {
        open = menu;
        active = -1;
        items.clear();
        for (const TMenuItem& item : form.MenuItems(kMenus[menu].menu)) {
            const TCommand c = item.command->command;
            items.push_back({c, form.CommandEnabled(c), form.CommandChecked(c)});
        }
        if (first) Step(TMenuKey::Home);
    }
    void Open(const TMenuDesign& menu) { Open(static_cast<int>(&menu - kMenus), true); }
    void Close() { open = active = -1; }
    void Run(int item) {
        if (item < 0 || !items[item].enabled) return;
        const TCommand command = items[item].command;
        Close();
        form.Command(command);
    }
    // The active item moved to the first (Home), the last (End), the next (Down) or the one before
    // (Up) that can run, round the ends.
    void Step(TMenuKey key) {
        const int n = static_cast<int>(items.size());
        const bool down = key == TMenuKey::Down || key == TMenuKey::Home;
        int at = key == TMenuKey::Home ? -1 : key == TMenuKey::End ? n : active;
        for (int i = 0; i < n; ++i) {
            at = ((down ? at + 1 : at - 1) % n + n) % n;
            if (items[at].enabled) {
                active = at;
                return;
            }
        }
    }
    void Key(TMenuKey key, char letter) {
        const int menus = static_cast<int>(std::size(kMenus));
        switch (key) {
        case TMenuKey::Up:
        case TMenuKey::Down:
        case TMenuKey::Home:
        case TMenuKey::End: Step(key); return;
        case TMenuKey::Left:
        case TMenuKey::Right: Open((open + (key == TMenuKey::Right ? 1 : menus - 1)) % menus, true); return;
        case TMenuKey::Enter:
        case TMenuKey::Space: Run(active); return;
        case TMenuKey::Escape: Close(); return;
        case TMenuKey::None: break;
        }
        for (int i = 0; letter && i < static_cast<int>(items.size()); ++i)
            if (AcceleratorOf(CommandOf(items[i].command).caption) == letter) return Run(i);
    }
    // A click on the menu of that name on the bar, and on the open menu's item of that name.
    void ClickMenu(const std::string& name) {
        for (int i = 0; i < static_cast<int>(std::size(kMenus)); ++i)
            if (MenuName(kMenus[i].caption) == name) return i == open ? Close() : Open(i, false);
    }
    void ClickItem(const std::string& name) {
        for (int i = 0; Opened() && i < static_cast<int>(items.size()); ++i)
            if (MenuName(CommandOf(items[i].command).caption) == name) return Run(i);
    }
};

struct TReferencePlatform {
    TMemoryWindow& window;
    TFormMain& form;
    TReferenceMenuBar menus{form, -1, -1, {}};
    // The error boxes opened and not yet closed: a modal box takes every key and click.
    std::size_t closedErrors = 0;
    bool ErrorOpen() const { return closedErrors < window.errors.size(); }

    // The box's OK pressed: the platform tells the form the box has closed.
    void CloseError() {
        ++closedErrors;
        Guard(window, [&] { form.ErrorBoxClosed(); });
    }
    void Key(const TKeyPress& key) {
        if (ErrorOpen()) {
            // The box's OK has the focus: Enter and Escape close it at their press, Space at its
            // release, as a push button.
            if (key.Release ? key.Key == TKey::Space : key.Key == TKey::Enter || key.Letter == 0x1B) CloseError();
            return;
        }
        if (menus.Opened()) return;
        // The link's QR code, over the window, takes every key; Esc closes it at its press.
        if (window.linkCodeShown) {
            if (!key.Release && key.Letter == 0x1B) window.linkCodeShown = false;
            return;
        }
        if (form.TakesKey(key)) Guard(window, [&] { form.FormKey(key); });
        FollowFullScreen();
    }
    // The screen a full screen window fills.
    TSize screen{1920, 1080};
    // The window takes the screen's size as it goes full screen, and its size before as it comes
    // back, as a window system gives it; then the platform lays it out again.
    bool fullScreen = false;
    void FollowFullScreen() {
        if (window.fullScreen == fullScreen) return;
        if (!fullScreen) before = DockedClientNow();
        fullScreen = window.fullScreen;
        const TSize size = fullScreen ? screen : before;
        Guard(window, [&] { form.FormResize(size.Width, size.Height); });
    }
    TSize before = kDesignSize;
    // The program fills the window with the plane as it goes full screen.
    TSize DockedClientNow() const {
        const TBounds plane = window.Bounds(kPlane);
        return {plane.Right(), plane.Bottom()};
    }
    // A click anywhere closes the link's QR code, and reaches nothing under it; whether one was.
    bool ClosedLinkCode() {
        const bool shown = window.linkCodeShown;
        window.linkCodeShown = false;
        return shown;
    }
    // A key goes down: an open menu takes it; else the program has it first, a key it leaves to
    // the menu bar opens a menu, and a control does its own part (`own`) with any other. The
    // error box and the link's QR code over the window take every key.
    void Down(const TKeyPress& key, const std::function<void()>& own, TMenuKey menuKey = TMenuKey::None) {
        if (!ErrorOpen() && menus.Opened()) return menus.Key(menuKey, key.Letter);
        const bool over = ErrorOpen() || window.linkCodeShown;
        const bool taken = !over && form.TakesKey(key);
        Key(key);
        if (taken || over) return;
        if (const TMenuDesign* menu = form.MenuOfKey(key)) menus.Open(*menu);
        else if (own) own();
    }
    // A key pressed and released; or only pressed, or only released; or held down until the
    // system repeats it, as an X server does: a release and a press, both marked repeated.
    enum class THow { Press, Down, Up, Hold };
    void Stroke(TKeyPress key, const std::function<void()>& own = {}, THow how = THow::Press,
                TMenuKey menuKey = TMenuKey::None) {
        if (how != THow::Up) Down(key, own, menuKey);
        if (how == THow::Hold) {
            key.Repeat = key.Release = true;
            Key(key);
            key.Release = false;
            Down(key, own, menuKey);
            key.Repeat = false;
        }
        if (how == THow::Down) return;
        key.Release = true;
        Key(key);
    }
    // A character key with its character typed into the box with the focus.
    void TypeCharacter(char c) {
        TKeyPress key{c == ' ' ? TKey::Space : TKey::Character};
        if (std::isalpha(static_cast<unsigned char>(c))) key.Letter = static_cast<char>(std::toupper(c));
        Stroke(key, [&, c] { window.Type(std::string(1, c)); });
    }
    // A click or a tap outside an open menu closes it, and does nothing else.
    bool ClosesMenu() {
        if (!menus.Opened()) return false;
        menus.Close();
        return true;
    }
    // The focus moving by a click runs the exit of the control left, as a platform reports it.
    void FocusByClick(TControl to) {
        const TControl from = window.focus;
        if (from == to) return;
        window.ClickInto(to);
        Guard(window, [&] { form.ControlExit(from); });
    }
    // A click on a control: it takes the focus as the button goes down, and a button is pressed
    // as it comes up, if it still can be: the exit of the control left may have turned it off.
    void Click(TControl control) {
        if (ClosesMenu() || ErrorOpen() || ClosedLinkCode() || !TakesFocus(control)) return;
        FocusByClick(control);
        if (ErrorOpen() || !IsButton(control) || !TakesFocus(control)) return;
        if (control == TControl::BitBtnGo) Guard(window, [&] { form.BitBtnGoClick(); });
        if (control == TControl::BitBtnSetsumei) Guard(window, [&] { form.BitBtnSetsumeiClick(); });
        if (control == TControl::BitBtnExit) Guard(window, [&] { form.BitBtnExitClick(); });
        if (control == TControl::BitBtnAverage) Guard(window, [&] { form.BitBtnAverageClick(); });
        if (control == TControl::BitBtnExact) Guard(window, [&] { form.BitBtnExactClick(); });
        if (control == TControl::BitBtnPrev) Guard(window, [&] { form.BitBtnPrevClick(); });
        if (control == TControl::BitBtnNext) Guard(window, [&] { form.BitBtnNextClick(); });
    }
    // A press of the button on the plane at a pixel; the note lies over the plane and takes the
    // presses that land on it. Returns whether the press reached the plane.
    bool PressPlane(core::TPoint at) {
        if (ClosesMenu() || ErrorOpen() || ClosedLinkCode() || OnTheNote(at)) return false;
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        Guard(window, [&] { form.MivoImageMouseDown(at.X, at.Y); });
        return true;
    }
    // Whether a press or a tap at the pixel lands on the note, which lies over the plane and takes
    // it, hiding.
    bool OnTheNote(core::TPoint at) {
        const TBounds note = window.Bounds(TControl::MemoSetsumei);
        if (!window.Visible(TControl::MemoSetsumei) || at.X < note.Left || at.X >= note.Right() || at.Y < note.Top ||
            at.Y >= note.Bottom())
            return false;
        Guard(window, [&] { form.MemoSetsumeiExit(); });
        return true;
    }
    // A finger's tap at a pixel, at a time in milliseconds.
    void TapPlane(core::TPoint at, double time) {
        if (ClosesMenu() || ErrorOpen() || OnTheNote(at)) return;
        Guard(window, [&] { form.MivoImageTouchDown(1, at.X, at.Y); });
        Guard(window, [&] { form.MivoImageTouchUp(1, at.X, at.Y, time); });
    }
    // Two fingers down at a and b, moved together to c and d in steps, lifted at a time.
    void PinchPlane(core::TPoint a, core::TPoint b, core::TPoint c, core::TPoint d, double time) {
        if (ErrorOpen()) return;
        Guard(window, [&] { form.MivoImageTouchDown(1, a.X, a.Y); });
        Guard(window, [&] { form.MivoImageTouchDown(2, b.X, b.Y); });
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i) {
            Guard(window, [&] { form.MivoImageTouchMove(1, a.X + (c.X - a.X) * i / kSteps, a.Y + (c.Y - a.Y) * i / kSteps); });
            Guard(window, [&] { form.MivoImageTouchMove(2, b.X + (d.X - b.X) * i / kSteps, b.Y + (d.Y - b.Y) * i / kSteps); });
        }
        Guard(window, [&] { form.MivoImageTouchUp(1, c.X, c.Y, time); });
        Guard(window, [&] { form.MivoImageTouchUp(2, d.X, d.Y, time); });
    }
    // The pointer, still down since PressPlane, moved to a pixel.
    void DragTo(core::TPoint at) {
        Guard(window, [&] { form.MivoImageMouseMove(at.X, at.Y); });
        Guard(window, [&] { form.MivoImageMouseDrag(at.X, at.Y); });
    }
};

}  // namespace pondrel_test
