/*
 * Builds the explanatory note's text from one fixed list of lines and decides where the note sits
 * over the plane. Placement into a view is a pure calculation on rectangles, wrapped by a step
 * that reads the visible note's bounds and writes back the result.
 */
#include "program/SetsumeiText.h"

#include "core/Errors.h"
#include "program/Controls.h"
#include "program/Focus.h"
#include "program/FormMain.h"

#include <algorithm>

namespace pondrel {

const std::vector<std::string>& SetsumeiLines() {
    // Built once, on the first call. kSetsumeiPictures refers to entries 8 to 11 and 26 to 28 by
    // index, so adding or removing a line before them means changing those numbers too.
    static const std::vector<std::string> lines = {
        "",
        "  ■目的",
        "    四角形の板ＡＢＣＤの重心を求めます.",
        "",
        "  ■注意",
        "  　重心は２種類あります．",
        "    ここで求める重心は板自体を支える重心です.",
        "    すなわち，板をこの点で支えると水平につりあいます．",
        "    　　　　　　　　　　→　→　→　→",
        "       　　　　　　→　 ａ＋ｂ＋ｃ＋ｄ",
        "    位置ベクトルが ｇ＝──────── で表される重心は，",
        "        　　　　　　　　　　　４",
        "    この点とは異なり，（板自体は無視できるほど軽いとして）",
        "    頂点に同じ重さのおもりを吊るしたときにつりあう点です．",
        "",
        "  ■操作方法",
        "    次のどちらかの方法で頂点Ａ,Ｂ,Ｃ,Ｄを指定します．",
        "    　(1) 直接，座標を入力します．",
        "      (2) 座標平面の希望の位置をクリックします．",
        "          一番上のパネルに，指定する点の名前とマウスがある",
        "          位置の座標が表示されるので参考にしてください．",
        "      　  点を指定すると名前が自動的に次の点に変わります．　",
        "",
        "    ［実行］ボタンを押すと重心を作図して座標を計算します.",
        "",
        "",
        "  　　　　　　　　　　　┌────┐",
        "                        │ 閉じる │",
        "                        └────┘",
        "                        ",
        "",
        " ",
    };
    return lines;
}

std::string SetsumeiText() {
    std::string text;
    // The first line is recognised by its address, which works because each call returns the same
    // vector; its text would not do, as other lines are empty too.
    for (const std::string& line : SetsumeiLines()) text += (&line == &SetsumeiLines().front() ? "" : "\n") + line;
    return text;
}

void CentreNote() {
    const TBounds note = Window().Bounds(TControl::MemoSetsumei);
    const TMivoImage& surface = FormMain->MivoImage;
    Window().Move(TControl::MemoSetsumei, core::ISub(surface.Width(), note.Width) / 2,
                  core::ISub(surface.Height(), note.Height) / 2);
}

TBounds NoteInView(TBounds note, TBounds view) {
    if (view.Width <= 0 || view.Height <= 0) return note;
    if (note.Left >= view.Left && note.Top >= view.Top && note.Right() <= view.Right() && note.Bottom() <= view.Bottom()
        && note.Width == std::min(kNote.Width, view.Width) && note.Height == std::min(kNote.Height, view.Height))
        return note;
    // Sized from kNote rather than the note's present size, so a note shrunk for a small view
    // grows back in a larger one.
    TBounds placed{0, 0, std::min(kNote.Width, view.Width), std::min(kNote.Height, view.Height)};
    // The width never exceeds the view's, so clamp's bounds stay in order. In a view from 100 to
    // 400, a note 200 wide at 250 moves to 200.
    placed.Left = std::clamp(note.Left, view.Left, view.Right() - placed.Width);
    placed.Top = std::clamp(note.Top, view.Top, view.Bottom() - placed.Height);
    return placed;
}

void KeepNoteInView(TBounds view) {
    if (!Window().Visible(TControl::MemoSetsumei)) return;
    const TBounds note = Window().Bounds(TControl::MemoSetsumei);
    const TBounds placed = NoteInView(note, view);
    if (placed != note) Window().Place(TControl::MemoSetsumei, placed);
}

void ShowNote() {
    Window().SetVisible(TControl::MemoSetsumei, true);
    MoveFocus(TControl::MemoSetsumei);
}

void HideNote() { Window().SetVisible(TControl::MemoSetsumei, false); }

}  // namespace pondrel
