#include "surface/MivoImage.h"

namespace surface {

TMivoImage::TMivoImage(QWidget* owner) : TImageIII(owner) {}

TMivoImage::~TMivoImage() = default;

void TMivoImage::Paint() { TImageIII::Paint(); }

}  // namespace surface
