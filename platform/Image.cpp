#include "platform/Image.h"

#include "platform/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

TImage::TImage(QWidget* owner) : QWidget(owner), canvas_(*this) { setMouseTracking(true); }

TImage::~TImage() = default;

core::TRaster& TImage::EnsureRaster() {
    if (picture_.isNull()) {
        raster_.Reset(width(), height(), ToPixel(clWhite));
        // The raster's byte order is Qt's RGBX8888: the image reads the pixels where they are,
        // and a write through it would go to a copy.
        picture_ = QImage(std::as_const(raster_).Bytes(), raster_.Width(), raster_.Height(), static_cast<qsizetype>(raster_.Stride()),
                          QImage::Format_RGBX8888);
    }
    return raster_;
}

void TImage::Paint(QPainter& painter) {
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Guard([&] { Paint(painter); });
}

// A layout that sizes the control before its first paint (as the window's does at creation)
// gives a picture of that very size, which is left as it is.
void TImage::resizeEvent(QResizeEvent*) {
    if (picture_.isNull() || picture_.size() == QSize(std::max(width(), 1), std::max(height(), 1))) return;
    picture_ = QImage();
    EnsureRaster();
    Resized();
    emit Resize();
}

namespace {

// Under a scale factor a picture pixel covers several screen pixels and the pointer's
// position has a fraction; the pixel is the one the pointer is over, not the nearest corner.
QPoint PixelUnder(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PixelUnder(event);
    emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = PixelUnder(event);
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace platform
