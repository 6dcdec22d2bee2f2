#include "platform/Image.h"

#include "platform/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

TImage::TImage(QWidget* owner) : QWidget(owner), canvas_(*this) { setMouseTracking(true); }

TImage::~TImage() = default;

QImage& TImage::EnsurePicture() {
    if (picture_.isNull()) {
        picture_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

const QImage& TImage::Picture() {
    canvas_.Flush();
    return picture_;
}

void TImage::Paint() {
    if (!picture_.isNull()) painter_->drawImage(0, 0, Picture());
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter_ = &painter;
    Guard([this] { Paint(); });
    painter_ = nullptr;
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
