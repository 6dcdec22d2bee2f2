#pragma once
// An image control with a retained picture. The picture is created on the first use of the
// canvas, as a bitmap of the control's size at that moment. When the control's size changes
// later, the picture takes the new size, blank, and Resize asks its owner to draw it again:
// what was drawn for the old size would sit off-centre or be cut off. The picture is the core's
// raster; Qt sees it through an image over the same pixels, never a copy. Painting shows it at
// the control's top-left corner without scaling; every change of the picture makes the control
// repaint.
#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QPainter;

namespace platform {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* owner = nullptr);
    ~TImage() override;

    int Width() const { return width(); }
    int Height() const { return height(); }
    TCanvas& Canvas() { return canvas_; }
    // Null until the canvas is first used. An image over the raster's own pixels: it follows
    // every later drawing and is void once the picture takes a new size, so what is to be kept
    // is copied (QImage::copy).
    const QImage& Picture() const { return picture_; }

signals:
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The picture has taken a new size and is blank.
    void Resize();

protected:
    // The paint step, with the painter of the paint event. The base step copies the picture.
    virtual void Paint(QPainter& painter);
    // The picture has just taken the control's new size, before Resize is signalled.
    virtual void Resized() {}

    void paintEvent(QPaintEvent* event) final;
    void resizeEvent(QResizeEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class TCanvas;
    core::TRaster& EnsureRaster();

    core::TRaster raster_;
    QImage picture_;  // over raster_'s pixels
    TCanvas canvas_;
};

}  // namespace platform
