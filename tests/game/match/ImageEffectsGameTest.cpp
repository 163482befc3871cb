/*
 * Checks camera effects by what they leave behind: material values and keywords, the recorded
 * blits and the count of temporary render textures. Tests of MobilePostProcessing get a camera
 * from Effect, set fields, run a frame so that the component starts, then render a 1920x1080 frame
 * with ImageEffects::RenderChain and read the records. The other tests cover copying a map's look
 * to the gameplay camera, a separate bloom component, the minimap camera and the toggle for a
 * gun's effect. A render has to release its temporaries, or liveTemporaryCount stays above 0.
 */
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Graphics.h"
#include "engine/presentation/ImageEffects.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/RenderTexture.h"
#include "engine/presentation/Shader.h"
#include "engine/presentation/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "match/BloomEffect.h"
#include "match/GameManager.h"
#include "match/MiniMapCameraController.h"
#include "match/MobilePostProcessing.h"
#include "match/ValuesForMobilePostProcessingGetter.h"
#include "match/ValuesForPostProcessingSetter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MapEffects : public testing_support::EngineFixture {
 protected:
  // Loads a new map scene and, as a side effect, stores the camera that BlurSizes and the render
  // calls use, so it has to be called before them.
  MobilePostProcessing* Effect() {
    LoadScene("map", [](Scene&) {});
    camera = GameObject::Create("Camera");
    camera->AddComponent<Camera>();
    auto* effect = camera->AddComponent<MobilePostProcessing>();
    effect->material = Material::Create("MobilePostProcessing");
    return effect;
  }
  // The sizes of the blur passes (pass 0) of one rendered frame.
  std::vector<std::pair<int, int>> BlurSizes() {
    // Without this the blits of earlier frames would be counted with those of this one.
    Graphics::ClearRecords();
    ImageEffects::RenderChain(*camera, 1920, 1080);
    std::vector<std::pair<int, int>> sizes;
    for (const auto& b : Graphics::blits())
      if (b.pass == 0) sizes.push_back({b.destinationWidth, b.destinationHeight});
    return sizes;
  }
  // Null until Effect runs; tests that build their own scene must use their own camera pointer.
  GameObject* camera = nullptr;
};

TEST_F(MapEffects, BloomSpreadPassesAndThreshold) {
  // The expected passes equal four times the diffuse value, rounded up: 0.25 gives 1, 0.6 gives
  // 2.4 and so 3, and 1 gives 4.
  struct Case {
    float diffuse;
    int passes;
    float value;
  } cases[] = {{0.25f, 1, 1.f}, {0.6f, 3, 0.7f}, {1.f, 4, 1.f}};
  for (const auto& c : cases) {
    EXPECT_EQ(MobilePostProcessing::PassesFor(c.diffuse), c.passes);
    EXPECT_NEAR(MobilePostProcessing::SpreadFor(c.diffuse), c.value, 1e-5f);
  }
  MobilePostProcessing* effect = Effect();
  effect->Bloom = true;
  effect->BloomThreshold = 0.8f;
  effect->BloomSoftness = 0.5f;
  effect->BloomAmount = 2.f;
  effect->BloomColor = {0.5f, 0.25f, 1.f, 1.f};
  RunFrames(1);
  ImageEffects::RenderChain(*camera, 1920, 1080);
  // Threshold 0.8 times softness 0.5 gives a knee of 0.4. The four parts are then the threshold,
  // threshold - knee = 0.4, 2 * knee = 0.8 and 1 / (4 * knee + 0.00001) = 1 / 1.60001, where the
  // small term keeps a knee of 0 from dividing by zero.
  const glm::vec4 data = effect->material->GetVector("_BloomData");
  EXPECT_NEAR(data.x, 0.8f, 1e-6f);
  EXPECT_NEAR(data.y, 0.4f, 1e-6f);
  EXPECT_NEAR(data.z, 0.8f, 1e-6f);
  EXPECT_NEAR(data.w, 1.f / 1.60001f, 1e-6f);
  // BloomAmount 2 multiplies all four channels, alpha included.
  EXPECT_EQ(effect->material->GetVector("_BloomColor"), glm::vec4(1.f, 0.5f, 2.f, 2.f));
  EXPECT_TRUE(effect->material->IsKeywordEnabled("BLOOM"));
  EXPECT_FALSE(effect->material->IsKeywordEnabled("BLUR"));
  EXPECT_EQ(Graphics::blits().back().pass, 1);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

TEST_F(MapEffects, BlurPassSizesAndNoTemporaryLeft) {
  MobilePostProcessing* effect = Effect();
  effect->Blur = true;
  RunFrames(1);
  using Sizes = std::vector<std::pair<int, int>>;
  // A larger amount goes down to smaller images before coming back up: at 1 the widths are 480,
  // 240, 120, 240, 480. Integer halving turns a height of 135 into 67. At 1.25 no blur pass is
  // expected.
  struct Case {
    float amount;
    Sizes sizes;
  } cases[] = {{0.25f, {{960, 540}}},
               {0.5f, {{480, 270}, {960, 540}}},
               {0.75f, {{480, 270}, {240, 135}, {480, 270}}},
               {1.f, {{480, 270}, {240, 135}, {120, 67}, {240, 135}, {480, 270}}},
               {1.25f, {}}};
  for (const auto& c : cases) {
    effect->BlurAmount = c.amount;
    EXPECT_EQ(BlurSizes(), c.sizes) << c.amount;
    EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0) << c.amount;
    // This holds for 1.25 as well: the keyword follows the Blur switch and not the number of
    // passes.
    EXPECT_TRUE(effect->material->IsKeywordEnabled("BLUR"));
  }
  effect->Blur = false;
  EXPECT_TRUE(BlurSizes().empty());
  EXPECT_FALSE(effect->material->IsKeywordEnabled("BLUR"));
}

TEST_F(MapEffects, LookupStripBecomesAVolumeOnlyWhenItChanges) {
  MobilePostProcessing* effect = Effect();
  auto strip = Texture2D::Create(256, 16);
  // The strip is sixteen 16x16 tiles side by side. Red rises with x across all of them and green
  // with y, so a pixel taken from a wrong tile or row shows up.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) strip->SetPixel(x, y, Color(x / 255.f, y / 15.f, 0.f, 1.f));
  effect->SourceLut = strip;
  effect->LUT = true;
  effect->LutAmount = 0.7f;
  RunFrames(1);
  auto volume = effect->converted3D;
  ASSERT_TRUE(volume);
  for (auto [x, y, z] : {std::tuple{0, 0, 0}, std::tuple{3, 5, 7}, std::tuple{15, 15, 15}}) {
    // z picks the tile and the rows are flipped: volume pixel (3, 5, 7) comes from x = 16 * 7 + 3
    // = 115 and y = 15 - 5 = 10 in the strip.
    const Color expected = strip->GetPixel(16 * z + x, 15 - y);
    const Color got = volume->GetPixel(x, y, z);
    EXPECT_EQ(got.r, expected.r);
    EXPECT_EQ(got.g, expected.g);
  }
  RunFrames(3);
  EXPECT_EQ(effect->converted3D, volume);  // not rebuilt while the strip stays
  ImageEffects::RenderChain(*camera, 1920, 1080);
  EXPECT_TRUE(effect->material->IsKeywordEnabled("LUT"));
  EXPECT_EQ(effect->material->GetFloat("_LutAmount"), 0.7f);
  EXPECT_EQ(effect->material->GetTexture("_LutTex"), volume);

  // The LUT switch stays true, so the unusable strip alone has to drop the old volume and turn the
  // keyword off.
  effect->SourceLut = Texture2D::Create(128, 16);  // not a lookup strip
  RunFrames(1);
  EXPECT_FALSE(effect->converted3D);
  ImageEffects::RenderChain(*camera, 1920, 1080);
  EXPECT_FALSE(effect->material->IsKeywordEnabled("LUT"));
}

TEST_F(MapEffects, FiltersAndVignette) {
  MobilePostProcessing* effect = Effect();
  effect->ImageFiltering = true;
  effect->Contrast = 0.2f;
  effect->Brightness = 0.4f;
  effect->Exposure = 1.f;
  effect->Gamma = 0.5f;
  effect->Sharpness = 0.5f;
  effect->Vignette = true;
  effect->VignetteAmount = 0.3f;
  effect->VignetteSoftness = 0.2f;
  RunFrames(1);
  ImageEffects::RenderChain(*camera, 1920, 1080);
  Material& m = *effect->material;
  EXPECT_EQ(m.GetVector("_Color"), glm::vec4(1.5f));
  // Contrast is passed on as an offset from 1, so 0.2 becomes 1.2.
  EXPECT_NEAR(m.GetFloat("_Contrast"), 1.2f, 1e-6f);
  EXPECT_NEAR(m.GetFloat("_Brightness"), 0.f, 1e-6f);
  EXPECT_TRUE(m.IsKeywordEnabled("SHARPEN"));
  EXPECT_NEAR(m.GetFloat("_CentralFactor"), 2.6f, 1e-6f);
  // The amount is 1 - 0.3 = 0.7, and the softness is 0.2 below that, 0.5.
  EXPECT_NEAR(m.GetFloat("_VignetteAmount"), 0.7f, 1e-6f);
  EXPECT_NEAR(m.GetFloat("_VignetteSoftness"), 0.5f, 1e-6f);
  effect->Vignette = false;
  ImageEffects::RenderChain(*camera, 1920, 1080);
  // A material keeps its values between frames, so switching the vignette off has to write new
  // ones; otherwise 0.7 and 0.5 would stay in force.
  EXPECT_EQ(m.GetFloat("_VignetteAmount"), 1.f);
  EXPECT_NEAR(m.GetFloat("_VignetteSoftness"), 0.999f, 1e-6f);
}

TEST_F(MapEffects, GameplayCameraCopiesTheMapsLook) {
  // No frame is run after this load, so the copying has to happen while the scene starts up.
  LoadScene("map", [](Scene&) {
    GameObject* reference = GameObject::Create("ReferenceCamera");
    auto* getter = reference->AddComponent<ValuesForMobilePostProcessingGetter>();
    getter->ThisCamera = reference->AddComponent<Camera>();
    auto* look = reference->AddComponent<MobilePostProcessing>();
    look->Vignette = true;
    look->VignetteAmount = 0.4f;
    look->material = Material::Create("Look");
    getter->ScenePostProcessing = look;
    GameObject* gameplay = GameObject::Create("GameplayCamera");
    gameplay->AddComponent<Camera>();
    gameplay->AddComponent<MobilePostProcessing>();
    gameplay->AddComponent<ValuesForPostProcessingSetter>();
  });
  auto* getter = ValuesForMobilePostProcessingGetter::GetInstance();
  // The reference camera serves only as a source of values: it and its effect are switched off.
  // The gameplay effect stays on, so the enabled state must not be copied with the rest.
  EXPECT_FALSE(getter->ThisCamera->enabled());
  EXPECT_FALSE(getter->ScenePostProcessing->enabled());
  auto* own = GameObject::Find("GameplayCamera")->GetComponent<MobilePostProcessing>();
  EXPECT_TRUE(own->enabled());
  EXPECT_TRUE(own->Vignette);
  EXPECT_EQ(own->VignetteAmount, 0.4f);
  // Both effects share one material object, so a value written through one is seen by the other.
  EXPECT_EQ(own->material, getter->ScenePostProcessing->material);
}

TEST_F(MapEffects, ProgressiveBloomCapsIterationsAtItsSlots) {
  LoadScene("map", [](Scene&) {});
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  auto* bloom = cam->AddComponent<BloomEffect>();
  bloom->bloomShader = Shader::Find("Bloom");
  // Far more halvings than 1080 rows allow, so the number of passes seen comes from the effect's
  // own stop.
  bloom->iterations = 100;
  bloom->threshold = 0.8f;
  Graphics::ClearRecords();
  ImageEffects::RenderChain(*cam, 1920, 1080);
  int down = 0, up = 0;
  for (const auto& b : Graphics::blits()) {
    // A true comparison adds 1, so each sum counts the blits of one pass.
    down += b.pass == BloomEffect::BoxDownPass;
    up += b.pass == BloomEffect::BoxUpPass;
  }
  EXPECT_EQ(down, 8);  // 540 halves to 270 ... 2 (9 images), then height 1 stops it
  EXPECT_EQ(up, 8);
  EXPECT_EQ(Graphics::blits().back().pass, BloomEffect::ApplyBloomPass);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
  // The knee of 0.4 is half the threshold of 0.8, and the small term again avoids a division by
  // zero.
  EXPECT_NEAR(bloom->bloom->GetVector("_Filter").w, 0.25f / (0.4f + 0.00001f), 1e-6f);

  bloom->iterations = 3;
  bloom->debug = true;
  Graphics::ClearRecords();
  ImageEffects::RenderChain(*cam, 1920, 1080);
  // Debug mode changes which pass comes last, and the temporaries must be released on this path
  // too.
  EXPECT_EQ(Graphics::blits().back().pass, BloomEffect::DebugBloomPass);
  EXPECT_EQ(RenderTexture::liveTemporaryCount(), 0);
}

TEST_F(MapEffects, MiniMapAboveThePlayerLookingDown) {
  LoadScene("map", [](Scene&) {});
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetPosition({12.f, 3.f, -7.f});
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetEulerAngles({0.f, 135.f, 0.f});
  GameObject* mini = GameObject::Create("MiniMap");
  mini->transform()->SetPosition({0.f, 50.f, 0.f});
  mini->AddComponent<Camera>();
  auto* controller = mini->AddComponent<MiniMapCameraController>();
  controller->PlayersTransform = player->transform();
  controller->MainCameraHolderTransform = holder->transform();
  controller->RenderImage = GameObject::Create("MiniMapImage")->AddComponent<RawImage>();
  RunFrames(1);
  // x and z follow the player, while the height of 50 is the camera's own and not the player's 3.
  EXPECT_EQ(mini->transform()->position(), glm::vec3(12.f, 50.f, -7.f));
  const glm::vec3 euler = mini->transform()->eulerAngles();
  EXPECT_NEAR(euler.x, 90.f, 1e-3f);
  // When looking straight down, yaw and roll turn about the same axis, so only their difference is
  // defined. Adding 720 keeps the argument of fmod from going negative: y = 0 with z = 225 gives
  // 495 and so 135, the heading of the holder.
  EXPECT_NEAR(std::fmod(euler.y - euler.z + 720.f, 360.f), 135.f, 1e-2f);
}

}  // namespace

namespace {

TEST_F(MapEffects, GunEffectToggledFromTheGameManager) {
  LoadScene("map", [](Scene&) {});
  GameObject* holder = GameObject::Create("GameManager");
  holder->SetActive(false);  // only the helper is wanted, not the match start-up
  auto* game = holder->AddComponent<GameManager>();
  game->EnableOrDisablePostProcessing();  // no gun: nothing to toggle
  GameObject* gun = GameObject::Create("Gun");
  // The effect sits on a child of the gun, so the toggle has to look below CurrentWeaponGameObject
  // and not only on it.
  GameObject* sight = GameObject::Create("SightCamera", gun->transform());
  auto* effect = sight->AddComponent<MobilePostProcessing>();
  game->CurrentWeaponGameObject = gun;
  game->EnableOrDisablePostProcessing();
  EXPECT_FALSE(effect->enabled());
  game->EnableOrDisablePostProcessing();
  EXPECT_TRUE(effect->enabled());
}

}  // namespace
