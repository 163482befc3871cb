/*
 * Stores a picture as one byte vector, four bytes to a pixel, and moves it between pixel, colour
 * and encoded forms. The size in the base class and pixels_ change together, in Reinitialize and
 * LoadImage, and both sides stay at least 1, which the index arithmetic relies on. The Color
 * versions go through Color32, so what they store keeps 8 bits a channel. Loading and encoding
 * need a process-wide decoder or encoder installed beforehand.
 */
#include "engine/presentation/Texture2D.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a codec can be installed even during another
// file's static initialization.
Texture2D::Decoder& decoder() {
  static Texture2D::Decoder d;
  return d;
}
Texture2D::Encoder& encoder() {
  static Texture2D::Encoder e;
  return e;
}
bool GoodSize(int w, int h) {
  return w > 0 && h > 0 && w <= Texture2D::kMaxSide && h <= Texture2D::kMaxSide;
}
}  // namespace

Texture2D::Texture2D(int width, int height) : Texture(0, 0) {
  // A bad size still gives a usable picture: 0 x 5 logs a warning and becomes 1 x 1.
  if (!Reinitialize(width, height)) Reinitialize(1, 1);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
  return std::make_shared<Texture2D>(width, height);
}

bool Texture2D::Reinitialize(int width, int height) {
  if (!GoodSize(width, height)) {
    Log::Warning("Texture2D: bad size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  SetSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 255);
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  // In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixel(int x, int y) const {
  return GetPixel32(x, y).ToColor();
}

void Texture2D::SetPixel32(int x, int y, const Color32& c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width() + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  SetPixel32(x, y, Color32::From(c));
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> out(pixels_.size() / 4);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {pixels_[i * 4], pixels_[i * 4 + 1], pixels_[i * 4 + 2], pixels_[i * 4 + 3]};
  return out;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size() / 4);
  for (const Color32& c : GetPixels32()) out.push_back(c.ToColor());
  return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() * 4 != pixels_.size()) {
    Log::Warning("Texture2D.SetPixels32: pixel count does not match the size");
    return;
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels_[i * 4] = pixels[i].r;
    pixels_[i * 4 + 1] = pixels[i].g;
    pixels_[i * 4 + 2] = pixels[i].b;
    pixels_[i * 4 + 3] = pixels[i].a;
  }
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  std::vector<Color32> q;
  q.reserve(pixels.size());
  for (const Color& c : pixels) q.push_back(Color32::From(c));
  SetPixels32(q);
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
  if (!decoder() || bytes.empty()) return false;
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  bool ok = false;
  // A decoder that throws counts as one that failed. It fills only locals, so the old picture is
  // still whole.
  try {
    ok = decoder()(bytes, w, h, rgba);
  } catch (...) {
    ok = false;
  }
  // GoodSize runs first, so a negative side never reaches the cast. A 2 x 3 image must bring
  // exactly 24 bytes, which keeps the row copies below in bounds.
  if (!ok || !GoodSize(w, h) || rgba.size() != static_cast<std::size_t>(w) * h * 4) return false;
  SetSize(w, h);
  pixels_.resize(rgba.size());
  // Decoders give rows from the top; textures keep them from the bottom.
  std::size_t row = static_cast<std::size_t>(w) * 4;
  // With h = 3, row 0 comes from source row 2, row 1 from row 1 and row 2 from row 0.
  for (int y = 0; y < h; ++y)
    std::copy_n(&rgba[static_cast<std::size_t>(h - 1 - y) * row], row, &pixels_[y * row]);
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  if (!encoder()) return {};
  std::vector<std::uint8_t> topDown(pixels_.size());
  std::size_t row = static_cast<std::size_t>(width()) * 4;
  for (int y = 0; y < height(); ++y)
    std::copy_n(&pixels_[static_cast<std::size_t>(height() - 1 - y) * row], row, &topDown[y * row]);
  try {
    return encoder()(topDown, width(), height());
  } catch (...) {
    return {};
  }
}

void Texture2D::SetDecoder(Decoder d) {
  decoder() = std::move(d);
}

void Texture2D::SetEncoder(Encoder e) {
  encoder() = std::move(e);
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  // Built once and handed to every caller, so a write to it shows everywhere. Create has already
  // filled it with white.
  static auto t = [] {
    auto w = Create(4, 4);
    w->name = "white";
    return w;
  }();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::blackTexture() {
  static auto t = [] {
    auto b = Create(4, 4);
    b->name = "black";
    // 16 is 4 x 4; with another count SetPixels32 would leave the picture white.
    std::vector<Color32> px(16, Color32{0, 0, 0, 255});
    b->SetPixels32(px);
    return b;
  }();
  return t;
}

}  // namespace engine
