#pragma once
// The design values as Qt takes them.
#include "program/Controls.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace pondrel {

constexpr QRect ToQRect(const TBounds& b) { return {b.Left, b.Top, b.Width, b.Height}; }
constexpr QSize ToQSize(const TSize& s) { return {s.Width, s.Height}; }

// A face of the window as Qt draws it.
inline QFont Font(TFaceRole role) {
    const TFace& face = FaceOf(role);
    QFont font(QString::fromUtf8(face.family));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    return font;
}

}  // namespace pondrel
