#pragma once
// The window's design values, each defined once: the program, every platform, the tests and the
// benchmarks all read them from here. The picture's look is the style table's (program/Style.h).
#include "core/Colors.h"
#include "program/Window.h"

#include <string>

namespace pondrel {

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

// The plane: its origin at the surface's centre pixel (rounded down), 50 pixels a unit, at the
// scale 実寸 (program/Zoom.h).
inline constexpr int kDots = 50;
// Room kept around the figure by 図に合わせる, in pixels: its letters and marks stand there.
inline constexpr int kFitRoom = 24;
constexpr core::TPoint OriginOf(TSize surface) { return {surface.Width / 2, surface.Height / 2}; }

// A finger on the plane (program/Touch.h): how far it may stray, in pixels, and still tap rather
// than drag; and how soon and how near a tap after a tap is the second half of a double tap, as
// near as a finger's two taps land and as soon as a desktop's double click.
inline constexpr int kTouchSlop = 8;
inline constexpr int kDoubleTapDistance = 24;
inline constexpr double kDoubleTapMilliseconds = 500;

// The step buttons' tooltips: what each does, with its key; and while one is off, why, in a
// pupil's words.
inline constexpr char kPrevTip[] = "作図を一段もどす (Shift+F8)";
inline constexpr char kNextTip[] = "作図を一段すすめる (F8)";
inline constexpr char kPrevAtPlate[] = "いまは板だけです。これより前の段階はありません。▶ か F8 で一段ずつ作図します";
inline constexpr char kNextAtEnd[] = "作図は最後の段階まで出ています。◀ か Shift+F8 で一段ずつもどれます";
inline constexpr char kStepsOff[] = "実行できる図になると、作図を一段ずつ見られます";
// The focus mark (Window.h): a dotted black line a pixel wide, this many pixels inside a button's
// edges, and inside the note's.
inline constexpr int kFocusMarkInset = 4, kNoteFocusMarkInset = 1;

// The switches below Go: each shows or hides something on the plane (the table of controls,
// program/Controls.h, names them for screen readers), and the caption's mark says whether it is
// shown.
struct TSwitch {
    TControl control;
    const char* caption;
    const char* toolTip;  // what it shows, and its key
};
inline constexpr TSwitch kSwitches[] = {
    {TControl::BitBtnAverage, "平均", "4つの頂点の平均 M=(A+B+C+D)/4 を出す・消す (F9)"},
    {TControl::BitBtnExact, "分数", "実行のあと、重心Gを分数で出す・消す (F2)"}};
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

}  // namespace pondrel
