/*
 * Converts pictures between encoded bytes and textures, and builds and checks the device file
 * names they are kept under. A name has to go through IsSafeName before DevicePath, which does no
 * checking itself; ReadFile then supplies bytes for Decode, and EncodeJpeg or EncodePng turn a
 * texture back into bytes. Codec exceptions become null or empty results, so callers test the
 * result rather than catch.
 */
#include "services/DownloadedImage.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "platform/IImageCodec.h"

namespace DownloadedImage {

namespace {
constexpr int kJpegQuality = 75;

platform::Image ToImage(const engine::Texture2D& texture) {
  platform::Image image;
  image.width = texture.width();
  image.height = texture.height();
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4u);
  const auto& bottomUp = texture.rawPixels();
  const std::size_t row = static_cast<std::size_t>(image.width) * 4u;
  // Texture rows start at the bottom and image rows at the top, so the rows are copied in reverse:
  // with height 3, y 0 reads source row 2.
  for (int y = 0; y < image.height; ++y) {
    const auto src = bottomUp.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * row);
    std::copy(src, src + static_cast<std::ptrdiff_t>(row),
              image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return image;
}
}  // namespace

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    // No dot, slash or backslash passes, so a name cannot contain a parent folder step or a
    // separator.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string DevicePath(std::string_view prefix, std::string_view name, std::string_view extension) {
  std::filesystem::path path(engine::Application::persistentDataPath());
  path /= std::string(prefix) + std::string(name) + std::string(extension);
  return path.string();
}

std::shared_ptr<engine::Texture2D> Decode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty() || bytes.size() > kMaxBytes) return nullptr;
  std::optional<platform::Image> image;
  try {
    image = platform::Services::Get<platform::IImageCodec>().Decode(bytes);
  } catch (...) {
    return nullptr;
  }
  // Tested before the texture is made: at 4096 a side, four bytes a pixel already take 64 MiB.
  if (!image || !image->valid() || image->width > kMaxSide || image->height > kMaxSide)
    return nullptr;
  auto texture = engine::Texture2D::Create(image->width, image->height);
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(image->width) * image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      // The source index counts bytes and the destination counts pixels: in an image 2 wide and 3
      // high, x 1 and y 0 read from byte 4 and write pixel 5.
      const std::size_t src = (static_cast<std::size_t>(y) * image->width + x) * 4u;
      // Texture rows run from the bottom.
      const std::size_t dst = static_cast<std::size_t>(image->height - 1 - y) * image->width + x;
      pixels[dst] = engine::Color32{image->rgba[src], image->rgba[src + 1], image->rgba[src + 2],
                                    image->rgba[src + 3]};
    }
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const engine::Texture2D& texture) {
  try {
    return platform::Services::Get<platform::IImageCodec>().EncodeJpeg(ToImage(texture),
                                                                       kJpegQuality);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>> EncodePng(const engine::Texture2D& texture) {
  try {
    return platform::Services::Get<platform::IImageCodec>().EncodePng(ToImage(texture));
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before reading, so an oversized file is not loaded; a missing one sets ec.
  if (ec || size > kMaxBytes) return std::nullopt;
  return engine::AtomicFile::Read(path);
}

}  // namespace DownloadedImage
