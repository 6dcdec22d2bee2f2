#pragma once
// An image control with a retained picture. The picture is created on the first use of the
// canvas, as a bitmap of the control's size at that moment. When the control's size changes
// later, the picture takes the new size, blank, and Resize asks its owner to draw it again:
// what was drawn for the old size would sit off-centre or be cut off. Painting copies the
// picture to the control's top-left corner without scaling; every change of the picture makes
// the control repaint.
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
    // Null until the canvas is first used.
    const QImage& Picture();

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
    QImage& EnsurePicture();

    // The canvas draws on the picture, so it is declared after it and ends its drawing first.
    QImage picture_;
    TCanvas canvas_;
};

}  // namespace platform
