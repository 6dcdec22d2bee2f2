#include "platform/Image.h"

#include "platform/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

TImage::TImage(QWidget* owner) : QWidget(owner), canvas_(*this) { setMouseTracking(true); }

TImage::~TImage() {
    // The canvas's painter works on the picture: end it while the picture is still there.
    canvas_.Flush();
}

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

void TImage::Paint(QPainter& painter) {
    if (!picture_.isNull()) painter.drawImage(0, 0, Picture());
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Guard([&] { Paint(painter); });
}

// A layout that sizes the control before its first paint (as the window's does at creation)
// gives a picture of that very size, which is left as it is.
void TImage::resizeEvent(QResizeEvent*) {
    if (picture_.isNull() || picture_.size() == QSize(std::max(width(), 1), std::max(height(), 1))) return;
    canvas_.Flush();
    picture_ = QImage();
    EnsurePicture();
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
