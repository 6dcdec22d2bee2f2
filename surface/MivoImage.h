#pragma once
// The drawing surface family, each class one coordinate layer on its parent:
// TImageO (pixels) → TImageI (world) → TImageII (model) → TImageIII (space) → TMivoImage,
// the class placed on a window.
#include "surface/ImageIII.h"

namespace surface {

class TMivoImage : public TImageIII {
    Q_OBJECT
public:
    explicit TMivoImage(QWidget* owner = nullptr);
    ~TMivoImage() override;

protected:
    void Paint(QPainter& painter) override;
};

}  // namespace surface
