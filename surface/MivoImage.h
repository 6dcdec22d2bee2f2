#pragma once
// The drawing surface family, each class one coordinate layer on its parent:
// TImageO (pixels) → TImageI (world) → TImageII (model) → TImageIII (space) → TMivoImage,
// the class placed on a window.
#include "surface/ImageIII.h"

namespace surface {

class TMivoImage : public TImageIII {
public:
    TMivoImage();
    ~TMivoImage() override;

protected:
    void Paint() override;
};

}  // namespace surface
