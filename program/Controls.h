#pragma once
// The window's controls, each described once, in the order they are made and stacked (a later
// sibling lies over an earlier one): its kind, parent, place at design size or how it is docked,
// caption or text at start, face, colours, read-only state, the name a screen reader announces,
// its tag and what a click on it does; then the tab order. Every platform makes its widgets or
// elements from this table in one loop, and the layout (program/Layout.h) docks them from it.
// A button's click runs the command the table of commands (program/Commands.h) gives it.
#include "core/Colors.h"
#include "program/Design.h"
#include "program/Style.h"
#include "program/Window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pondrel {

enum class TKind : std::uint8_t {
    Panel,   // a bevelled panel with a caption centred both ways, "&" underlining a letter
    Box,     // a one-line edit box
    Button,  // a push button; "&" in its caption marks the accelerator
    Note,    // a multi-line read-only note without border or scroll bars
    Plane,   // the plane: the surface's picture and its mouse and fingers
};

// How a control follows its parent's size: kept at its design place, or docked to an edge
// (keeping its design width or height), or filling what the docked ones leave. Inside a panel
// the edges are inside its bevel.
enum class TDock : std::uint8_t { None, Top, Bottom, Left, Right, Fill };

// What a click on a control other than a button does (a button runs its command).
enum class TClick : std::uint8_t {
    None,
    SelectVertex,  // a row's panel: the vertex its tag names is the next a click places
    HideNote,      // the note hides
};

struct TControlDesign {
    TControl control;
    TKind kind;
    TControl parent;  // TControl::Window: the window's client area
    TDock dock;
    TBounds bounds;             // at design size, in the parent
    const char* text;           // caption or text at start; null for none, or the program's own
    TFaceRole face;
    core::TColor colour;                      // of the text
    std::optional<core::TColor> background;   // none: the look's own
    bool readOnly;
    const char* name;  // what a screen reader announces; null: the caption as it reads, or none
    int tag;           // a panel's
    TClick click;
    bool bevel;        // a panel's raised outer bevel of a pixel
    // The tooltip is also the line a page shows under the window, where nothing hovers (a
    // touch screen): why Go is off.
    bool tipBelow;
};

// The controls' names as strings, in the order of TControl; the window itself is the form.
inline constexpr const char* kControlNames[] = {
    "FormMain",
#define PONDREL_CONTROL_NAME(name) #name,
    PONDREL_CONTROLS(PONDREL_CONTROL_NAME)
#undef PONDREL_CONTROL_NAME
};
inline constexpr int kControlCount = static_cast<int>(std::size(kControlNames)) - 1;
// The control's name: the page's element id and the tests' name of it.
constexpr const char* NameOf(TControl control) { return kControlNames[static_cast<int>(control)]; }

// The window itself: its face and colours, which a control without its own shows too.
struct TWindowDesign {
    TFaceRole face;
    core::TColor colour, background;
};
inline constexpr TWindowDesign kWindowDesign{TFaceRole::Window, core::clWindowText, core::clBtnFace};

// The right panel's places: six coordinate rows docked to the top, each with its two boxes over
// the gaps of its caption; Go below them, and the switches below Go side by side; the exit
// panel docked to the bottom with the note's and the exit's buttons and the step buttons (◀ ▶)
// in the room it leaves between them. Places in a panel are measured from its outer corner.
inline constexpr int kBevel = 1;
inline constexpr int kRowHeight = 39;
inline constexpr int kExitHeight = 111;
inline constexpr TBounds kBoxX{26, 10, 39, 20}, kBoxY{73, 10, 39, 20};       // in a row
inline constexpr TBounds kGo{31, 286, 77, 29};                               // in the panel
inline constexpr TBounds kAverage{8, 323, 55, 25}, kExact{66, 323, 55, 25};  // in the panel
inline constexpr TBounds kSetsumei{28, 2, 77, 29}, kExit{26, 71, 77, 29};    // in the exit panel
inline constexpr TBounds kPrev{28, 36, 37, 29}, kNext{68, 36, 37, 29};       // in the exit panel
// The note at creation, before it is centred over the surface, and its pale yellow.
inline constexpr TBounds kNote{86, 16, 481, 453};
inline constexpr core::TColor kNoteColour = 0xCCFFFF;
// The smallest window keeps Go and the switches below it clear above the exit panel and a plane
// to click on.
inline constexpr TSize kMinimumSize{kPanelMainWidth + 200, kExact.Bottom() + 8 + kExitHeight + kBevel};

constexpr TBounds RowBounds(int row) { return {kBevel, kBevel + row * kRowHeight, kPanelMainWidth - 2 * kBevel, kRowHeight}; }
// A row's caption: a space, the letter ("&A" underlines A: in a row it presses nothing), then the
// gaps in which the row's two boxes sit.
#define PONDREL_ROW_GAPS "(　　　,　　　)"
inline constexpr char kRowGaps[] = PONDREL_ROW_GAPS;
inline std::string RowCaption(const std::string& letter) { return " " + letter + kRowGaps; }

namespace design {

using core::clBlack, core::clBlue, core::clRed, core::clLime, core::clYellow, core::clWindowText,
    core::clHighlightText;
using C = TControl;
using F = TFaceRole;
using K = TKind;
using D = TDock;

constexpr TControlDesign Plane(C c, TBounds b, const char* name) {
    return {c, K::Plane, C::Window, D::Fill, b, nullptr, F::Window, clWindowText, {}, false, name, 0, TClick::None, false,
            false};
}
constexpr TControlDesign Panel(C c, C parent, D dock, TBounds b, bool bevel = true) {
    return {c, K::Panel, parent, dock, b, nullptr, F::Window, clWindowText, {}, false, nullptr, 0, TClick::None, bevel,
            false};
}
constexpr TControlDesign Row(C c, int row, const char* caption, core::TColor colour, int tag) {
    return {c, K::Panel, C::PanelMain, D::Top, RowBounds(row), caption, F::Row, colour, {}, false, nullptr, tag,
            TClick::SelectVertex, true, false};
}
constexpr TControlDesign Box(C c, C row, TBounds b, core::TColor colour, bool readOnly, const char* name,
                             std::optional<core::TColor> background = {}) {
    return {c, K::Box, row, D::None, b, "0.0", F::Box, colour, background, readOnly, name, 0, TClick::None, false, false};
}
constexpr TControlDesign Button(C c, C parent, TBounds b, const char* caption, F face, core::TColor colour,
                                const char* name = nullptr, bool tipBelow = false) {
    return {c, K::Button, parent, D::None, b, caption, face, colour, {}, false, name, 0, TClick::None, false, tipBelow};
}
constexpr TControlDesign Note(C c, TBounds b, const char* name) {
    return {c, K::Note, C::Window, D::None, b, nullptr, F::Note, clWindowText, kNoteColour, true, name, 0,
            TClick::HideNote, false, false};
}

// Every control of the window, in the order it is made. The rows run from P (the pointer's
// read-out) to G (the centre found); only the vertices' rows take typing, and their letters are
// underlined.
inline constexpr TControlDesign kControls[] = {
    Plane(C::MivoImage, {0, 0, kDesignSurfaceSize.Width, kDesignSurfaceSize.Height}, "座標平面"),
    Panel(C::PanelMain, C::Window, D::Right, {kDesignSurfaceSize.Width, 0, kPanelMainWidth, kDesignSize.Height}),
    Row(C::PanelP, 0, " P" PONDREL_ROW_GAPS, clBlack, 1),
    Box(C::EditXP, C::PanelP, kBoxX, clBlack, true, "マウスの位置 x座標"),
    Box(C::EditYP, C::PanelP, kBoxY, clBlack, true, "マウスの位置 y座標"),
    Row(C::PanelA, 1, " &A" PONDREL_ROW_GAPS, clBlue, 0),
    Box(C::EditXA, C::PanelA, kBoxX, clBlue, false, "頂点A x座標"),
    Box(C::EditYA, C::PanelA, kBoxY, clBlue, false, "頂点A y座標"),
    Row(C::PanelB, 2, " &B" PONDREL_ROW_GAPS, clBlue, 1),
    Box(C::EditXB, C::PanelB, kBoxX, clBlue, false, "頂点B x座標"),
    Box(C::EditYB, C::PanelB, kBoxY, clBlue, false, "頂点B y座標"),
    Row(C::PanelC, 3, " &C" PONDREL_ROW_GAPS, clBlue, 2),
    Box(C::EditXC, C::PanelC, kBoxX, clBlue, false, "頂点C x座標"),
    Box(C::EditYC, C::PanelC, kBoxY, clBlue, false, "頂点C y座標"),
    Row(C::PanelD, 4, " &D" PONDREL_ROW_GAPS, clBlue, 3),
    Box(C::EditXD, C::PanelD, kBoxX, clBlue, false, "頂点D x座標"),
    Box(C::EditYD, C::PanelD, kBoxY, clBlue, false, "頂点D y座標"),
    Row(C::PanelG, 5, " G" PONDREL_ROW_GAPS, clRed, 4),
    Box(C::EditXG, C::PanelG, kBoxX, clRed, true, "重心G x座標", clHighlightText),
    Box(C::EditYG, C::PanelG, kBoxY, clRed, true, "重心G y座標", clHighlightText),
    Button(C::BitBtnGo, C::PanelMain, kGo, "実行 &G", F::Go, clRed, nullptr, true),
    // The switches take their captions from the program as the form is created.
    Button(C::BitBtnAverage, C::PanelMain, kAverage, nullptr, F::Go, kStyle.Average.Colour, "頂点の平均を表示"),
    Button(C::BitBtnExact, C::PanelMain, kExact, nullptr, F::Go, clRed, "重心を分数で表示"),
    Panel(C::PanelExit, C::PanelMain, D::Bottom,
          {kBevel, kDesignSize.Height - kBevel - kExitHeight, kPanelMainWidth - 2 * kBevel, kExitHeight}, false),
    Button(C::BitBtnSetsumei, C::PanelExit, kSetsumei, "説明 &H", F::HelpExit, clLime),
    Button(C::BitBtnExit, C::PanelExit, kExit, "終了 &X", F::HelpExit, clYellow),
    Button(C::BitBtnPrev, C::PanelExit, kPrev, "◀", F::Go, clWindowText, "前の段階"),
    Button(C::BitBtnNext, C::PanelExit, kNext, "▶", F::Go, clWindowText, "次の段階"),
    // Last, so that it lies over the plane.
    Note(C::MemoSetsumei, kNote, "説明文"),
};

}  // namespace design

using design::kControls;
static_assert(std::size(kControls) == kControlCount, "every control has a row in the table");

constexpr const TControlDesign& ControlOf(TControl control) {
    for (const TControlDesign& c : kControls)
        if (c.control == control) return c;
    return kControls[0];
}
constexpr TKind KindOf(TControl control) { return ControlOf(control).kind; }

namespace design {

// The controls of a kind, or those that pass a test, in the order of the table.
template <std::size_t N, class Passes>
constexpr std::array<TControl, N> Those(Passes passes) {
    std::array<TControl, N> found{};
    std::size_t n = 0;
    for (const TControlDesign& c : kControls)
        if (passes(c) && n < N) found[n++] = c.control;
    return found;
}
template <class Passes>
constexpr std::size_t CountOf(Passes passes) {
    std::size_t n = 0;
    for (const TControlDesign& c : kControls) n += passes(c) ? 1 : 0;
    return n;
}
constexpr bool IsBoxDesign(const TControlDesign& c) { return c.kind == TKind::Box; }
constexpr bool IsRowDesign(const TControlDesign& c) {
    for (const TControlDesign& box : kControls)
        if (box.kind == TKind::Box && box.parent == c.control) return true;
    return false;
}
constexpr bool IsVertexBoxDesign(const TControlDesign& c) { return c.kind == TKind::Box && !c.readOnly; }

}  // namespace design

// The rows from P to G, top to bottom, and their boxes, x before y.
inline constexpr int kRowCount = static_cast<int>(design::CountOf(design::IsRowDesign));
inline constexpr std::array<TControl, kRowCount> kRows = design::Those<kRowCount>(design::IsRowDesign);
inline constexpr std::array<TControl, 2 * kRowCount> kBoxes = design::Those<2 * kRowCount>(design::IsBoxDesign);
// What a click on each row's panel selects: the vertex its tag names (4, G's, selects none).
inline constexpr std::array<int, kRowCount> kRowTags = [] {
    std::array<int, kRowCount> tags{};
    for (int i = 0; i < kRowCount; ++i) tags[i] = ControlOf(kRows[i]).tag;
    return tags;
}();
// The rows' letters, top to bottom, as their captions show them.
inline constexpr std::array<char, kRowCount + 1> kRowLetters = [] {
    std::array<char, kRowCount + 1> letters{};
    for (int i = 0; i < kRowCount; ++i) {
        const char* caption = ControlOf(kRows[i]).text;
        letters[i] = caption[1] == '&' ? caption[2] : caption[1];
    }
    return letters;
}();
// The boxes of A to D, x before y: the reading order of the coordinates, the boxes that take
// typing.
inline constexpr int kVertexBoxCount = static_cast<int>(design::CountOf(design::IsVertexBoxDesign));
inline constexpr std::array<TControl, kVertexBoxCount> kVertexBoxes =
    design::Those<kVertexBoxCount>(design::IsVertexBoxDesign);

// The window's plane.
inline constexpr TControl kPlane = design::Those<1>([](const TControlDesign& c) { return c.kind == TKind::Plane; })[0];

// The window's tab order.
inline constexpr TControl kTabOrder[] = {
    TControl::MemoSetsumei, TControl::EditXA, TControl::EditYA, TControl::EditXB, TControl::EditYB,
    TControl::EditXC, TControl::EditYC, TControl::EditXD, TControl::EditYD, TControl::BitBtnGo,
    TControl::EditXG, TControl::EditYG, TControl::BitBtnExit,
    // The switches and the step buttons after Exit, so that Tab and Shift+Tab through the rest go
    // as they always have.
    TControl::BitBtnAverage, TControl::BitBtnExact, TControl::BitBtnPrev, TControl::BitBtnNext,
    TControl::BitBtnSetsumei, TControl::EditXP, TControl::EditYP};

// The row of a box, or -1.
constexpr int RowOfBox(TControl control) {
    for (int i = 0; i < 2 * kRowCount; ++i)
        if (kBoxes[i] == control) return i / 2;
    return -1;
}
constexpr bool IsBox(TControl control) { return control != TControl::Window && KindOf(control) == TKind::Box; }
constexpr bool IsReadOnly(TControl box) { return ControlOf(box).readOnly; }
constexpr bool IsButton(TControl control) { return control != TControl::Window && KindOf(control) == TKind::Button; }

// A caption as it reads, without the "&" that marks its accelerator ("実行 G").
std::string CaptionText(const std::string& caption);
// The letter after the "&" in a caption, in capitals; 0 for none.
char AcceleratorOf(const std::string& caption);
// The name a screen reader announces for a control, which the pupils' roads find it by too:
// "頂点A x座標", "実行 G", "座標平面", "説明文"; empty for the panels.
std::string AccessibleName(TControl control);
// What the control shows as the window is made: the table's text, the note's lines; empty for
// none (the switches are written by the program as the form is created).
std::string TextAtStart(TControl control);

}  // namespace pondrel
