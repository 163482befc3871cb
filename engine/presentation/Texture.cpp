/*
 * Gives each texture its serial from an atomic counter starting at 1, and turns negative sizes
 * into 0.
 */
#include "engine/presentation/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Texture::Texture(int width, int height) : serial_(nextSerial++) {
  SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

}  // namespace engine
