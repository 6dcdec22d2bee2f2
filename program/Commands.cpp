#include "program/Commands.h"

#include "program/Centres.h"
#include "program/Controls.h"
#include "program/FigureFile.h"
#include "program/Focus.h"
#include "program/GivenFigure.h"
#include "program/FormMain.h"
#include "program/Lesson.h"

#include <algorithm>
#include <array>

namespace pondrel {

namespace {

bool Always(const TWindow&) { return true; }
bool HasAddress(const TWindow& window) { return window.HasAddress(); }
bool CanRun() { return true; }

// A button's command runs exactly while its button could be pressed: shown and enabled.
template <TControl button>
bool ButtonTakes() {
    return TakesFocus(button);
}

constexpr TChord Key(std::uint8_t function, bool shift = false, bool steps = false) {
    return {function, 0, false, shift, steps};
}
constexpr TChord Ctrl(char letter) { return {0, letter, true, false, false}; }
constexpr TChord CtrlShift(char letter) { return {0, letter, true, true, false}; }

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
void SaveFile() { Window().SaveFigureFile(FigureFileText()); }
void CopyLink() { Window().CopyLink(FigureQuery()); }
void ShowLinkCode() { Window().ShowLinkCode(FigureQuery()); }
bool AddressToShow() { return Window().HasAddress(); }
void Undo() { FormMain->History.Undo(); }
void Redo() { FormMain->History.Redo(); }
bool CanUndo() { return FormMain->History.CanUndo(); }
bool CanRedo() { return FormMain->History.CanRedo(); }
bool AverageOn() { return Lesson().AverageShown; }
bool ExactOn() { return Lesson().ExactShown; }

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
    {TCommand::LinkCode, "qr-code", "QRコード(&Q)", TMenu::View, true, {CtrlShift('Q')}, TControl::Window, HasAddress,
     AddressToShow, nullptr, ShowLinkCode},
    {TCommand::Go, "go", "実行(&G)", TMenu::Lesson, false, {}, TControl::BitBtnGo, Always, ButtonTakes<TControl::BitBtnGo>, nullptr, Go},
    {TCommand::PrevStage, "prev-stage", "前の段階(&P)", TMenu::Lesson, true, {Key(8, true, true)}, TControl::BitBtnPrev, Always,
     ButtonTakes<TControl::BitBtnPrev>, nullptr, PrevStage},
    {TCommand::NextStage, "next-stage", "次の段階(&N)", TMenu::Lesson, false, {Key(8, false, true)}, TControl::BitBtnNext, Always,
     ButtonTakes<TControl::BitBtnNext>, nullptr, NextStage},
    {TCommand::Help, "help", "説明(&H)", TMenu::Help, false, {}, TControl::BitBtnSetsumei, Always, ButtonTakes<TControl::BitBtnSetsumei>,
     nullptr, Help},
};

std::string ChordText(const TChord& chord) {
    std::string text = std::string(chord.Ctrl ? "Ctrl+" : "") + (chord.Shift ? "Shift+" : "");
    return chord.Function ? text + "F" + std::to_string(chord.Function) : text + chord.Letter;
}

}  // namespace

std::span<const TCommandDesign> Commands() { return kCommands; }

const TCommandDesign& CommandOf(TCommand command) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [command](const TCommandDesign& c) { return c.command == command; });
    return *found;
}

TCommand CommandOfButton(TControl button) {
    for (const TCommandDesign& c : kCommands)
        if (button != TControl::Window && c.button == button) return c.command;
    return TCommand::None;
}

std::string KeyText(TCommand command) {
    const TCommandDesign& c = CommandOf(command);
    if (!c.keys[0].Empty()) return ChordText(c.keys[0]);
    if (c.button == TControl::Window) return {};
    const char* caption = ControlOf(c.button).text;
    return caption && AcceleratorOf(caption) ? std::string("Alt+") + AcceleratorOf(caption) : std::string();
}

std::string MenuItemText(TCommand command) {
    const std::string key = KeyText(command);
    return CommandOf(command).caption + (key.empty() ? "" : "\t" + key);
}

}  // namespace pondrel
