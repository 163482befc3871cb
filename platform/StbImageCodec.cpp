#include "platform/StbImageCodec.h"

#include <algorithm>
#include <climits>

// Only the two formats the game exchanges: fewer decoders, less to go wrong on bad input.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 65536
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace platform {

namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  if (size > 0) out->insert(out->end(), bytes, bytes + size);
}
// The packaged stb_image builds a JPEG Huffman table from its 16 code counts without checking
// that they sum to at most 256, the size of the table: a larger sum writes past it. In a JPEG
// (the first byte of its start marker), every "FF C4" (a table definition) anywhere in the
// bytes is read as the decoder would read it, and a file with a table it could not hold is
// refused before the decoder sees it. A chance "FF C4" inside other data may refuse an odd real
// image; it can never let a bad one through.
bool HasOversizedHuffmanTable(std::span<const std::uint8_t> bytes) {
  const std::size_t size = bytes.size();
  if (size == 0 || bytes[0] != 0xFF) return false;
  // As the decoder reads: zero past the end.
  auto at = [&](std::size_t i) -> unsigned { return i < size ? bytes[i] : 0u; };
  for (std::size_t i = 0; i + 1 < size; ++i) {
    if (bytes[i] != 0xFF || bytes[i + 1] != 0xC4) continue;
    std::size_t p = i + 2;
    long left = static_cast<long>((at(p) << 8) | at(p + 1)) - 2;
    p += 2;
    while (left > 0) {
      const unsigned q = at(p++);
      if ((q >> 4) > 1 || (q & 15) > 3) break;  // the decoder stops at this table
      unsigned n = 0;
      for (int k = 0; k < 16; ++k) n += at(p++);
      if (n > 256) return true;
      p += n;
      left -= 17 + static_cast<long>(n);
    }
  }
  return false;
}

}  // namespace

template <>
std::shared_ptr<IImageCodec> MakeLocalService<IImageCodec>() {
  return std::make_shared<StbImageCodec>();
}

bool StbImageCodec::WithinLimits(int width, int height) const {
  if (width <= 0 || height <= 0) return false;
  if (width > limits_.maxWidth || height > limits_.maxHeight) return false;
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= limits_.maxPixels;
}

std::optional<Image> StbImageCodec::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > limits_.maxInputBytes || bytes.size() > INT_MAX)
    return std::nullopt;
  const int length = static_cast<int>(bytes.size());
  if (HasOversizedHuffmanTable(bytes)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  // The header first: the size is checked before any pixel is allocated.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return std::nullopt;
  if (!WithinLimits(width, height)) return std::nullopt;

  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!pixels) return std::nullopt;
  Image image;
  if (WithinLimits(width, height)) {
    image.width = width;
    image.height = height;
    std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    image.rgba.assign(pixels, pixels + count);
  }
  stbi_image_free(pixels);
  if (!image.valid()) return std::nullopt;
  return image;
}

std::optional<std::vector<std::uint8_t>> StbImageCodec::EncodeJpeg(const Image& image,
                                                                   int quality) {
  if (!image.valid() || !WithinLimits(image.width, image.height)) return std::nullopt;
  std::vector<std::uint8_t> out;
  int q = std::clamp(quality, 1, 100);
  if (!stbi_write_jpg_to_func(&Append, &out, image.width, image.height, 4, image.rgba.data(), q) ||
      out.empty())
    return std::nullopt;
  return out;
}

std::optional<std::vector<std::uint8_t>> StbImageCodec::EncodePng(const Image& image) {
  if (!image.valid() || !WithinLimits(image.width, image.height)) return std::nullopt;
  std::vector<std::uint8_t> out;
  if (!stbi_write_png_to_func(&Append, &out, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4) ||
      out.empty())
    return std::nullopt;
  return out;
}

}  // namespace platform
