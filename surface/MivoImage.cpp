/*
 * Adds no drawing of its own: construction and painting defer to TImageIII.
 */
#include "surface/MivoImage.h"

namespace surface {

TMivoImage::TMivoImage() : TImageIII() {}

TMivoImage::~TMivoImage() = default;

void TMivoImage::Paint() { TImageIII::Paint(); }

}  // namespace surface
