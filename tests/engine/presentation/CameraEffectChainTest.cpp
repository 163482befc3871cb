/*
 * Checks that the frame loop passes a live camera's image to the effect on its object once per
 * frame, and stops doing so when either the camera or its object is switched off.
 */
#include "engine/presentation/Camera.h"
#include "engine/presentation/RenderTexture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CountingEffect : public Component {
 public:
  int frames = 0;
  int width = 0;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    ++frames;
    // -1 marks a missing source, so it can't be mistaken for a real width.
    width = source ? source->width() : -1;
    (void)destination;
  }
};

class CameraEffectChain : public testing_support::EngineFixture {};

}  // namespace

TEST_F(CameraEffectChain, LiveCamerasRunTheirEffectsOnceAFrame) {
  Ref<CountingEffect> effect;
  Ref<Camera> camera;
  LoadScene("s", [&](Scene&) {
    GameObject* g = GameObject::Create("Main Camera");
    camera = g->AddComponent<Camera>();
    effect = g->AddComponent<CountingEffect>();
  });
  // Loading the scene may already have run frames, so counts are compared with this baseline.
  int before = effect->frames;
  RunFrames(3);
  EXPECT_EQ(effect->frames - before, 3);
  EXPECT_EQ(effect->width, camera->pixelWidth());
  camera->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(effect->frames - before, 3);
  // Enabled again first, so that only the inactive object can be what stops the effect.
  camera->SetEnabled(true);
  camera->gameObject()->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(effect->frames - before, 3);
}
