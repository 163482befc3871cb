#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/IImageCodec.h"

namespace platform {

// A scripted image codec: the decode result and the encoded bytes are set by the test (decoding
// fails and encoding gives a few marker bytes until told otherwise); every call recorded.
class ImageCodecDouble final : public IImageCodec {
 public:
  struct Encode {
    bool jpeg;
    int width;
    int height;
    int quality;  // 0 for PNG
  };

  std::optional<Image> decodeResult;
  std::optional<std::vector<std::uint8_t>> encodeResult = std::vector<std::uint8_t>{'I', 'M', 'G'};
  bool throwOnDecode = false;
  bool throwOnEncode = false;

  std::optional<Image> Decode(std::span<const std::uint8_t> bytes) override;
  std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) override;
  std::optional<std::vector<std::uint8_t>> EncodePng(const Image& image) override;

  // The input of each decode, in order.
  const std::vector<std::vector<std::uint8_t>>& decoded() const { return decoded_; }
  const std::vector<Encode>& encoded() const { return encoded_; }

 private:
  std::vector<std::vector<std::uint8_t>> decoded_;
  std::vector<Encode> encoded_;
};

}  // namespace platform
