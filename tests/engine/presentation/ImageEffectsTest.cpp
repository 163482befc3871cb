/*
 * Runs chains of image effects over a camera and checks where each one reads and writes, which
 * blits are recorded, and whether temporary images go back to their pool. RenderChain calls the
 * enabled effects in the order they were added, feeding each one's destination to the next as its
 * source, with the last writing to the screen image. The effects note the serials they were given
 * so that a test can compare the links afterwards. Blit records and temporary counts are static
 * state shared by all effects.
 */
#include "engine/presentation/Graphics.h"
#include "engine/presentation/ImageEffects.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Blurs through a half-size temporary of its own, then composes into the destination.
class Blur : public Component {
 public:
  std::shared_ptr<Material> material = Material::Create("Blur");
  // When set, the half-size image is never given back, so each run leaves one live temporary.
  bool leak = false;
  // Serials are kept instead of pointers because the images between effects are released before a
  // test looks at them. 0 means the effect never ran.
  std::uint64_t seenSource = 0, seenDestination = 0;
  // Both images are used without a null check, so the chain must supply a real destination even
  // for the last effect.
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    seenSource = source->serial();
    seenDestination = destination->serial();
    RenderTexture* half = RenderTexture::GetTemporary(source->width() / 2, source->height() / 2);
    Graphics::Blit(source, half, material, 0);
    material->SetTexture("_BlurTex", half);
    // Set after the first blit and before the second, whose record must carry the keyword.
    material->EnableKeyword("BLUR");
    Graphics::Blit(source, destination, material, 1);
    if (!leak) RenderTexture::ReleaseTemporary(half);
  }
};

class Negative : public Component {
 public:
  std::uint64_t seenSource = 0, seenDestination = 0;
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    seenSource = source->serial();
    seenDestination = destination->serial();
    // With no material this is a plain copy, recorded with an empty material name.
    Graphics::Blit(source, destination);
  }
};

// Has no OnRenderImage of its own, so the chain must pass over it: RenderChain returns 2 although
// three components sit on the camera.
class NotAnEffect : public Component {
 public:
  void Update() override {}
};

class ImageEffectsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [this](Scene&) {
      camera = GameObject::Create("Main Camera");
      camera->AddComponent<NotAnEffect>();
      blur = camera->AddComponent<Blur>();
      negative = camera->AddComponent<Negative>();
    });
  }
  GameObject* camera = nullptr;
  Blur* blur = nullptr;
  Negative* negative = nullptr;
};

TEST_F(ImageEffectsTest, EachEffectWritesIntoTheNextAndTemporariesAreReleased) {
  EXPECT_EQ(ImageEffects::RenderChain(*camera, 1280, 720), 2);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
  // The camera image, the picture between the two effects, and the blur's own.
  EXPECT_EQ(RenderTexture::temporariesTaken(), 3);
  // Proves the link: what the blur wrote to is what the negative read from.
  EXPECT_EQ(blur->seenDestination, negative->seenSource);
  ASSERT_NE(ImageEffects::screen(), nullptr);
  EXPECT_EQ(negative->seenDestination, ImageEffects::screen()->serial());
  EXPECT_EQ(ImageEffects::screen()->width(), 1280);

  const auto& blits = Graphics::blits();
  ASSERT_EQ(blits.size(), 3u);
  EXPECT_EQ(blits[0].destinationWidth, 640);
  EXPECT_EQ(blits[0].pass, 0);
  EXPECT_EQ(blits[1].pass, 1);
  EXPECT_EQ(blits[1].keywords, std::vector<std::string>{"BLUR"});
  EXPECT_EQ(blits[2].material, "");
  // The released half-size picture lives on in the material that holds it.
  ASSERT_NE(blur->material->GetTexture("_BlurTex"), nullptr);
  EXPECT_EQ(blur->material->GetTexture("_BlurTex")->width(), 640);
}

TEST_F(ImageEffectsTest, ALeakingEffectIsVisibleInTheCount) {
  blur->leak = true;
  ImageEffects::RenderChain(*camera, 800, 600);
  ImageEffects::RenderChain(*camera, 800, 600);
  // One from each run; the chain's own images were released both times.
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 2);
  SimulateRestart();
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

TEST_F(ImageEffectsTest, DisabledEffectsAreSkippedAndNoEffectsMeansNoWork) {
  blur->SetEnabled(false);
  EXPECT_EQ(ImageEffects::RenderChain(*camera, 100, 100), 1);
  EXPECT_EQ(blur->seenSource, 0u);
  negative->SetEnabled(false);
  int before = RenderTexture::temporariesTaken();
  EXPECT_EQ(ImageEffects::RenderChain(*camera, 100, 100), 0);
  // With no effect to run, not even the camera image is taken.
  EXPECT_EQ(RenderTexture::temporariesTaken(), before);
  camera->SetActive(false);
  // The blur is enabled again so that the inactive object is the only reason for the 0.
  blur->SetEnabled(true);
  EXPECT_EQ(ImageEffects::RenderChain(*camera, 100, 100), 0);
}

TEST_F(ImageEffectsTest, ReleasingTwiceOrSomethingElseIsHarmless) {
  // Sizes below 1 are raised to 1.
  RenderTexture* t = RenderTexture::GetTemporary(0, -5);
  EXPECT_EQ(t->width(), 1);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 1);
  RenderTexture::ReleaseTemporary(t);
  RenderTexture::ReleaseTemporary(t);
  RenderTexture::ReleaseTemporary(nullptr);
  auto own = RenderTexture::Create(4, 4);
  // This image was made with Create, not taken from the pool, so releasing it must change no
  // count. Nor may the repeated and null releases above push the count below 0.
  RenderTexture::ReleaseTemporary(own.get());
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
  EXPECT_TRUE(Log::Contains("not a live temporary"));
}

TEST_F(ImageEffectsTest, AReleasedTemporaryIsHandedOutAgainForTheSameSize) {
  // A camera effect takes and gives back images every frame: the same buffers serve again.
  RenderTexture* first = RenderTexture::GetTemporary(64, 32, 24);
  RenderTexture::ReleaseTemporary(first);
  RenderTexture* again = RenderTexture::GetTemporary(64, 32, 24);
  EXPECT_EQ(again, first);
  // The first buffer is in use again, and this request also differs in its third argument, so it
  // must get another one.
  RenderTexture* other = RenderTexture::GetTemporary(64, 32, 0);
  EXPECT_NE(other, first);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 2);
  RenderTexture::ReleaseTemporary(again);
  RenderTexture::ReleaseTemporary(again);  // a second release of a reused one is still caught
  RenderTexture::ReleaseTemporary(other);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

}  // namespace
