/*
 * Stores a volume as one flat vector of colours. Unlike a 2D picture, a bad size is not refused:
 * the constructor pulls each side into 1..kMaxSide, so 0 becomes 1 and 1000 becomes 512, and the
 * clamped reads have a pixel to return.
 */
#include "engine/presentation/Texture3D.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Texture3D::Texture3D(int width, int height, int depth) : Texture(0, 0) {
  auto fit = [](int v) { return std::clamp(v, 1, kMaxSide); };
  SetSize(fit(width), fit(height));
  depth_ = fit(depth);
  pixels_.assign(static_cast<std::size_t>(this->width()) * this->height() * depth_, Color::white());
}

std::shared_ptr<Texture3D> Texture3D::Create(int width, int height, int depth) {
  return std::make_shared<Texture3D>(width, height, depth);
}

void Texture3D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Warning("Texture3D.SetPixels: pixel count does not match the size");
    return;
  }
  pixels_ = pixels;
}

Color Texture3D::GetPixel(int x, int y, int z) const {
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  z = std::clamp(z, 0, depth_ - 1);
  // In a 4 x 3 x 2 volume, (1, 2, 1) is element (1 * 3 + 2) * 4 + 1 = 21.
  return pixels_[(static_cast<std::size_t>(z) * height() + y) * width() + x];
}

}  // namespace engine
