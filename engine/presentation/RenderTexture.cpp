/*
 * Hands out temporary render textures from a process-wide pool and takes them back for reuse. A
 * texture moves from the spare list, or from a fresh allocation, to the live list in GetTemporary,
 * and back to spare in ReleaseTemporary. Callers get raw pointers while the pool holds the owning
 * ones. Clearing the pool on a process reset also clears the active target, which might point into
 * it.
 */
#include "engine/presentation/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"

namespace engine {

RenderTexture* RenderTexture::active = nullptr;

namespace {
struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> live;
  // Released temporaries, handed out again for the same size and format.
  std::vector<std::shared_ptr<RenderTexture>> spare;
  // Counts reused textures as well as new ones, and a release does not lower it.
  int taken = 0;
};
Pool& pool() {
  static Pool p;
  return p;
}
const bool registered = ProcessStatics::Register([] {
  pool().live.clear();
  pool().spare.clear();
  pool().taken = 0;
  RenderTexture::active = nullptr;
});
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth_, RenderTextureFormat format_)
    : Texture(std::max(1, width), std::max(1, height)), depth(depth_), format(format_) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
  return std::make_shared<RenderTexture>(width, height, depth);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                           RenderTextureFormat format) {
  (void)registered;
  auto& spare = pool().spare;
  auto same = std::find_if(spare.begin(), spare.end(), [&](const auto& p) {
    // Compares with the size the constructor would give: a request for 0 x 256 matches a spare of
    // 1 x 256. Depth is compared as given.
    return p->width() == std::max(1, width) && p->height() == std::max(1, height) &&
           p->depth == depthBuffer && p->format == format;
  });
  std::shared_ptr<RenderTexture> t;
  if (same != spare.end()) {
    // The move leaves a null entry behind, so it is erased at once; the search above dereferences
    // every spare.
    t = std::move(*same);
    spare.erase(same);
  } else {
    t = std::make_shared<RenderTexture>(width, height, depthBuffer, format);
    t->temporary_ = true;
    t->name = "TempBuffer " + std::to_string(t->width()) + "x" + std::to_string(t->height());
  }
  pool().live.push_back(t);
  ++pool().taken;
  return t.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (!texture) return;
  auto& live = pool().live;
  auto it = std::find_if(live.begin(), live.end(), [&](auto& p) { return p.get() == texture; });
  if (it == live.end()) {
    Log::Warning("RenderTexture.ReleaseTemporary: not a live temporary");
    return;
  }
  // A released texture may be handed to another caller, so it must not stay the drawing target.
  if (active == texture) active = nullptr;
  pool().spare.push_back(std::move(*it));
  live.erase(it);
}

int RenderTexture::liveTemporaryCount() {
  return static_cast<int>(pool().live.size());
}

bool RenderTexture::IsLiveTemporary(const RenderTexture* texture) {
  for (const auto& t : pool().live)
    if (t.get() == texture) return true;
  return false;
}

int RenderTexture::temporariesTaken() {
  return pool().taken;
}

}  // namespace engine
