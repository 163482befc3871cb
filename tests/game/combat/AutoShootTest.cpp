/*
 * Checks how the view ray drives the crosshair, the snap and automatic fire against one opponent
 * with an enlarged trigger zone. Tests turn the camera holder, run a frame so the manager casts
 * its ray, then read the cursor colour and the static snapping flag. The shot test is separate
 * from that ray and looks further, for cover inside the zone. Mode and snapping live in statics
 * and stored preferences, so the level has to be chosen before the scene is built.
 */
#include <cmath>
#include <string>

#include "combat/AutoShootManager.h"
#include "combat/JoyStickTouchManager.h"
#include "core/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};

// The user's view at the origin looking along +z, an opponent 20 m ahead whose body snap zone
// is a 3 m box around its 1 m body.
class AutoShoot : public testing_support::SoldierArena {
 protected:
  // Fills the opponent's snap fields before switching it off and on, so that what it starts on
  // being enabled uses them. Equal minimum and maximum sizes hold the zone at 3 m whatever the
  // distance. The cursor is white before the first frame, since that is the colour the manager
  // must return to.
  void Build() {
    BuildMatch();
    GameObject* holder = GameObject::Create("CameraHolder");
    GameObject* eye = GameObject::Create("MainCamera", holder->transform());
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    cameraHolder = holder->transform();
    GameObject::Create("Touch")->AddComponent<JoyStickTouchManager>()->CameraHolder = cameraHolder;
    foe = AddBot("Foe", std::string(Constants::OpponentsTeam), {0.f, 0.f, 20.f});
    zone = Box(foe->transform(), "BodySnap", {0.f, 0.f, 0.f}, glm::vec3(3.f),
               Constants::OpponentsBodyForSnap, Constants::SnapLayer);
    zone->SetIsTrigger(true);
    foe->BodySnapCollider = zone;
    foe->MinSnapBodyColliderScale = foe->MaxSnapBodyColliderScale = glm::vec3(3.f);
    foe->MaxCollisionScaleDistance = 100.f;
    foe->gameObject()->SetActive(false);
    foe->gameObject()->SetActive(true);
    GameObject* hud = GameObject::Create("Snap");
    cursor = GameObject::Create("Cursor", hud->transform())->AddComponent<Image>();
    cursor->color = kWhite;
    snap = hud->AddComponent<AutoShootManager>();
    snap->Cursor = cursor;
    snap->AutoShootBorder =
        GameObject::Create("AutoBorder", hud->transform())->AddComponent<Image>();
    snap->ManualShootBorder =
        GameObject::Create("ManualBorder", hud->transform())->AddComponent<Image>();
    snap->AutoShootToogle = GameObject::Create("Toggle", hud->transform())->AddComponent<Toggle>();
    RunFrames(1);
    AutoShootManager::ToShoot = true;
  }
  // The position is local to the parent, so with a null parent it is a world position. The size
  // goes on the collider and leaves the transform's scale alone.
  BoxCollider* Box(Transform* parent, const std::string& name, glm::vec3 pos, glm::vec3 size,
                   std::string_view tag, int layer = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(pos);
    g->SetTag(std::string(tag));
    g->SetLayer(layer);
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // Sets the rotation outright instead of adding to it. Angles are in degrees: yaw 90 faces +x and
  // a negative pitch looks up.
  void Look(float yaw, float pitch = 0.f) {
    cameraHolder->SetRotation(Quaternion::Euler(pitch, yaw, 0.f));
  }

  Transform* cameraHolder = nullptr;
  MonsterController* foe = nullptr;
  BoxCollider* zone = nullptr;
  Image* cursor = nullptr;
  AutoShootManager* snap = nullptr;
};

}  // namespace

TEST_F(AutoShoot, SnapZonesGrowWithDistanceEveryThreeTenthsOfASecond) {
  BuildMatch();
  MonsterController* bot = AddBot("Foe", std::string(Constants::OpponentsTeam));
  GameObject* head = GameObject::Create("HeadSnap", bot->transform());
  GameObject* body = GameObject::Create("BodySnap", bot->transform());
  bot->HeadSnapCollider = head->AddComponent<BoxCollider>();
  bot->BodySnapCollider = body->AddComponent<BoxCollider>();
  bot->MinSnapHeadColliderScale = glm::vec3(1.f);
  bot->MaxSnapHeadColliderScale = glm::vec3(3.f);
  bot->MinSnapBodyColliderScale = {1.f, 2.f, 1.f};
  bot->MaxSnapBodyColliderScale = {3.f, 6.f, 3.f};
  bot->MaxCollisionScaleDistance = 100.f;
  bot->gameObject()->SetActive(false);
  bot->gameObject()->SetActive(true);
  // Size runs linearly from minimum to maximum over 100 m and is then capped: 25 m gives 1 + 2 *
  // 0.25 = 1.5, and 250 m stays at 3. Ending on 25 after 250 shows that zones shrink again too.
  struct Case {
    float distance, head;
  } cases[] = {{0.f, 1.f}, {50.f, 2.f}, {100.f, 3.f}, {250.f, 3.f}, {25.f, 1.5f}};
  for (const Case& c : cases) {
    bot->transform()->SetPosition({0.f, 0.f, c.distance});
    // Just over the 0.3 s interval, so at least one resize falls after each move.
    RunSeconds(0.32f);
    EXPECT_NEAR(bot->HeadSnapCollider->size().x, c.head, 1e-4f) << c.distance;
    EXPECT_NEAR(bot->BodySnapCollider->size().y, 2.f * c.head, 1e-4f) << c.distance;
  }
  // Disabled, the opponent's zones stay as they were.
  bot->gameObject()->SetActive(false);
  // At distance 0 a running resize would bring the head zone down to 1, so the 1.5 left from the
  // last case shows that it stopped.
  bot->transform()->SetPosition({0.f, 0.f, 0.f});
  RunSeconds(0.4f);
  EXPECT_NEAR(bot->HeadSnapCollider->size().x, 1.5f, 1e-4f);
}

TEST_F(AutoShoot, CrosshairAndShotFollowWhatTheViewRestsOn) {
  Build();
  RunFrames(1);
  EXPECT_EQ(cursor->color, kRed);
  EXPECT_TRUE(AutoShootManager::IsSnapping);
  EXPECT_TRUE(snap->TestEnemyRaycastAndShoot(zone->transform()));

  // Off the body's line but still on the enlarged zone.
  Look(3.f);
  // At the zone's front face, 18.5 m away, 3 degrees is about 0.97 m sideways: past the body's
  // half width of 0.5 but within the zone's 1.5.
  RunFrames(1);
  EXPECT_TRUE(AutoShootManager::IsSnapping);

  // The view on a wall: the start colour again.
  Look(90.f);
  Box(nullptr, "Wall", {20.f, 0.f, 0.f}, {1.f, 5.f, 5.f}, Constants::Concrete);
  RunFrames(1);
  EXPECT_EQ(cursor->color, kWhite);
  EXPECT_FALSE(AutoShootManager::IsSnapping);

  // Into the sky: nothing changes.
  Look(0.f);
  // Snapped and red again first, so that the look at the sky has a state to preserve.
  RunFrames(1);
  ASSERT_TRUE(AutoShootManager::IsSnapping);
  Look(0.f, -80.f);
  RunFrames(1);
  EXPECT_EQ(cursor->color, kRed);
  EXPECT_TRUE(AutoShootManager::IsSnapping);

  // With grenades in hand nothing changes either.
  GameManager::GetInstance()->_currentWeapon = "Grenade";
  Look(90.f);
  // The wall from before is in view and would turn the cursor white if the ray were still acted
  // on.
  RunFrames(1);
  EXPECT_EQ(cursor->color, kRed);
  EXPECT_TRUE(AutoShootManager::IsSnapping);
}

TEST_F(AutoShoot, AWallOrATeamMateInsideTheZoneStopsTheShot) {
  Build();
  for (std::string_view tag : {Constants::Concrete, Constants::PlayersTag}) {
    // The box spans z 18.9 to 19.1, behind the zone's front at 18.5 and before the body's at 19.5.
    // The view ray therefore meets the zone first and snaps, while the shot test must go on and
    // find the obstacle.
    BoxCollider* between = Box(nullptr, "Between", {0.f, 0.f, 19.f}, {2.f, 2.f, 0.2f}, tag);
    RunFrames(1);
    EXPECT_EQ(cursor->color, kRed) << tag;
    EXPECT_TRUE(AutoShootManager::IsSnapping) << tag;
    EXPECT_FALSE(snap->TestEnemyRaycastAndShoot(zone->transform())) << tag;
    Destroy(between->gameObject());
    RunFrames(1);
  }
  EXPECT_TRUE(snap->TestEnemyRaycastAndShoot(zone->transform()));
}

TEST_F(AutoShoot, TheSnapTurnsTheViewOntoTheZoneCentre) {
  Build();
  Look(3.f, 2.f);
  RunFrames(1);
  ASSERT_TRUE(AutoShootManager::IsSnapping);
  // The view starts 3 degrees aside and 2 degrees down, still on the zone, and one call must
  // centre it to within 0.01 degrees.
  snap->CheckSnapBeforeShoot();
  Transform* eye = Camera::main()->transform();
  glm::vec3 toZone = glm::normalize(zone->transform()->position() - eye->position());
  EXPECT_LT(Vector3::Angle(eye->forward(), toZone), 0.01f);
}

TEST_F(AutoShoot, ADragWhileSnappedReleasesTheSnapForAFrame) {
  Build();
  RunFrames(1);
  ASSERT_TRUE(AutoShootManager::IsSnapping);
  // The drag clears both flags, but they return separately: the snapping flag on the next frame,
  // as the ray still rests on the zone, and ToSnap by about half a second later.
  snap->ScreenMoveStarted();
  EXPECT_FALSE(AutoShootManager::IsSnapping);
  EXPECT_FALSE(snap->ToSnap);
  RunFrames(1);
  EXPECT_TRUE(AutoShootManager::IsSnapping);
  RunSeconds(0.52f);
  EXPECT_TRUE(snap->ToSnap);
}

TEST_F(AutoShoot, AShotAfterTheOpponentDiedLeavesTheViewStill) {
  Build();
  RunFrames(1);
  ASSERT_TRUE(AutoShootManager::IsSnapping);
  // One health point makes the single hit of 5 fatal.
  foe->MainHealth = 1;
  foe->PlayerShut(5, user->gameObject());
  ASSERT_TRUE(foe->IsDead());
  Look(0.f, -80.f);  // the sky: the last hit is still the dead opponent's zone
  RunFrames(1);
  ASSERT_TRUE(AutoShootManager::IsSnapping);
  glm::quat before = cameraHolder->rotation();
  // Snapping is still on and the zone is still the last hit, so only the opponent's death can keep
  // this call from turning the view.
  snap->CheckSnapBeforeShoot();
  EXPECT_LT(Quaternion::Angle(before, cameraHolder->rotation()), 1e-3f);
}

TEST_F(AutoShoot, TheLevelDecidesTheModeWhateverWasStored) {
  // Each stored value contradicts the mode its level demands, so reading the preference would fail
  // the case. The safeguard level still snaps without automatic fire, while the sniper level does
  // neither.
  struct Case {
    std::string_view mode, level;
    int stored;
    bool autoShoot, snapping;
  } cases[] = {
      {Constants::GameMode4vs4, "", 0, true, true},
      {Constants::GameModeCampaign, "normalMode", 0, true, true},
      {Constants::GameModeCampaign, "safeguardMode", 1, false, true},
      {Constants::GameModeCampaign, "SniperMode", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level));
    // Gives each case a fresh fixture inside one test. Mode, level and preference must be set
    // after this reset and before Build, whose first frame applies them.
    TearDown();
    SetUp();
    GameModeManager::GameMode = std::string(c.mode);
    LevelDesigner::CurrentLevelType = std::string(c.level);
    Prefs::SetInt("isAutoSHootEnabled", c.stored);
    Build();
    EXPECT_EQ(AutoShootManager::AutoShootMode, c.autoShoot);
    EXPECT_EQ(SettingsMainMenu::AUTO_FIRE, c.autoShoot);
    EXPECT_EQ(snap->AutoShootToogle->isOn(), c.autoShoot);
    EXPECT_EQ(snap->ToSnap, c.autoShoot);
    EXPECT_EQ(snap->AutoShootBorder->gameObject()->activeSelf(), c.autoShoot);
    EXPECT_EQ(snap->ManualShootBorder->gameObject()->activeSelf(), !c.autoShoot);
    EXPECT_EQ(snap->SnapppingGameMode, c.snapping);
    // The level's choice applies to this match only and must not overwrite the stored preference.
    EXPECT_EQ(Prefs::GetInt("isAutoSHootEnabled", -1), c.stored);
  }
}

TEST_F(AutoShoot, TheModeButtonsStoreTheChoice) {
  Build();
  snap->AutoShootButtonPressed(false);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("isAutoSHootEnabled", -1), 0);
  EXPECT_FALSE(AutoShootManager::AutoShootMode);
  EXPECT_FALSE(snap->ToSnap);
  EXPECT_TRUE(SettingsMainMenu::AUTO_FIRE);  // off leaves it as it was
  snap->AutoShootButtonPressed(true);
  EXPECT_EQ(Prefs::GetInt("isAutoSHootEnabled", -1), 1);
  EXPECT_TRUE(snap->ToSnap);
}
