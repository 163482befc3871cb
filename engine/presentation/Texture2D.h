#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/presentation/Color.h"
#include "engine/presentation/Texture.h"

namespace engine {

// A picture held as RGBA8 pixels, rows from the bottom (row 0 is the bottom row).
class Texture2D : public Texture {
 public:
  // Decodes an encoded image (PNG, JPEG...) into RGBA8 rows from the top; false when the bytes
  // are not an image. The platform layer installs the real codec.
  using Decoder = std::function<bool(const std::vector<std::uint8_t>& bytes, int& width,
                                     int& height, std::vector<std::uint8_t>& rgbaTopDown)>;
  // Encodes RGBA8 rows from the top as PNG; empty on failure.
  using Encoder = std::function<std::vector<std::uint8_t>(
      const std::vector<std::uint8_t>& rgbaTopDown, int width, int height)>;

  // A new picture of the given size, every pixel opaque white.
  Texture2D(int width, int height);
  static std::shared_ptr<Texture2D> Create(int width, int height);

  // Out-of-range coordinates are clamped to the edge (reads) or ignored (writes).
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  void SetPixel32(int x, int y, const Color32& c);
  // Every pixel, rows from the bottom.
  std::vector<Color32> GetPixels32() const;
  std::vector<Color> GetPixels() const;
  // Ignored (and logged) unless the count matches width x height.
  void SetPixels32(const std::vector<Color32>& pixels);
  void SetPixels(const std::vector<Color>& pixels);
  // Uploads the pixels; here it only counts, so tests can see that it happened.
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }
  // Resizes to w x h, clearing to opaque white; false for a bad size.
  bool Reinitialize(int width, int height);

  // Replaces size and pixels with a decoded image; false (picture unchanged) when there is no
  // decoder or the bytes are not an image.
  bool LoadImage(const std::vector<std::uint8_t>& bytes);
  // PNG bytes of the picture, empty when no encoder is installed.
  std::vector<std::uint8_t> EncodeToPNG() const;

  // The raw pixels, RGBA8, rows from the bottom.
  const std::vector<std::uint8_t>& rawPixels() const { return pixels_; }

  static void SetDecoder(Decoder decoder);
  static void SetEncoder(Encoder encoder);

  // Shared 4 x 4 pictures.
  static std::shared_ptr<Texture2D> whiteTexture();
  static std::shared_ptr<Texture2D> blackTexture();

  static constexpr int kMaxSide = 16384;

 private:
  std::vector<std::uint8_t> pixels_;
  int applyCount_ = 0;
};

}  // namespace engine
