// The downloaded menu pictures (the home background and the flag), as the web answer or the
// device file hands their bytes to the decoder under the pictures' size caps: any bytes decode
// to a picture within the caps or to nothing. A decoded picture keeps its pixels through the
// PNG it is stored as, and its size through the JPEG.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "services/DownloadedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  auto texture = DownloadedImage::Decode(bytes);
  if (!texture) return 0;
  if (texture->width() < 1 || texture->height() < 1 ||
      texture->width() > DownloadedImage::kMaxSide || texture->height() > DownloadedImage::kMaxSide)
    std::abort();

  auto png = DownloadedImage::EncodePng(*texture);
  if (!png) std::abort();
  auto fromPng = DownloadedImage::Decode(*png);
  if (!fromPng || fromPng->rawPixels() != texture->rawPixels()) std::abort();

  auto jpeg = DownloadedImage::EncodeJpeg(*texture);
  if (!jpeg) std::abort();
  auto fromJpeg = DownloadedImage::Decode(*jpeg);
  if (!fromJpeg || fromJpeg->width() != texture->width() || fromJpeg->height() != texture->height())
    std::abort();
  return 0;
}
