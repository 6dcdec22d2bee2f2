#pragma once
// The window's design values, each defined once: the window, the tests and the benchmarks
// all read them from here.
#include "platform/Colors.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace pondrel {

// The client area at design size (96 pixels per inch) and the right panel's width; the
// surface gets what the panel leaves.
inline constexpr QSize kDesignSize{758, 498};
inline constexpr int kPanelMainWidth = 129;
inline constexpr QSize kDesignSurfaceSize{kDesignSize.width() - kPanelMainWidth, kDesignSize.height()};

// The plane: its origin at the surface's centre pixel (rounded down), 50 pixels a unit.
inline constexpr int kDots = 50;
constexpr QPoint OriginOf(QSize surface) { return {surface.width() / 2, surface.height() / 2}; }

// The right panel: six coordinate rows docked to the top, each with its two boxes; Go below
// them; the exit panel with the note's and the exit's buttons docked to the bottom.
inline constexpr int kRowHeight = 39;
inline constexpr int kRowCount = 6;
inline constexpr char kRowLetters[kRowCount + 1] = "PABCDG";  // top to bottom
inline constexpr QRect kBoxX{26, 10, 39, 20}, kBoxY{73, 10, 39, 20};  // in a row
inline constexpr QRect kGo{31, 286, 77, 29};                         // in the panel
inline constexpr int kExitHeight = 111;
inline constexpr QRect kSetsumei{28, 2, 77, 29}, kExit{26, 71, 77, 29};  // in the exit panel

// The note at creation, before it is centred over the surface, and its pale yellow.
inline constexpr QRect kNote{86, 16, 481, 453};
inline constexpr platform::TColor kNoteColour = 0xCCFFFF;

// The plate and the plane around it.
inline constexpr platform::TColor kPlateColour = 0xFFFF88;
inline constexpr platform::TColor kOutsideColour = 0xFFFFCC;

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

inline QFont Font(TFaceRole role) {
    const TFace& face = FaceOf(role);
    QFont font(QString::fromUtf8(face.family));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    return font;
}

// A row's caption: the letter, then gaps in which the row's two boxes sit.
inline QString RowCaption(const QString& letter) { return QStringLiteral(" %1(　　　,　　　)").arg(letter); }

}  // namespace pondrel
