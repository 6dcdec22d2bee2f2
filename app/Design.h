#pragma once
// The window's design values, each defined once: the window, the tests and the benchmarks
// all read them from here.
#include <QFont>
#include <QSize>
#include <QString>

namespace pondrel {

// The client area at design size (96 pixels per inch) and the right panel's width; the
// surface gets what the panel leaves.
inline constexpr QSize kDesignSize{758, 498};
inline constexpr int kPanelMainWidth = 129;
inline constexpr QSize kDesignSurfaceSize{kDesignSize.width() - kPanelMainWidth, kDesignSize.height()};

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
