#pragma once

#include <memory>
#include <vector>

#include "engine/presentation/Color.h"
#include "engine/presentation/Texture.h"

namespace engine {

// A volume of RGBA colours (a colour lookup cube, for example), x fastest, then y, then z.
class Texture3D : public Texture {
 public:
  Texture3D(int width, int height, int depth);
  static std::shared_ptr<Texture3D> Create(int width, int height, int depth);

  int depth() const { return depth_; }
  // Ignored (and logged) unless the count matches width x height x depth.
  void SetPixels(const std::vector<Color>& pixels);
  const std::vector<Color>& GetPixels() const { return pixels_; }
  // Clamped to the edges.
  Color GetPixel(int x, int y, int z) const;
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

  static constexpr int kMaxSide = 512;

 private:
  int depth_ = 0;
  std::vector<Color> pixels_;
  int applyCount_ = 0;
};

}  // namespace engine
