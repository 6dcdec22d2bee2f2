#include "platform/ImageView.h"

#include "platform/Controls.h"
#include "platform/ErrorBox.h"
#include "program/Design.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace platform {

QImage PictureOf(const core::TRaster& raster) {
    if (raster.Width() == 0) return {};
    return QImage(raster.Bytes(), raster.Width(), raster.Height(), static_cast<qsizetype>(raster.Stride()),
                  QImage::Format_RGB32);
}

TImageView::TImageView(core::TImage& image, QWidget* owner) : QWidget(owner), image_(image) {
    setMouseTracking(true);
    // Every pixel is painted from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(image.Width(), image.Height());
}

TImageView::~TImageView() = default;

// right and bottom are exclusive: left 10 and right 15 repaint five columns, 10 to 14.
void TImageView::Changed(const core::TRect& r) { update(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Each rectangle of the region apart, as Qt's scribble example repaints its dirty rectangle: a
// caption along an edge and the figure in the middle cost what they cover, not the room between.
void TImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Guard([&] { image_.Paint(); });
    const QImage picture = Picture();
    for (const QRect& part : event->region()) {
        const QRect shown = part & picture.rect();
        if (shown != part) painter.fillRect(part, palette().window());
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), picture, shown);
    }
    painter.end();
    // Over the screen's picture only: the picture itself, its copy and its export carry none.
    PaintFocusMark(this, this, pondrel::kNoteFocusMarkInset);
}

void TImageView::focusInEvent(QFocusEvent*) { update(); }
void TImageView::focusOutEvent(QFocusEvent*) { update(); }

void TImageView::resizeEvent(QResizeEvent*) {
    Guard([&] { image_.SetSize(width(), height()); });
}

namespace {

// A bare cast would turn -0.5 into pixel 0; floor gives -1, which is outside the control.
QPoint PixelAt(QPointF p) { return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))}; }
QPoint PixelUnder(const QMouseEvent* event) { return PixelAt(event->position()); }

}  // namespace

std::optional<QPoint> TImageView::Pointer() const {
    if (!pointer_) return std::nullopt;
    const QPoint p = PixelAt(mapFromGlobal(*pointer_));
    // The control may have moved or shrunk under a resting pointer since the last mouse event.
    if (!rect().contains(p)) return std::nullopt;
    return p;
}

void TImageView::enterEvent(QEnterEvent* event) { pointer_ = event->globalPosition(); }
void TImageView::leaveEvent(QEvent*) { pointer_.reset(); }

void TImageView::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->globalPosition();
    const QPoint p = PixelUnder(event);
    emit MouseMove(event->modifiers(), p.x(), p.y());
    if (event->buttons() & Qt::LeftButton) emit MouseDrag(p.x(), p.y());
}

void TImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = PixelUnder(event);
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TImageView::wheelEvent(QWheelEvent* event) {
    if (!TakesWheel || !TakesWheel(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Qt's angle is in eighths of a degree, 120 a notch.
    const QPoint p = PixelAt(event->position());
    emit Wheel(p.x(), p.y(), event->angleDelta().y() / 120.0);
}

void TImageView::mouseReleaseEvent(QMouseEvent* event) {
    // No bounds test: Qt sends the release to the control that took the press, so a drag also ends
    // outside it.
    if (event->button() == Qt::LeftButton) emit MouseUp();
}

}  // namespace platform
