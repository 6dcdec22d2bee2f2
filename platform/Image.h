#pragma once
// An image control with a retained picture. The picture is created on the first use of the
// canvas, as a bitmap of the control's size at that moment, and is not resized afterwards.
// Painting copies it to the control's top-left corner without scaling; every change of the
// picture makes the control repaint.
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

protected:
    // The paint step; runs inside paintEvent. The base step copies the picture.
    virtual void Paint();

    void paintEvent(QPaintEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class TCanvas;
    QImage& EnsurePicture();

    QImage picture_;
    TCanvas canvas_;
    QPainter* painter_ = nullptr;
};

}  // namespace platform
