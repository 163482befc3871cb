#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Services.h"

namespace platform {

// An image in memory: rows top to bottom, 4 bytes (red, green, blue, alpha) per pixel.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool valid() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
  }
};

// What a decoder accepts. Anything beyond is refused before its pixels are allocated, so a
// hostile or corrupt file costs no more than its header.
struct ImageLimits {
  std::size_t maxInputBytes = 32u * 1024u * 1024u;
  int maxWidth = 8192;
  int maxHeight = 8192;
  std::size_t maxPixels = 4096u * 4096u;
};

// PNG and JPEG in, JPEG and PNG out. Every failure is an empty result, never an exception.
class IImageCodec {
 public:
  virtual ~IImageCodec() = default;

  virtual std::optional<Image> Decode(std::span<const std::uint8_t> bytes) = 0;
  // `quality` 1 to 100; values outside are clamped.
  virtual std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) = 0;
  virtual std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image) = 0;
};

template <>
std::shared_ptr<IImageCodec> MakeLocalService<IImageCodec>();

}  // namespace platform
