#include "platform/Image.h"

#include "platform/ErrorBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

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

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace platform
