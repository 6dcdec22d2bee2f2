#pragma once
// Shows an image's picture at the control's top-left corner without scaling, and reports the
// control's size and mouse to the image's owner. Qt sees the picture through an image over the
// raster's own pixels, never a copy; a change repaints only the rectangle it touched.
#include "core/Image.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace platform {

// An image over the raster's pixels, in Qt's own format: it follows every later drawing and is
// void once the picture takes a new size, so what is to be kept is copied (QImage::copy). Null
// while the raster has no pixels.
QImage PictureOf(const core::TRaster& raster);

class TImageView : public QWidget {
    Q_OBJECT
public:
    TImageView(core::TImage& image, QWidget* owner);
    ~TImageView() override;

    core::TImage& Image() const { return image_; }
    // Null until the image's canvas is first used.
    QImage Picture() const { return PictureOf(image_.Picture()); }
    // The rectangle of the picture that has changed, to be shown at the next paint.
    void Changed(const core::TRect& rect);
    // The picture's pixel under the pointer, when the pointer is over the control: from where
    // the control last saw it, mapped through where the control is now, without asking the
    // window system (a round trip to an X server, waiting behind the frame it is showing).
    std::optional<QPoint> Pointer() const;
    // Whether the owner takes the wheel with the modifiers (Ctrl or not); a wheel it leaves goes
    // on to the control's parents.
    std::function<bool(bool ctrl)> TakesWheel;

signals:
    // Positions are the picture's pixels: under a scale factor, the pixel the pointer is over.
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A move with the left button held since a press on the control, and its release.
    void MouseDrag(int x, int y);
    void MouseUp();
    // The wheel over the control, by notches (up positive; a touchpad's fractions too), which
    // the owner takes.
    void Wheel(int x, int y, double notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    core::TImage& image_;
    // On the screen, while the pointer is over the control.
    std::optional<QPointF> pointer_;
};

}  // namespace platform
