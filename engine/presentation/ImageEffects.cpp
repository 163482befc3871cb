/*
 * Runs a camera's image effects as a chain of render textures. RenderChain first collects the
 * eligible components, then hands each one the previous picture and a destination. With effects A,
 * B and C the path is camera picture, A, temporary, B, temporary, C, final target. The default
 * target is cached between calls and shared by all chains that pass none.
 */
#include "engine/presentation/ImageEffects.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& screenTexture() {
  static std::shared_ptr<RenderTexture> s;
  return s;
}
const bool registered = ProcessStatics::Register([] { screenTexture().reset(); });

// The cached picture is replaced only when the size differs, so a pointer from screen() must not
// be kept across a size change.
RenderTexture* ScreenOfSize(int w, int h) {
  auto& s = screenTexture();
  if (!s || s->width() != w || s->height() != h) {
    s = RenderTexture::Create(w, h, 24);
    s->name = "Screen";
  }
  return s.get();
}
}  // namespace

RenderTexture* ImageEffects::screen() {
  return screenTexture().get();
}

int ImageEffects::RenderChain(GameObject& cameraObject, int width, int height,
                              RenderTexture* target) {
  (void)registered;
  if (!cameraObject.activeInHierarchy()) return 0;
  width = std::clamp(width, 1, 16384);
  height = std::clamp(height, 1, 16384);
  // The camera's effects, in a list kept between frames (a chain is never rendered inside
  // another), so rendering allocates nothing.
  static std::vector<Ref<Component>> effects;
  effects.clear();
  // Collected before any effect runs, so an effect that adds or removes components does not
  // disturb this walk.
  for (const auto& c : cameraObject.components())
    if ((c->hookMask() & kHookRenderImage) && c->isActiveAndEnabled() && !c->IsDestroying())
      effects.emplace_back(c.get());
  if (effects.empty()) return 0;

  RenderTexture* finalTarget = target ? target : ScreenOfSize(width, height);
  RenderTexture* source = RenderTexture::GetTemporary(width, height, 24);
  source->name = "CameraImage";
  int ran = 0;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    bool last = i + 1 == effects.size();
    // Looked up and checked again, because an earlier effect may have destroyed or disabled this
    // one.
    Component* effect = effects[i].get();
    if (!effect || !effect->isActiveAndEnabled()) {
      if (!last) continue;
    }
    RenderTexture* destination =
        last ? finalTarget : RenderTexture::GetTemporary(width, height, 24);
    if (effect && effect->isActiveAndEnabled()) {
      Runtime::SafeCall(effect, "OnRenderImage",
                        [&] { effect->OnRenderImage(source, destination); });
      ++ran;
    }
    // The check avoids a second release when the effect has already released its source itself.
    if (RenderTexture::IsLiveTemporary(source)) RenderTexture::ReleaseTemporary(source);
    source = destination;
  }
  effects.clear();
  return ran;
}

}  // namespace engine
