#pragma once

#include "platform/IImageCodec.h"

namespace platform {

// The image codec on stb_image (PNG and JPEG only) and stb_image_write.
class StbImageCodec final : public IImageCodec {
 public:
  StbImageCodec() = default;
  explicit StbImageCodec(ImageLimits limits) : limits_(limits) {}

  std::optional<Image> Decode(std::span<const std::uint8_t> bytes) override;
  std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) override;
  std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image) override;

  const ImageLimits& limits() const { return limits_; }

 private:
  bool WithinLimits(int width, int height) const;

  ImageLimits limits_;
};

}  // namespace platform
