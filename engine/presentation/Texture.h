#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class FilterMode { Point, Bilinear, Trilinear };

// Base of every picture a material can hold. Textures are assets shared by whoever holds them
// (std::shared_ptr), so a material never refers to a texture that is gone.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(int width, int height);
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  // A serial number, unique for the process, for logs and tests.
  std::uint64_t serial() const { return serial_; }

  // The owning handle of this texture, or null when it was not made as a shared asset.
  std::shared_ptr<Texture> Shared() { return weak_from_this().lock(); }

 protected:
  void SetSize(int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  std::uint64_t serial_;
};

}  // namespace engine
