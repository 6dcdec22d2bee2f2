#pragma once
// Every command of the window, each described once: its caption in the menu bar, the menu that
// holds it, the keys that run it wherever the focus is, the button that shows it, and the
// routines that say whether it can run (and whether it is on) and run it. The platforms build
// their menus from this table and send every command, from a button, a menu item, a key or the
// page, through TFormMain::Command; adding a command is a row here and its routine.
#include "program/Keys.h"
#include "program/Window.h"

#include <cstdint>
#include <span>
#include <string>

namespace pondrel {

// X(name) is applied to each command, in the order of the table.
#define PONDREL_COMMANDS(X)                                                                       \
    X(Go) X(Help) X(Exit) X(Average) X(Exact) X(PrevStage) X(NextStage) X(CopyPicture)            \
    X(SavePicture) X(CopyLink) X(Undo) X(Redo) X(ZoomIn) X(ZoomOut) X(ZoomActual) X(ZoomFit) X(Present)      \
    X(LeavePresentation) X(Grid) X(Snap) X(HalfUnits) X(OpenFile) X(SaveFile) X(LinkCode) X(Hang) X(StopHang)  \
    X(Support) X(Lever) X(Frame) X(LeaveBalance)  \
    X(Guess) X(SetGuess) X(LeaveGuess) X(TurnCut) X(TurnCutBack)

enum class TCommand : std::uint8_t {
    None,
#define PONDREL_COMMAND_ENUM(name) name,
    PONDREL_COMMANDS(PONDREL_COMMAND_ENUM)
#undef PONDREL_COMMAND_ENUM
};

// The menu bar's menus, left to right. Their letters keep clear of the buttons' Alt+G, Alt+H and
// Alt+X, which press the buttons wherever the focus is.
enum class TMenu : std::uint8_t { File, Edit, View, Lesson, Help };
struct TMenuDesign {
    TMenu menu;
    const char* caption;  // the letter after "&" opens it with Alt
    const char* id;       // the page's and the tests' name of it
};
inline constexpr TMenuDesign kMenus[] = {
    {TMenu::File, "ファイル(&F)", "file"}, {TMenu::Edit, "編集(&E)", "edit"}, {TMenu::View, "表示(&V)", "view"},
    {TMenu::Lesson, "授業(&L)", "lesson"}, {TMenu::Help, "ヘルプ(&P)", "help"}};

// Where a key of the table runs its command: on every platform; on the desktop alone (where a
// browser keeps the key for itself: its reload, its zoom of the page); only while the plane has
// the focus (a key that types elsewhere); or only while the presentation view is on
// (program/Presentation.h), only while the plate hangs or a pin is to be picked (program/Hang.h),
// only while the plate stands on a pin or weighs on the lever (program/Balance.h,
// program/Lever.h), or only while the guess is placed on the focused plane (program/Guess.h), so
// that elsewhere the key does what it always did.
enum class TKeyScope : std::uint8_t { Everywhere, Desktop, Plane, Presenting, Hanging, Balancing, Guessing };

// A key that runs a command wherever its scope says: a function key, a letter or a key of its own
// name (Esc, PageUp, PageDown), with the modifiers it needs exactly (a button's Alt+letter comes
// from its caption instead); or a sign or digit by the character it types, with or without the
// Shift the keyboard's layout needs for it.
struct TChord {
    std::uint8_t Function = 0;  // n for Fn
    char Letter = 0;            // 'A' to 'Z', by its place on the keyboard (on the plane, without Ctrl)
    char Sign = 0;              // '+', '-', '0' to '9' (program/Keys.h)
    bool Ctrl = false, Shift = false;
    // A stepping key (through the stages): held down, it steps again at each repeat, and its
    // release is left to the platform; any other key runs its command once however long it is
    // held, and its release is taken too.
    bool Steps = false;
    TKey Named = TKey::Other;  // Escape, Enter, PageUp or PageDown; Other for none
    TKeyScope Scope = TKeyScope::Everywhere;
    constexpr bool Empty() const { return Function == 0 && Letter == 0 && Sign == 0 && Named == TKey::Other; }
};
// Whether the key runs its command in this window now.
bool InScope(const TChord& chord);

struct TCommandDesign {
    TCommand command;
    const char* id;       // ASCII, for the page and the tests: "go"
    const char* caption;  // in its menu; the letter after "&" picks it there
    TMenu menu;
    bool separatorBefore;  // a line above it in its menu
    TChord keys[2];
    TControl button;  // the button that shows it, whose caption's Alt+letter runs it; Window for none
    // Whether the platform has what the command needs (a link needs an address); a platform leaves
    // out of its menus what it does not offer.
    bool (*offered)(const TWindow&);
    // Whether it can run now; a command that cannot does nothing.
    bool (*enabled)();
    // For a switch, whether it is on; null for a plain command.
    bool (*checked)();
    void (*run)();
};

// Every command, in the order the menus list them.
std::span<const TCommandDesign> Commands();
// An item of a menu as a window shows it: its command, and whether a line stands above it (never
// above the first item).
struct TMenuItem {
    const TCommandDesign* command;
    bool separatorBefore;
};
const TCommandDesign& CommandOf(TCommand command);
// The command a button shows, or None.
TCommand CommandOfButton(TControl button);
// The keys of a command as a menu shows them, first key only: "Alt+G", "Ctrl+Shift+C", "F9".
std::string KeyText(TCommand command);
// A menu's or an item's caption as it reads, with the letter that picks it in brackets as
// Japanese menus show it, and its key after a tab where it has one ("実行(&G)\tAlt+G"): what a
// desktop menu takes as the item's text.
std::string MenuItemText(TCommand command);
// A menu's or an item's name as screen readers announce it and the roads find it by: its caption
// without the bracketed letter that picks it ("実行(&G)" is 実行, "図を保存(&S)…" 図を保存…).
std::string MenuName(const std::string& caption);

}  // namespace pondrel
