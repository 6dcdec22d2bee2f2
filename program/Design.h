#pragma once
// The window's design values, each defined once: the program, every platform, the tests and the
// benchmarks all read them from here. The picture's look is the style table's (program/Style.h).
#include "core/Colors.h"
#include "program/Window.h"

#include <string>

namespace pondrel {

struct TSize {
    int Width = 0, Height = 0;
    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// The program's name, as its executable is called and as its error box is titled when started
// under that name.
inline constexpr char kProgramName[] = "pondrel";

// The client area at design size (96 pixels per inch) and the right panel's width; the
// surface gets what the panel leaves.
inline constexpr TSize kDesignSize{758, 498};
inline constexpr int kPanelMainWidth = 129;
inline constexpr TSize kDesignSurfaceSize{kDesignSize.Width - kPanelMainWidth, kDesignSize.Height};
// A browser's plane is never smaller than at design size: on a screen too small for it the page
// shows part of it and scrolls, so that every figure the design size holds can be brought whole
// into view at 50 pixels a unit.
inline constexpr TSize kSmallestPagePlane = kDesignSurfaceSize;

// The plane: its origin at the surface's centre pixel (rounded down), 50 pixels a unit.
inline constexpr int kDots = 50;
constexpr core::TPoint OriginOf(TSize surface) { return {surface.Width / 2, surface.Height / 2}; }

// The right panel: six coordinate rows docked to the top, each with its two boxes; Go below
// them; the exit panel with the note's and the exit's buttons docked to the bottom.
inline constexpr int kRowHeight = 39;
inline constexpr int kRowCount = 6;
inline constexpr char kRowLetters[kRowCount + 1] = "PABCDG";  // top to bottom
inline constexpr TBounds kBoxX{26, 10, 39, 20}, kBoxY{73, 10, 39, 20};  // in a row
inline constexpr TBounds kGo{31, 286, 77, 29};                         // in the panel
inline constexpr int kExitHeight = 111;
inline constexpr TBounds kSetsumei{28, 2, 77, 29}, kExit{26, 71, 77, 29};  // in the exit panel
// Below Go, side by side: the switches of the vertices' average and of G as fractions.
inline constexpr TBounds kAverage{8, 323, 55, 25}, kExact{66, 323, 55, 25};  // in the panel
// The smallest window keeps Go and the switches below it clear above the exit panel and a plane
// to click on.
inline constexpr TSize kMinimumSize{kPanelMainWidth + 200, kExact.Bottom() + 8 + kExitHeight + 1};
// The step buttons (◀ ▶) in the room the exit panel leaves between 説明 and 終了.
inline constexpr TBounds kPrev{28, 36, 37, 29}, kNext{68, 36, 37, 29};  // in the exit panel

// A finger on the plane (program/Touch.h): how far it may stray, in pixels, and still tap rather
// than drag; and how soon and how near a tap after a tap is the second half of a double tap, as
// near as a finger's two taps land and as soon as a desktop's double click.
inline constexpr int kTouchSlop = 8;
inline constexpr int kDoubleTapDistance = 24;
inline constexpr double kDoubleTapMilliseconds = 500;

// The note at creation, before it is centred over the surface, and its pale yellow.
inline constexpr TBounds kNote{86, 16, 481, 453};
inline constexpr core::TColor kNoteColour = 0xCCFFFF;

// The rows from P to G, top to bottom, and their boxes, x before y.
inline constexpr TControl kRows[kRowCount] = {TControl::PanelP, TControl::PanelA, TControl::PanelB,
                                              TControl::PanelC, TControl::PanelD, TControl::PanelG};
inline constexpr TControl kBoxes[2 * kRowCount] = {
    TControl::EditXP, TControl::EditYP, TControl::EditXA, TControl::EditYA, TControl::EditXB, TControl::EditYB,
    TControl::EditXC, TControl::EditYC, TControl::EditXD, TControl::EditYD, TControl::EditXG, TControl::EditYG};
// What a click on each row's panel selects: the vertex its Tag names (4, G's, selects none).
inline constexpr int kRowTags[kRowCount] = {1, 0, 1, 2, 3, 4};
// The boxes of A to D, x before y: the reading order of the coordinates.
inline constexpr const TControl* kVertexBoxes = kBoxes + 2;
inline constexpr int kVertexBoxCount = 8;
// The window's tab order.
inline constexpr TControl kTabOrder[] = {
    TControl::MemoSetsumei, TControl::EditXA, TControl::EditYA, TControl::EditXB, TControl::EditYB,
    TControl::EditXC, TControl::EditYC, TControl::EditXD, TControl::EditYD, TControl::BitBtnGo,
    TControl::EditXG, TControl::EditYG, TControl::BitBtnExit,
    // The switches and the step buttons after Exit, so that Tab and Shift+Tab through the rest go
    // as they always have.
    TControl::BitBtnAverage, TControl::BitBtnExact, TControl::BitBtnPrev, TControl::BitBtnNext,
    TControl::BitBtnSetsumei, TControl::EditXP, TControl::EditYP};
// Only the vertices' rows take typing; the read-out P and the centre G are read-only.
inline constexpr bool kRowEditable[kRowCount] = {false, true, true, true, true, false};
// The names a screen reader announces for the boxes, row by row, then " x座標" or " y座標".
inline constexpr const char* kRowNames[kRowCount] = {"マウスの位置", "頂点A", "頂点B", "頂点C", "頂点D", "重心G"};
inline constexpr char kPlaneName[] = "座標平面";
inline constexpr char kNoteName[] = "説明文";
// The buttons' captions; the letter after "&" is the accelerator.
inline constexpr char kGoCaption[] = "実行 &G";
inline constexpr char kSetsumeiCaption[] = "説明 &H";
inline constexpr char kExitCaption[] = "終了 &X";
// The step buttons' captions, drawn in Go's face, and the names a screen reader announces.
inline constexpr char kPrevCaption[] = "◀";
inline constexpr char kNextCaption[] = "▶";
inline constexpr char kPrevName[] = "前の段階";
inline constexpr char kNextName[] = "次の段階";
// Their tooltips: what each does, with its key; and while one is off, why, in a pupil's words.
inline constexpr char kPrevTip[] = "作図を一段もどす (Shift+F8)";
inline constexpr char kNextTip[] = "作図を一段すすめる (F8)";
inline constexpr char kPrevAtPlate[] = "いまは板だけです。これより前の段階はありません。▶ か F8 で一段ずつ作図します";
inline constexpr char kNextAtEnd[] = "作図は最後の段階まで出ています。◀ か Shift+F8 で一段ずつもどれます";
inline constexpr char kStepsOff[] = "実行できる図になると、作図を一段ずつ見られます";
struct TButton {
    TControl control;
    const char* caption;
    const char* name = nullptr;  // for screen readers, where the caption says too little
};
inline constexpr TButton kButtons[] = {
    {TControl::BitBtnGo, kGoCaption}, {TControl::BitBtnSetsumei, kSetsumeiCaption}, {TControl::BitBtnExit, kExitCaption},
    {TControl::BitBtnPrev, kPrevCaption, kPrevName}, {TControl::BitBtnNext, kNextCaption, kNextName}};
// The focus mark (Window.h): a dotted black line a pixel wide, this many pixels inside a button's
// edges, and inside the note's.
inline constexpr int kFocusMarkInset = 4, kNoteFocusMarkInset = 1;
// The captions' and boxes' colours.
inline constexpr core::TColor kRowColour[kRowCount] = {core::clBlack, core::clBlue, core::clBlue,
                                                       core::clBlue,  core::clBlue, core::clRed};
inline constexpr core::TColor kGoColour = core::clRed, kSetsumeiColour = core::clLime, kExitColour = core::clYellow;

// The switches below Go: each shows or hides something on the plane, drawn in Go's face; a
// screen reader names what it shows, and the caption's mark says whether it is shown.
struct TSwitch {
    TControl control;
    const char* caption;
    const char* name;
    const char* toolTip;  // what it shows, and its key
};
inline constexpr TSwitch kSwitches[] = {
    {TControl::BitBtnAverage, "平均", "頂点の平均を表示", "4つの頂点の平均 M=(A+B+C+D)/4 を出す・消す (F9)"},
    {TControl::BitBtnExact, "分数", "重心を分数で表示", "実行のあと、重心Gを分数で出す・消す (F2)"}};
inline constexpr char kSwitchOn[] = "●", kSwitchOff[] = "○";
// What a switch's description says of its state: a screen reader announces the name and this,
// where a sighted pupil sees the mark.
inline constexpr char kSwitchOnSaid[] = "いまは出ています", kSwitchOffSaid[] = "いまは出ていません";
inline std::string SwitchCaption(const TSwitch& s, bool on) { return (on ? kSwitchOn : kSwitchOff) + std::string(s.caption); }

// The faces of the window, by the controls that use them.
enum class TFaceRole { Window, Row, Box, Go, HelpExit, Note };

struct TFace {
    TFaceRole role;
    const char* family;
    int pixels;
    bool bold;
    const char* package;  // the Debian package that installs the face
};

inline constexpr TFace kFaces[] = {
    {TFaceRole::Window, "IPAPGothic", 12, false, "fonts-ipafont-gothic"},
    {TFaceRole::Row, "IPAGothic", 13, true, "fonts-ipafont-gothic"},
    {TFaceRole::Box, "IPAGothic", 12, false, "fonts-ipafont-gothic"},
    {TFaceRole::Go, "IPAGothic", 12, true, "fonts-ipafont-gothic"},
    {TFaceRole::HelpExit, "Reggae One", 12, false, "fonts-reggae"},
    {TFaceRole::Note, "IPAMincho", 15, false, "fonts-ipafont-mincho"},
};

constexpr const TFace& FaceOf(TFaceRole role) {
    for (const TFace& face : kFaces)
        if (face.role == role) return face;
    return kFaces[0];
}

// A row's caption: the letter ("&A" underlines A), then gaps in which the row's two boxes sit.
inline std::string RowCaption(const std::string& letter) { return " " + letter + "(　　　,　　　)"; }
// The caption a row shows at start: the vertices' rows underline their letter, as a button
// shows its accelerator (in a row it presses nothing).
inline std::string RowCaptionAt(int row) {
    return RowCaption((kRowEditable[row] ? "&" : "") + std::string(1, kRowLetters[row]));
}

// The row of a box, or -1.
constexpr int RowOfBox(TControl control) {
    for (int i = 0; i < 2 * kRowCount; ++i)
        if (kBoxes[i] == control) return i / 2;
    return -1;
}
constexpr bool IsBox(TControl control) { return RowOfBox(control) >= 0; }
constexpr bool IsReadOnly(TControl box) { return !kRowEditable[RowOfBox(box)]; }
constexpr bool IsButton(TControl control) {
    for (const TButton& button : kButtons)
        if (button.control == control) return true;
    for (const TSwitch& s : kSwitches)
        if (s.control == control) return true;
    return false;
}

// A caption as it reads, without the "&" that marks its accelerator ("実行 G").
std::string CaptionText(const std::string& caption);
// The letter after the "&" in a caption, in capitals; 0 for none.
char AcceleratorOf(const std::string& caption);
// The name a screen reader announces for a control, which the pupils' roads find it by too:
// "頂点A x座標", "実行 G", "座標平面", "説明文"; empty for the panels.
std::string AccessibleName(TControl control);

}  // namespace pondrel
