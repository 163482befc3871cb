/*
 * Returns preset results without looking at the image data, and logs the input of each call that
 * does not throw. The throw flags are tested first, so a throwing call leaves no record.
 */
#include "platform/testing/ImageCodecDouble.h"

#include <stdexcept>

namespace platform {

std::optional<Image> ImageCodecDouble::Decode(std::span<const std::uint8_t> bytes) {
  if (throwOnDecode) throw std::runtime_error("image codec double: decode throws");
  // Copies the bytes, because a span does not own them and the caller's buffer may be gone when
  // the test inspects them.
  decoded_.emplace_back(bytes.begin(), bytes.end());
  return decodeResult;
}

std::optional<std::vector<std::uint8_t>> ImageCodecDouble::EncodeJpeg(const Image& image,
                                                                      int quality) {
  if (throwOnEncode) throw std::runtime_error("image codec double: encode throws");
  encoded_.push_back({true, image.width, image.height, quality});
  return encodeResult;
}

std::optional<std::vector<std::uint8_t>> ImageCodecDouble::EncodePng(const Image& image) {
  if (throwOnEncode) throw std::runtime_error("image codec double: encode throws");
  encoded_.push_back({false, image.width, image.height, 0});
  return encodeResult;
}

}  // namespace platform
