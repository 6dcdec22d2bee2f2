#include "platform/Canvas.h"

#include "platform/Image.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace platform {

namespace {

// Cuts the segment a–b to the rectangle r (Liang–Barsky); false when nothing is left.
// Qt's rasteriser works in fixed point, so endpoints far outside the picture must not
// reach it; the cut ends lie on the same line, well outside the visible part.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN + 1, INT_MAX)); }

}  // namespace

TCanvas::TCanvas(TImage& owner) : owner_(owner) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    SetFont(font);
}

// The hinting is asked for explicitly: Qt drops hinting when it scales the screen, which would
// change the letters of the picture, though the picture itself is never scaled.
QFont PictureFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void TCanvas::SetFont(const QFont& font) { font_ = PictureFont(font); }

TCanvas::~TCanvas() = default;

QImage& TCanvas::Picture() { return owner_.EnsurePicture(); }

QPainter& TCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&Picture());
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter_;
}

void TCanvas::Flush() { painter_.reset(); }

void TCanvas::Changed() { owner_.update(); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
    QImage& picture = Picture();
    QPointF a(penPos_), b(x, y);
    penPos_ = QPoint(x, y);
    const double margin = 64.0 + penWidth_;
    const QRectF reach = QRectF(picture.rect()).adjusted(-margin, -margin, margin, margin);
    if (!ClipSegment(a, b, reach)) return;
    QPainter& painter = Painter();
    // A one-pixel pen is cosmetic: one pixel per step, both ends drawn, nothing beyond them.
    const bool thin = penWidth_ <= 1;
    painter.setPen(QPen(ToQColor(penColor_), thin ? 0 : penWidth_, Qt::SolidLine,
                               thin ? Qt::SquareCap : Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(a, b);
    Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    Flush();
    QImage& picture = Picture();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    if (ScanlineFill(picture, QPoint(x, y), ToQColor(color).rgb(), style, ToQColor(brushColor_).rgb())) Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    QImage& picture = Picture();
    const QFontMetrics metrics(font_);
    const int width = metrics.horizontalAdvance(text);
    penPos_ = QPoint(Saturate(static_cast<long long>(x) + width), y);
    const QRect picRect = picture.rect();
    if (x > picRect.right() || y > picRect.bottom() || static_cast<long long>(x) + width < 0 ||
        static_cast<long long>(y) + metrics.height() < 0)
        return;  // entirely outside the picture
    const QRect cell(x, y, width, metrics.height());
    QPainter& painter = Painter();
    if (brushStyle_ == TBrushStyle::bsSolid) painter.fillRect(cell, ToQColor(brushColor_));
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(x, y + metrics.ascent(), text);
    Changed();
}

QRect TCanvas::ClipRect() { return Picture().rect(); }

void TCanvas::FillRect(const QRect& rect) {
    QImage& picture = Picture();
    if (brushStyle_ != TBrushStyle::bsSolid) return;
    if (rect.contains(picture.rect())) {
        Flush();
        picture.fill(ToQColor(brushColor_));
    } else {
        Painter().fillRect(rect, ToQColor(brushColor_));
    }
    Changed();
}

TColor TCanvas::Pixel(int x, int y) {
    Flush();
    QImage& picture = Picture();
    if (!picture.rect().contains(x, y)) return 0xFFFFFFFFu;
    return FromQRgb(picture.pixel(x, y));
}

}  // namespace platform
