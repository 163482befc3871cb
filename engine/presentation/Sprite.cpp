/*
 * Builds a shared sprite from a texture, replacing an unusable area or scale with a default.
 */
#include "engine/presentation/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, glm::vec4 rect,
                                       glm::vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->name = texture->name;
  // One empty side discards the whole rect, offset included: {10, 10, 0, 32} on a 64 x 64 texture
  // becomes {0, 0, 64, 64}.
  if (rect.z <= 0.f || rect.w <= 0.f)
    rect = {0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
  // Moved last, because the name and size above are read through this pointer.
  s->texture = std::move(texture);
  return s;
}

}  // namespace engine
