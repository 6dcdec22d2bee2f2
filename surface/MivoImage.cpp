#include "surface/MivoImage.h"

namespace surface {

TMivoImage::TMivoImage(QWidget* owner) : TImageIII(owner) {}

TMivoImage::~TMivoImage() = default;

void TMivoImage::Paint(QPainter& painter) { TImageIII::Paint(painter); }

}  // namespace surface
