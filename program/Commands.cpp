/*
 * Ties each command of the window to its caption, keys, button and routines in one constant table,
 * and answers lookups on it. The small routines come first because a row holds plain function
 * pointers: they forward to the form, the window or the lesson's state and keep no state of their
 * own. The table is then read whole as a span, by command or by button. InScope judges a chord
 * against the live state of the window, while the text functions build on one another, from chord
 * to key text to menu item. Nothing here runs a command or asks whether it is enabled before it
 * runs, so that order is the caller's to keep.
 */
#include "program/Commands.h"

#include "program/Balance.h"
#include "program/Centres.h"
#include "program/Controls.h"
#include "program/FigureFile.h"
#include "program/Focus.h"
#include "program/GivenFigure.h"
#include "program/Guess.h"
#include "program/Grid.h"
#include "program/Hang.h"
#include "program/Snap.h"
#include "program/FormMain.h"
#include "program/Lesson.h"
#include "program/Lever.h"
#include "program/Zoom.h"
#include "program/Presentation.h"

#include <algorithm>
#include <array>

namespace pondrel {

namespace {

bool Always(const TWindow&) { return true; }
// A command no menu lists: its key alone runs it.
bool KeyOnly(const TWindow&) { return false; }
bool HasAddress(const TWindow& window) { return window.HasAddress(); }
// For commands with no condition of their own; the enabled field is filled in each row, so a
// caller can call it without a null test, unlike checked.
bool CanRun() { return true; }

// A button's command runs exactly while its button could be pressed: shown and enabled (the
// presentation view moves the panel out of sight, and its buttons' keys still press them).
template <TControl button>
bool ButtonTakes() {
    // The control is a template argument rather than a parameter so that each instance is a
    // function without arguments, as the enabled field of a row requires.
    return TakesFocus(button);
}

// Key(8, true, true) is Shift+F8 as a stepping key, and Key(9) is plain F9, run once however long
// it is held.
constexpr TChord Key(std::uint8_t function, bool shift = false, bool steps = false) {
    return {.Function = function, .Shift = shift, .Steps = steps};
}
constexpr TChord Ctrl(char letter) { return {.Letter = letter, .Ctrl = true}; }
constexpr TChord CtrlShift(char letter) { return {.Letter = letter, .Ctrl = true, .Shift = true}; }
// A sign or digit on the focused plane, and with Ctrl outside a browser.
constexpr TChord OnPlane(char sign) { return {.Sign = sign, .Scope = TKeyScope::Plane}; }
constexpr TChord CtrlSign(char sign) { return {.Sign = sign, .Ctrl = true, .Scope = TKeyScope::Desktop}; }
// Designated initializers must follow the order of TChord's fields, so Steps stands before Named
// and Named before Scope, whatever the order of the parameters.
constexpr TChord Named(TKey key, TKeyScope scope, bool steps = false) { return {.Steps = steps, .Named = key, .Scope = scope}; }
constexpr TChord PlaneLetter(char letter, bool shift = false) {
    return {.Letter = letter, .Shift = shift, .Scope = TKeyScope::Plane};
}
// Narrows a chord that would otherwise hold everywhere. It works on its own copy, so the same key
// can stand in another row or slot with a wider scope.
constexpr TChord OnDesktop(TChord chord) {
    chord.Scope = TKeyScope::Desktop;
    return chord;
}

// These forward to the form's own click handlers, so a menu item or key takes the same path as the
// button. They dereference FormMain untested: the form must exist before a command runs.
void Go() { FormMain->BitBtnGoClick(); }
void Help() { FormMain->BitBtnSetsumeiClick(); }
void Exit() { FormMain->BitBtnExitClick(); }
void Average() { FormMain->BitBtnAverageClick(); }
void Exact() { FormMain->BitBtnExactClick(); }
void PrevStage() { FormMain->BitBtnPrevClick(); }
void NextStage() { FormMain->BitBtnNextClick(); }
void CopyPicture() { Window().CopyPicture(); }
void SavePicture() { Window().SavePicture(); }
void OpenFile() { Window().ChooseFigureFile(); }
// The file's text is made at the moment the command runs, so it holds the figure as it stands
// then; the links below take their query the same way.
void SaveFile() { Window().SaveFigureFile(FigureFileText()); }
void CopyLink() { Window().CopyLink(FigureQuery()); }
void ShowLinkCode() { Window().ShowLinkCode(FigureQuery()); }
// The enabled field takes no window, unlike offered, so this asks the current one for the same
// answer HasAddress gives.
bool AddressToShow() { return Window().HasAddress(); }
void Undo() { FormMain->History.Undo(); }
void Redo() { FormMain->History.Redo(); }
void Present() { SwitchPresentation(); }
// The qualification is needed: unqualified, the name would find this very function first and call
// itself without end. TurnCut and StopHang below are qualified to reach the outer functions too.
void LeavePresentation() { pondrel::LeavePresentation(); }
bool CanUndo() { return FormMain->History.CanUndo(); }
bool CanRedo() { return FormMain->History.CanRedo(); }
// The switches' states are read from the lesson whenever they are asked for, so a menu's mark
// follows the state even when something other than the command changed it.
bool AverageOn() { return Lesson().AverageShown; }
bool PresentingOn() { return Presenting(); }
bool ExactOn() { return Lesson().ExactShown; }
// Either difference is enough: a view at the actual zoom but shifted by (5, 0) can still be
// brought back, and the command is disabled only at that zoom with no shift.
bool NotActual() {
    const TView& view = Lesson().View;
    return view.Zoom != kActualZoom || view.Shift != core::TPoint{0, 0};
}
void Guess() { SwitchGuess(); }
void SetGuess() { SetGuessAtMark(); }
void LeaveGuess() { StopGuess(); }
void TurnCut() { pondrel::TurnCut(+1); }
void TurnCutBack() { pondrel::TurnCut(-1); }
bool GridOn() { return Lesson().View.Grid; }
void Hang() { StartPicking(); }
void StopHang() { pondrel::StopHang(); }
bool Hanging() { return HangShown(); }
bool SnapOn() { return Lesson().View.Snap; }
bool HalfUnitsOn() { return Lesson().View.HalfUnits; }
bool FrameOn() { return Lesson().Balance.Frame; }
// Esc leaves the pin's view and the lever's together, and the presentation only after them.
bool Balancing() { return Supporting() || LeverShown(); }
// Two separate tests, not an else: with both views on, one Esc leaves both. The lever is asked
// about after the pin's view has been left, so its state is the one current by then.
void LeaveBalance() {
    if (Supporting()) LeaveSupport();
    if (LeverShown()) LeaveLever();
}

// Rows are found by their command, not by position, so their order is free of the enum's and sets
// the menus' order instead. Each command but None needs a row here, as CommandOf relies on it. A
// row with fewer than two keys leaves the rest as empty chords, which readers of keys must skip.
// Where two keys are given, the first that applies is the one a menu shows.
const TCommandDesign kCommands[] = {
    {TCommand::OpenFile, "open", "開く(&O)…", TMenu::File, false, {Ctrl('O')}, TControl::Window, Always, CanRun, nullptr,
     OpenFile},
    {TCommand::SaveFile, "save", "保存(&S)…", TMenu::File, false, {Ctrl('S')}, TControl::Window, Always, CanRun, nullptr,
     SaveFile},
    {TCommand::SavePicture, "save-picture", "図を画像で保存(&P)…", TMenu::File, true, {CtrlShift('S')}, TControl::Window, Always,
     CanRun, nullptr, SavePicture},
    {TCommand::Exit, "exit", "終了(&X)", TMenu::File, true, {}, TControl::BitBtnExit, Always, ButtonTakes<TControl::BitBtnExit>, nullptr,
     Exit},
    {TCommand::Undo, "undo", "元に戻す(&U)", TMenu::Edit, false, {Ctrl('Z')}, TControl::Window, Always, CanUndo, nullptr, Undo},
    {TCommand::Redo, "redo", "やり直し(&R)", TMenu::Edit, false, {Ctrl('Y'), CtrlShift('Z')}, TControl::Window, Always, CanRedo,
     nullptr, Redo},
    {TCommand::CopyPicture, "copy-picture", "図をコピー(&C)", TMenu::Edit, true, {CtrlShift('C')}, TControl::Window, Always,
     CanRun, nullptr, CopyPicture},
    {TCommand::CopyLink, "copy-link", "この図へのリンクをコピー(&L)", TMenu::Edit, false, {CtrlShift('L')}, TControl::Window,
     HasAddress, CanRun, nullptr, CopyLink},
    {TCommand::Average, "average", "頂点の平均(&A)", TMenu::View, false, {Key(9)}, TControl::BitBtnAverage, Always,
     ButtonTakes<TControl::BitBtnAverage>, AverageOn, Average},
    {TCommand::Exact, "exact", "重心を分数で(&F)", TMenu::View, false, {Key(2)}, TControl::BitBtnExact, Always,
     ButtonTakes<TControl::BitBtnExact>, ExactOn, Exact},
    {TCommand::ZoomIn, "zoom-in", "拡大(&I)", TMenu::View, true, {CtrlSign('+'), OnPlane('+')}, TControl::Window, Always,
     CanZoomIn, nullptr, ZoomIn},
    {TCommand::ZoomOut, "zoom-out", "縮小(&O)", TMenu::View, false, {CtrlSign('-'), OnPlane('-')}, TControl::Window, Always,
     CanZoomOut, nullptr, ZoomOut},
    {TCommand::ZoomActual, "zoom-actual", "実寸(&Z)", TMenu::View, false, {CtrlSign('0'), OnPlane('0')}, TControl::Window,
     Always, NotActual, nullptr, ZoomActual},
    {TCommand::ZoomFit, "zoom-fit", "図に合わせる(&W)", TMenu::View, false, {CtrlSign('9'), OnPlane('9')}, TControl::Window,
     Always, CanRun, nullptr, ZoomToFit},
    // F5 as in a desktop's presentation programs; a page leaves F5 to the browser's reload and
    // takes Shift+F5, which a clicker's start button also sends.
    {TCommand::Present, "present", "発表(&T)", TMenu::View, true, {OnDesktop(Key(5)), Key(5, true)}, TControl::Window, Always,
     CanRun, PresentingOn, Present},
    // Esc ends the hang before it leaves the presentation: the plate comes back first.
    {TCommand::StopHang, "stop-hang", "つるすのをやめる", TMenu::Lesson, false, {Named(TKey::Escape, TKeyScope::Hanging)},
     TControl::Window, KeyOnly, Hanging, nullptr, StopHang},
    {TCommand::LeaveBalance, "leave-balance", "ささえる・てこをやめる", TMenu::Lesson, false,
     {Named(TKey::Escape, TKeyScope::Balancing)}, TControl::Window, KeyOnly, Balancing, nullptr, LeaveBalance},
    {TCommand::LeavePresentation, "leave-presentation", "発表をやめる", TMenu::View, false,
     {Named(TKey::Escape, TKeyScope::Presenting)}, TControl::Window, KeyOnly, PresentingOn, nullptr, LeavePresentation},
    {TCommand::Grid, "grid", "方眼(&M)", TMenu::View, true, {Ctrl('G')}, TControl::Window, Always, CanRun, GridOn, SwitchGrid},
    {TCommand::Snap, "snap", "格子にそろえる(&S)", TMenu::View, false, {CtrlShift('G')}, TControl::Window, Always, CanRun, SnapOn,
     SwitchSnap},
    {TCommand::HalfUnits, "half-units", "半目盛りにそろえる(&H)", TMenu::View, false, {}, TControl::Window, Always, CanRun,
     HalfUnitsOn, SwitchHalfUnits},
    {TCommand::LinkCode, "qr-code", "QRコード(&Q)", TMenu::View, true, {CtrlShift('Q')}, TControl::Window, HasAddress,
     AddressToShow, nullptr, ShowLinkCode},
    {TCommand::Go, "go", "実行(&G)", TMenu::Lesson, false, {}, TControl::BitBtnGo, Always, ButtonTakes<TControl::BitBtnGo>, nullptr, Go},
    {TCommand::PrevStage, "prev-stage", "前の段階(&P)", TMenu::Lesson, true, {Key(8, true, true), Named(TKey::PageUp, TKeyScope::Presenting, true)}, TControl::BitBtnPrev, Always,
     ButtonTakes<TControl::BitBtnPrev>, nullptr, PrevStage},
    {TCommand::NextStage, "next-stage", "次の段階(&N)", TMenu::Lesson, false, {Key(8, false, true), Named(TKey::PageDown, TKeyScope::Presenting, true)}, TControl::BitBtnNext, Always,
     ButtonTakes<TControl::BitBtnNext>, nullptr, NextStage},
    // Ctrl+Shift+H, for hang: no browser keeps it from a page.
    {TCommand::Hang, "hang", "つるす(&T)", TMenu::Lesson, true, {CtrlShift('H')}, TControl::Window, Always, CanHang, nullptr, Hang},
    // Ctrl+Shift with letters no browser keeps for itself (F, X, and F4 alone), so that the page
    // takes them in Chromium, Firefox and WebKitGTK as the desktop does.
    {TCommand::Support, "support", "ささえる(&S)", TMenu::Lesson, true, {CtrlShift('F')}, TControl::Window, Always, CanSupport,
     Supporting, SwitchSupport},
    {TCommand::Lever, "lever", "てこ(&K)", TMenu::Lesson, false, {CtrlShift('X')}, TControl::Window, Always, CanShowLever,
     LeverShown, SwitchLever},
    {TCommand::Frame, "frame", "三つの重心(&M)", TMenu::Lesson, false, {Key(4)}, TControl::Window, Always, CanRun, FrameOn,
     SwitchFrame},
    // Ctrl+Shift+E: a letter that no engine keeps for itself with Ctrl+Shift (Firefox keeps Y for its
    // downloads, ささえる has F); Enter and Esc while the guess is placed on the plane, as in a dialog.
    {TCommand::Guess, "guess", "予想(&Y)", TMenu::Lesson, true, {CtrlShift('E')}, TControl::Window, Always, CanGuess, Guessing,
     Guess},
    {TCommand::SetGuess, "set-guess", "予想を決める", TMenu::Lesson, false, {Named(TKey::Enter, TKeyScope::Guessing)},
     TControl::Window, KeyOnly, Guessing, nullptr, SetGuess},
    {TCommand::LeaveGuess, "leave-guess", "予想をやめる", TMenu::Lesson, false, {Named(TKey::Escape, TKeyScope::Guessing)},
     TControl::Window, KeyOnly, Guessing, nullptr, LeaveGuess},
    // R on the plane, and Shift+R back; the menu's item for a mouse and a finger.
    {TCommand::TurnCut, "turn-cut", "切り口を回す(&R)", TMenu::Lesson, false, {PlaneLetter('R')}, TControl::Window, Always,
     CutShown, nullptr, TurnCut},
    {TCommand::TurnCutBack, "turn-cut-back", "切り口を戻す", TMenu::Lesson, false, {PlaneLetter('R', true)}, TControl::Window,
     KeyOnly, CutShown, nullptr, TurnCutBack},
    {TCommand::Help, "help", "説明(&H)", TMenu::Help, false, {}, TControl::BitBtnSetsumei, Always, ButtonTakes<TControl::BitBtnSetsumei>,
     nullptr, Help},
};

// Gives modifiers first, Ctrl before Shift, then the key: CtrlShift('S') becomes Ctrl+Shift+S and
// Key(8, true, true) becomes Shift+F8. The chord must not be empty, since the last line would then
// append a null character; KeyText skips empty chords before calling.
std::string ChordText(const TChord& chord) {
    // The first operand is made a std::string because two plain literals are pointers and cannot
    // be joined with +.
    std::string text = std::string(chord.Ctrl ? "Ctrl+" : "") + (chord.Shift ? "Shift+" : "");
    switch (chord.Named) {
    case TKey::Escape: return text + "Esc";
    case TKey::Enter: return text + "Enter";
    case TKey::PageUp: return text + "PageUp";
    case TKey::PageDown: return text + "PageDown";
    default: break;
    }
    // to_string takes the small unsigned number as an integer and writes its digits; added
    // directly to the text it would go in as a character code.
    if (chord.Function) return text + "F" + std::to_string(chord.Function);
    return text + (chord.Sign ? chord.Sign : chord.Letter);
}

}  // namespace

bool InScope(const TChord& chord) {
    switch (chord.Scope) {
    // FormMain is tested first, so that before the form exists the answer is no and the window is
    // not asked. The plane's case does the same.
    case TKeyScope::Desktop: return FormMain && !Window().KeepsBrowserKeys();
    case TKeyScope::Plane: return FormMain && Window().Focused(TControl::MivoImage);
    case TKeyScope::Presenting: return Presenting();
    case TKeyScope::Hanging: return HangShown();
    // The same test as the enabled routine of LeaveBalance, so its Esc applies exactly while that
    // command can run.
    case TKeyScope::Balancing: return Balancing();
    // Stricter than the enabled routine of the guess's commands, which does not look at the focus:
    // Enter and Esc pressed on another control are not taken for the guess.
    case TKeyScope::Guessing: return Guessing() && Window().Focused(TControl::MivoImage);
    default: return true;
    }
}

// A view of the static table, not a copy: it and pointers to its rows stay valid for as long as
// the program runs.
std::span<const TCommandDesign> Commands() { return kCommands; }

// The command must have a row. None has none, so a result of CommandOfButton has to be tested for
// None before it is passed here.
const TCommandDesign& CommandOf(TCommand command) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [command](const TCommandDesign& c) { return c.command == command; });
    return *found;
}

// Window marks a row without a button, so it is ruled out before the comparison; otherwise asking
// for Window would return the first such row, OpenFile.
TCommand CommandOfButton(TControl button) {
    for (const TCommandDesign& c : kCommands)
        if (button != TControl::Window && c.button == button) return c.command;
    return TCommand::None;
}

// ZoomIn gives Ctrl++ on the desktop, but + where the browser keeps its keys, as the first chord
// is then out of scope. Present likewise gives F5 or Shift+F5.
std::string KeyText(TCommand command) {
    const TCommandDesign& c = CommandOf(command);
    // The first key that runs it on this platform: a menu lists the presentation's keys even before
    // it is on, and the plane's before it has the focus.
    for (const TChord& chord : c.keys)
        if (!chord.Empty() && (chord.Scope != TKeyScope::Desktop || InScope(chord))) return ChordText(chord);
    // Neither a usable key nor a button, as for HalfUnits: the text is empty and the menu item
    // shows no key.
    if (c.button == TControl::Window) return {};
    // A button's command without a key of its own, such as Go, is reached by the letter in the
    // button's caption. That caption may be null or carry no letter, and the result is then empty.
    const char* caption = ControlOf(c.button).text;
    return caption && AcceleratorOf(caption) ? std::string("Alt+") + AcceleratorOf(caption) : std::string();
}

std::string MenuItemText(TCommand command) {
    const std::string key = KeyText(command);
    // The tab is added only with a key: Undo ends in a tab and Ctrl+Z, while HalfUnits is its bare
    // caption, with no trailing tab.
    return CommandOf(command).caption + (key.empty() ? "" : "\t" + key);
}

std::string MenuName(const std::string& caption) {
    std::string name = caption;
    // Positions count bytes, and the mark is four of them: bracket, ampersand, one letter,
    // bracket. The closing bracket must stand exactly three after the opening one, so 開く(&O)…
    // becomes 開く…, while a caption without such a mark comes back unchanged.
    if (const auto open = name.find("(&"); open != std::string::npos && name.find(')', open) == open + 3)
        name.erase(open, 4);
    return name;
}

}  // namespace pondrel
