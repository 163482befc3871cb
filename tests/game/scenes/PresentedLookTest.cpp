#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "combat/LaserFromGun.h"
#include "combat/Weapon.h"
#include "combat/WeaponSkinApplierTorvik.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "match/GameManager.h"
#include "match/Lightning.h"
#include "match/LightningValueController.h"
#include "match/PostProcessingEffect.h"
#include "match/RainAndSnowDoorsCloser.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/WeatherPrefab.h"
#include "support/PresentedFight.h"
#include "support/RoadFixture.h"

namespace {

using testing_support::PresentedFight;
using Skins = WeaponSkinApplierTorvik;

class PresentedLook : public testing_support::RoadFixture {
 protected:
  static engine::GameObject* GunInHand() {
    auto* weapons = WeaponSwitch::GetInstance();
    return weapons ? weapons->GetCurrentWeaponObject() : nullptr;
  }
  static std::string BodySkin(engine::GameObject& gun) {
    auto* skins = gun.GetComponent<Skins>();
    return skins && skins->ThisGunsMeshRenderer && skins->ThisGunsMeshRenderer->sharedMaterial()
               ? skins->ThisGunsMeshRenderer->sharedMaterial()->name
               : "";
  }
};

// The skin a gun wears from what the arsenal stored: the choice, when it is unlocked.
TEST_F(PresentedLook, AGunWearsTheStoredSkinOnlyWhenItIsUnlocked) {
  struct Case {
    Skins::GunType gun;
    std::string_view worn, unlocked1, unlocked2;
    int stored, flag1, flag2, expected;
  };
  const Case cases[] = {
      {Skins::GunType::Scar, Constants::_currentScarSkin, Constants::IsScarSkin1Unlocked,
       Constants::IsScarSkin2Unlocked, 2, 0, 1, 2},
      {Skins::GunType::Scar, Constants::_currentScarSkin, Constants::IsScarSkin1Unlocked,
       Constants::IsScarSkin2Unlocked, 1, 0, 1, 0},
      {Skins::GunType::AR15, Constants::_currentaAr15skin, Constants::IsAr15Skin1Unlocked,
       Constants::IsAr15Skin2Unlocked, 1, 1, 0, 1},
      {Skins::GunType::AR15, Constants::_currentaAr15skin, Constants::IsAr15Skin1Unlocked,
       Constants::IsAr15Skin2Unlocked, 7, 1, 1, 0},
      {Skins::GunType::Sniper, Constants::_currentSniperSkin, Constants::IsSniperSkin1Unlocked,
       Constants::IsSniperSkin2Unlocked, 2, 1, 0, 0},
      {Skins::GunType::Sniper, Constants::_currentSniperSkin, Constants::IsSniperSkin1Unlocked,
       Constants::IsSniperSkin2Unlocked, -1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    engine::Prefs::SetInt(c.worn, c.stored);
    engine::Prefs::SetInt(c.unlocked1, c.flag1);
    engine::Prefs::SetInt(c.unlocked2, c.flag2);
    EXPECT_EQ(Skins::WornSkin(c.gun), c.expected) << c.worn << " " << c.stored;
  }
}

// The rain-or-snow scenes' doors carry their map.
TEST_F(PresentedLook, TheWeatherDoorsAreMarkedWithTheirMap) {
  using Map = RainAndSnowDoorsCloser::ThisMap;
  const std::pair<std::string_view, Map> maps[] = {{Constants::IndustrialMap, Map::Industrial},
                                                   {Constants::DirtMap, Map::Dirt},
                                                   {Constants::WinterMap, Map::Winter}};
  for (const auto& [map, type] : maps) {
    engine::GameObject* doors = engine::Instantiate(WeatherPrefab::Doors(map));
    ASSERT_TRUE(doors->GetComponent<RainAndSnowDoorsCloser>());
    EXPECT_EQ(doors->GetComponent<RainAndSnowDoorsCloser>()->ThisMapType, type) << map;
  }
}

// The seeded rain fight: the gun in hand wears the player's skin and draws its laser, the rain
// carries its lightning, the scene its doors, and a thunder flashes the rain on the lens before
// it is heard.
TEST_F(PresentedLook, TheRainFightShowsSkinLaserLightningAndTheThunderFlash) {
  engine::Prefs::SetInt(Constants::_currentScarSkin, 2);
  engine::Prefs::SetInt(Constants::IsScarSkin2Unlocked, 1);
  engine::Prefs::SetInt(Constants::_currentaAr15skin, 2);
  engine::Prefs::SetInt(Constants::_currentSniperSkin, 1);
  engine::Prefs::SetInt(Constants::IsSniperSkin1Unlocked, 1);
  ASSERT_TRUE(PresentedFight::Begin(7));

  // The match starts with the sniper family's gun in hand, in the sniper skin worn.
  engine::GameObject* sniper = GunInHand();
  ASSERT_TRUE(sniper);
  const std::string sniperName = sniper->GetComponent<Ostrel::Weapon>()->weaponSetting->weaponName;
  auto* sniperSkins = sniper->GetComponent<Skins>();
  ASSERT_TRUE(sniperSkins) << sniperName;
  EXPECT_EQ(sniperSkins->ThisGunType, Skins::GunType::Sniper);
  EXPECT_EQ(BodySkin(*sniper), sniperName + "Skin1");
  EXPECT_EQ(sniperSkins->MagazineMeshRenderer->sharedMaterial()->name,
            sniperName + "MagazineSkin1");

  // Its laser: from the muzzle to -50 times the gun's forward, taken as a position.
  auto* laser = sniper->GetComponentInChildren<LaserFromGun>();
  ASSERT_TRUE(laser && laser->laserLine);
  PresentedFight::Step();
  EXPECT_TRUE(laser->laserLine->enabled());
  EXPECT_NEAR(glm::distance(laser->laserLine->GetPosition(0), laser->laserOrigin->position()), 0.f,
              1e-4f);
  EXPECT_NEAR(
      glm::distance(laser->laserLine->GetPosition(1), -50.f * laser->transform()->forward()), 0.f,
      1e-3f);
  EXPECT_EQ(laser->laserOrigin->gameObject()->name(), "Muzzle");

  // The rifle, once in hand, wears its family's skin: the chosen one when unlocked (the Scar's
  // second), else the first (the AR15's second is locked).
  ASSERT_TRUE(engine::UiDriver::Press("RifleButton"));
  auto rifleInHand = [] {
    engine::GameObject* g = GunInHand();
    return g && g->activeInHierarchy() && g->GetComponent<Skins>() &&
           g->GetComponent<Skins>()->ThisGunType != Skins::GunType::Sniper;
  };
  for (int i = 0; i < 40 && !rifleInHand(); ++i) PresentedFight::Step();
  ASSERT_TRUE(rifleInHand());
  PresentedFight::Step();
  engine::GameObject* rifle = GunInHand();
  const std::string rifleName = rifle->GetComponent<Ostrel::Weapon>()->weaponSetting->weaponName;
  const bool scar = rifle->GetComponent<Skins>()->ThisGunType == Skins::GunType::Scar;
  EXPECT_EQ(BodySkin(*rifle), rifleName + (scar ? "Skin2" : "Skin0"));

  // The rain's lightning, at rest on the rain's material.
  auto* weather = RainAndSnowModeManagerGameStarter::GetInstance();
  ASSERT_TRUE(weather && weather->RainModeObjects && weather->RainModeObjects->activeSelf());
  auto* lightning = weather->RainModeObjects->GetComponentInChildren<LightningValueController>();
  ASSERT_TRUE(lightning && lightning->gameObject()->activeInHierarchy());
  EXPECT_TRUE(lightning->GetComponent<Lightning>());
  EXPECT_FLOAT_EQ(lightning->RainMaterial->GetFloat("_LightningIntensity"), 1.f);
  EXPECT_EQ(lightning->RainMaterial->GetColor("_Color"), engine::Color::white());
  // The scene's doors, marked with the dirt map.
  auto* doors = engine::FindObjectOfType<RainAndSnowDoorsCloser>();
  ASSERT_TRUE(doors);
  EXPECT_EQ(doors->ThisMapType, RainAndSnowDoorsCloser::ThisMap::Dirt);
  EXPECT_EQ(doors->transform()->parent()->gameObject()->name(), "WeatherEffects");

  // The thunder flashes the rain on the lens through the main camera's animator.
  engine::Camera* eye = engine::Camera::main();
  ASSERT_TRUE(eye);
  auto* flashes = eye->GetComponent<engine::Animator>();
  auto* lens = eye->GetComponent<PostProcessingEffect>();
  ASSERT_TRUE(flashes && lens && lens->enabled() && lens->RainMaterial);
  EXPECT_EQ(lens->RainMaterial, UIManagerGameplay::GetInstance()->RainDropMaterial);
  auto flashing = [flashes] {
    const engine::AnimatorStateInfo s = flashes->GetCurrentAnimatorStateInfo(0);
    return s.IsName("ThunderInCamera") || s.IsName("ThunderInCamera2");
  };
  // From a flash's first frame on, whatever the view showed before.
  bool was = flashing(), onset = false;
  for (int frame = 0; frame < static_cast<int>(50.f / PresentedFight::kDt) && !onset; ++frame) {
    PresentedFight::Step();
    onset = flashing() && !was;
    was = flashing();
  }
  ASSERT_TRUE(onset);
  const int thunders = engine::AudioLog::CountOf("thunder");
  const bool first = flashes->GetCurrentAnimatorStateInfo(0).IsName("ThunderInCamera");
  EXPECT_FLOAT_EQ(lens->RainMaterial->GetFloat("_LightningIntensity"), first ? 3.f : 2.2f);
  EXPECT_EQ(engine::AudioLog::CountOf("thunder"), thunders);
  // The flash ends, the lens goes dark again, and the thunder is heard 0.8 s after the flash.
  for (int i = 0; i < static_cast<int>(0.8f / PresentedFight::kDt) - 1; ++i) PresentedFight::Step();
  EXPECT_FALSE(flashing());
  EXPECT_FLOAT_EQ(lens->RainMaterial->GetFloat("_LightningIntensity"), 1.f);
  EXPECT_EQ(engine::AudioLog::CountOf("thunder"), thunders);
  PresentedFight::Step();
  PresentedFight::Step();
  EXPECT_EQ(engine::AudioLog::CountOf("thunder"), thunders + 1);
}

}  // namespace
