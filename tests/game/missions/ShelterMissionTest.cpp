/*
 * Plays the shelter-burning mission on a flat test stage and checks its rules and timings. Build
 * makes the level record, match, HUD objects and tent spots, then switches on the shelter root and
 * fetches the mission manager and the burn view. The tests drive those directly: a guard's death
 * lights a circle, the circle opens the burn view, two burns bring a tent down, and the view
 * returns to the player. Time advances through RunFrames and RunSeconds at 0.02 s a frame, so many
 * checks come in pairs, just before and just after a moment. The flame-thrower gun is tested on
 * the same stage.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/FlameThrowerGun.h"
#include "combat/MonsterController.h"
#include "combat/PointerImageManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LoadingAnimatinManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/RainAndSnowFollowPlayer.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "missions/BurningTentController.h"
#include "missions/FireModeManager.h"
#include "missions/FireModePositionGuide.h"
#include "missions/FireModePositionManager.h"
#include "missions/FireModePositions.h"
#include "missions/FireModeShowThirdPerson.h"
#include "missions/ShowDistanceAndDirection.h"
#include "missions/ThirdPersonSoldierManager.h"
#include "scenes/ShelterMissionObjects.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using L = LevelDetailsForCampaign;

GameObject* Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(centre);
  g->AddComponent<engine::BoxCollider>()->SetSize(size);
  return g;
}

engine::Text* Label(const std::string& name, GameObject* parent) {
  return GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
}

// A shelter level on flat ground (top at y 0): the user at the origin, tents at the given
// spots, each guard far behind its tent, and the match's HUD objects the mission talks to.
class Shelter : public testing_support::EngineFixture {
 protected:
  // A negative asked makes the record ask for as many tents as there are spots; zero or more is
  // written as given, so a test can ask for more tents than fit.
  void Build(const std::vector<glm::vec3>& tents, int asked = -1) {
    Box("Ground", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
    auto* record = GameObject::Create("Record")->AddComponent<L>();
    record->ModeForThisLevel = L::LevelMode::FireMode;
    record->NumberOfTents = asked >= 0 ? asked : static_cast<int>(tents.size());
    LevelDesigner::CurrentLevelDetails = record;

    match = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = match;
    user = GameObject::Create("User");
    // The tag is set as well as match->Player, so the user can be found either way.
    user->SetTag(std::string(Constants::PlayersTag));
    userCollider = user->AddComponent<engine::CapsuleCollider>();
    match->Player = user;
    match->ControlButtonsObject = GameObject::Create("ControlButtons");
    finish = GameObject::Create("Finish")->AddComponent<GameFinishedManager>();
    GameFinishedManager::Instance = finish;

    GameObject* n = GameObject::Create("Narration");
    narration = n->AddComponent<NarrationDuringGameManager>();
    narration->MessageText = Label("Message", n);
    narration->SmallNotificationText = Label("Small", n);
    GameObject* l = GameObject::Create("Loading");
    loading = l->AddComponent<LoadingAnimatinManager>();
    loading->LoadingObject = GameObject::Create("LoadingObject", l->transform());
    loading->MessageText = Label("LoadingMessage", l);
    LoadingAnimatinManager::Instance = loading;

    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    mainCamera = cameraObject->AddComponent<engine::Camera>();
    match->WeaponCamera = GameObject::Create("WeaponCamera")->AddComponent<engine::Camera>();
    GameObject* hud = GameObject::Create("CombatHud");
    hudCanvas = hud->AddComponent<engine::Canvas>();
    GameObject::Create("AimPointer", hud->transform())->AddComponent<PointerImageManager>();

    auto* holder = GameObject::Create("FireModePositions")->AddComponent<FireModePositions>();
    GameObject* setObject = GameObject::Create("ShelterSet0", holder->transform());
    // The set is inactive while its spots, circles and guards are being added.
    setObject->SetActive(false);
    set = setObject->AddComponent<FireModePositionManager>();
    for (std::size_t i = 0; i < tents.size(); ++i) {
      GameObject* spot = GameObject::Create("Tent" + std::to_string(i), setObject->transform());
      spot->transform()->SetPosition(tents[i]);
      // Must stay the first child of the spot, with the guide circle second: the tests fetch the
      // camera spot with GetChild(0) and the circle with GetChild(1).
      GameObject::Create("CameraSpot", spot->transform())
          ->transform()
          ->SetPosition(tents[i] + glm::vec3(0.f, 3.f, -9.f));
      GameObject* circle = GameObject::Create("GuideCircle", spot->transform());
      // The circle lies 3 m in front of the tent, so a tent at z 20 has its circle at z 17, where
      // the burn view later places the figure.
      circle->transform()->SetPosition(tents[i] + glm::vec3(0.f, 0.f, -3.f));
      auto* guide = circle->AddComponent<FireModePositionGuide>();
      guide->TentTransform = spot->transform();
      guide->CameraTransform = spot->transform()->GetChild(0);
      // Circles start hidden, so a test that finds one active knows that a guard's death lit it.
      circle->SetActive(false);
      set->ObjectsPOsition.emplace_back(spot);
      GameObject* guard = GameObject::Create("Guard" + std::to_string(i), setObject->transform());
      guard->transform()->SetPosition(tents[i] + glm::vec3(0.f, 0.f, 150.f));
      set->GuardsPositions.emplace_back(guard);
    }
    set->PlayersInitTransform = GameObject::Create("PlayersInit", setObject->transform());
    holder->PositionsList.emplace_back(set);

    root = scenes::AddShelterRoot();
    // Activated after everything above exists, because the mission takes its tent count from the
    // record and its places from the set. Four frames then pass before the singletons and the
    // finished tent list are read.
    root->SetActive(true);
    RunFrames(4);
    manager = FireModeManager::GetInstance();
    view = FireModeShowThirdPerson::GetInstance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(view, nullptr);
    // With 2 spots and 6 tents asked the list must hold min(2, 6) = 2; with no number asked it
    // must match the spots.
    ASSERT_EQ(manager->TentsObjectsList.size(),
              asked >= 0 ? std::min<std::size_t>(tents.size(), static_cast<std::size_t>(asked))
                         : tents.size());
  }
  void TearDown() override {
    LevelDesigner::CurrentLevelDetails = nullptr;
    // This flag is static and several tests leave it false on the way, so it is put back for the
    // next test.
    MonsterController::ToShootAtPlayer = true;
    EngineFixture::TearDown();
  }
  // Tents are addressed in the order they were made, which follows the order of the spots; the
  // index is not checked here.
  GameObject* TentObject(int i) { return manager->_tentsMade[static_cast<std::size_t>(i)].get(); }
  BurningTentController* Tent(int i) {
    return TentObject(i)->GetComponent<BurningTentController>();
  }
  // Reads the dissolve amount from this tent's own material: 0 is untouched, 0.55 is scorched and
  // 1 is fully dissolved.
  float Cutoff(int i) { return Tent(i)->_material->GetFloat("_cutoff"); }
  GameObject* Pointer() { return ShowDistanceAndDirection::GetInstance()->ParentObject.get(); }
  GameObject* Destination() { return ShowDistanceAndDirection::GetInstance()->Destination.get(); }
  ThirdPersonSoldierManager* Figure() {
    return view->ThirdPersonSoldier->GetComponent<ThirdPersonSoldierManager>();
  }
  std::string Message() { return narration->MessageText->text; }

  GameManager* match = nullptr;
  GameObject* user = nullptr;
  engine::CapsuleCollider* userCollider = nullptr;
  GameFinishedManager* finish = nullptr;
  NarrationDuringGameManager* narration = nullptr;
  LoadingAnimatinManager* loading = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::Canvas* hudCanvas = nullptr;
  FireModePositionManager* set = nullptr;
  GameObject* root = nullptr;
  FireModeManager* manager = nullptr;
  FireModeShowThirdPerson* view = nullptr;
};

TEST_F(Shelter, ThePointerLeadsToTheNearestTentTiesKeepingTheFirstAndIsRecheckedEveryFiveSeconds) {
  Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}, {0.f, 0.f, -12.f}});
  EXPECT_EQ(manager->_totalTents, 3);
  // Tents 0 and 1 are both 10 m from the user and tent 2 is 12 m away, so the tie decides and the
  // lower index is kept.
  EXPECT_EQ(Destination(), TentObject(0));
  EXPECT_TRUE(Pointer()->activeSelf());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tent(i)->TentIndex, i);
  // The third tent comes nearer; the pointer follows on the first frame past 5 s.
  TentObject(2)->transform()->SetPosition({0.f, 0.f, -5.f});
  manager->_distanceTime = 0.f;
  // With the timer set to zero, 249 frames make 4.98 s and the old target stays; two more make
  // 5.02 s and the target changes.
  RunFrames(249);
  EXPECT_EQ(Destination(), TentObject(0));
  RunFrames(2);
  EXPECT_EQ(Destination(), TentObject(2));
}

TEST_F(Shelter, ARecordAskingMoreTentsThanSpotsPlaysTheSpots) {
  Build({{0.f, 0.f, 20.f}, {20.f, 0.f, 20.f}}, 6);
  EXPECT_EQ(manager->_totalTents, 2);
  EXPECT_TRUE(engine::Log::Contains("6 tents asked"));
  // A guard index beyond the tents made does nothing.
  manager->TentGuardDied(4);
  manager->TentGuardDied(-1);
  // Longer than the 1.5 s or so that a guard's death takes to narrate, so a message from the wrong
  // indexes would have appeared by now.
  RunSeconds(2.f);
  EXPECT_NE(Message(), "You see the rebel force shelter. You can burn it with fire!");
  // Two tents down win the level.
  manager->TentDestroyed();
  manager->TentDestroyed();
  EXPECT_EQ(finish->LevelCompletedCalls, 1);
}

TEST_F(Shelter, EachDestroyedTentCountsDownAndTheLastWinsOnce) {
  Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}, {0.f, 0.f, -12.f}});
  // Set to false first, so that finding it true at the end shows that the last tent released the
  // bots' fire.
  MonsterController::ToShootAtPlayer = false;
  manager->TentDestroyed();
  EXPECT_EQ(narration->SmallNotificationText->text, "2 MORE SHELTERS TO DEMOLISH");
  manager->TentDestroyed();
  EXPECT_EQ(narration->SmallNotificationText->text, "1 MORE SHELTER TO DEMOLISH");
  // Emptied so that the check at the end can tell whether the last tent wrote a countdown line of
  // its own; it must not.
  narration->SmallNotificationText->text.clear();
  EXPECT_EQ(finish->LevelCompletedCalls, 0);
  manager->TentDestroyed();
  EXPECT_EQ(finish->LevelCompletedCalls, 1);
  EXPECT_TRUE(finish->_gameWon);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
  EXPECT_EQ(narration->SmallNotificationText->text, "");
}

TEST_F(Shelter, TwoBurnsScorchThenDestroyATentOnItsOwnMaterial) {
  Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}, {0.f, 0.f, -12.f}});
  BurningTentController* tent = Tent(0);
  // A black target makes the tint easy to predict: from 1 towards 0, the halfway value is 0.5,
  // while alpha stays at 1.
  tent->BlackColor = engine::Color(0.f, 0.f, 0.f, 1.f);
  engine::Button* fire = view->FireButton.get();
  tent->StartBurning();
  EXPECT_FALSE(fire->interactable);
  EXPECT_FALSE(fire->transform()->GetChild(0)->gameObject()->activeSelf());
  RunSeconds(2.f);
  // The first burn takes 4 s to raise the cutoff evenly to 0.55, so 2 s in it reads 0.55 / 2 =
  // 0.275.
  EXPECT_NEAR(Cutoff(0), 0.275f, 0.006f);
  const engine::Color tint = tent->_material->GetColor("_Color");
  EXPECT_NEAR(tint.r, 0.5f, 0.006f);
  EXPECT_NEAR(tint.b, 0.5f, 0.006f);
  EXPECT_FLOAT_EQ(tint.a, 1.f);
  RunSeconds(1.f);
  tent->StartBurning();  // mid-first-burn: nothing
  // Now 4.04 s after the start. Had the call at 3 s restarted the burn, the cutoff would be far
  // below 0.55 here.
  RunSeconds(1.04f);
  EXPECT_TRUE(tent->Explosion->activeSelf());
  EXPECT_FLOAT_EQ(Cutoff(0), 0.55f);
  EXPECT_TRUE(tent->LargeFlame->activeSelf());
  EXPECT_NEAR(tent->LargeFlame->transform()->localScale().x, 7.f, 0.01f);
  // The button stays locked for 5 s after the 4 s burn: 8.94 s is still locked and 9.14 s is free
  // again.
  RunSeconds(4.9f);
  EXPECT_FALSE(fire->interactable);
  RunSeconds(0.2f);
  EXPECT_EQ(Message(), "burn it again to finish it off completely");
  EXPECT_TRUE(fire->interactable);
  EXPECT_FALSE(tent->Explosion->activeSelf());
  EXPECT_FALSE(tent->_burning);
  // A first burn only scorches the tent; it does not count towards the mission.
  EXPECT_EQ(manager->TotalDestroyedTents, 0);
  // The flame shrank 0.002 a frame for its 5 s.
  EXPECT_NEAR(tent->LargeFlame->transform()->localScale().x, 7.f - 0.002f * 250.f, 0.01f);

  tent->StartBurning();
  EXPECT_FALSE(fire->interactable);
  // Halfway along the dissolve (at 0.55 + 8.45 / 2 s) the data's straight curve reads 0.775.
  RunSeconds(4.76f);
  EXPECT_NEAR(Cutoff(0), 0.775f, 0.003f);
  // Reaches 6.98 s of the second burn. The tent is counted as destroyed at 7 s, about 2 s before
  // the dissolve is complete, so the next step of 0.06 s tips it over.
  RunSeconds(2.22f);
  EXPECT_EQ(manager->TotalDestroyedTents, 0);
  RunSeconds(0.06f);
  EXPECT_EQ(manager->TotalDestroyedTents, 1);
  EXPECT_TRUE(tent->_thisTextDestroyed);
  // Reaches 8.94 s. The dissolve ends at 0.55 + 8.45 = 9 s, and that is also when the black screen
  // for the return appears.
  RunSeconds(1.9f);
  EXPECT_FALSE(view->ScreenBlackImage->gameObject()->activeSelf());
  RunSeconds(0.1f);
  EXPECT_NEAR(Cutoff(0), 1.f, 1e-4f);
  EXPECT_TRUE(view->ScreenBlackImage->gameObject()->activeSelf());  // the return began
  tent->StartBurning();                                             // after the second: nothing
  // Reaches 13.94 s; the tent object is hidden at 14 s, 5 s after the dissolve ended. The count
  // staying at 1 shows that the third call to StartBurning was ignored.
  RunSeconds(4.9f);
  EXPECT_TRUE(TentObject(0)->activeSelf());
  RunSeconds(0.15f);
  EXPECT_FALSE(TentObject(0)->activeSelf());
  EXPECT_FALSE(tent->_thisAudioSource->enabled());
  EXPECT_EQ(manager->TotalDestroyedTents, 1);
  // The other tents are untouched, which would not hold if all of them shared one material.
  EXPECT_FLOAT_EQ(Cutoff(1), 0.f);
  EXPECT_FLOAT_EQ(Cutoff(2), 0.f);
}

TEST_F(Shelter, AGuardsDeathLightsItsCircleAndNarratesOnlyWhileNoTentIsDown) {
  Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}, {0.f, 0.f, -12.f}});
  // The circle is the spot's second child, after the camera spot, as Build creates them.
  auto circle = [&](int i) {
    return set->ObjectsPOsition[static_cast<std::size_t>(i)]
        ->transform()
        ->GetChild(1)
        ->gameObject();
  };
  manager->TentGuardDied(1);
  EXPECT_TRUE(circle(1)->activeSelf());
  EXPECT_FALSE(circle(0)->activeSelf());
  // The narration comes between 1.4 s and 1.6 s after the death, while the circle lights at once.
  RunSeconds(1.4f);
  EXPECT_NE(Message(), "You see the rebel force shelter. You can burn it with fire!");
  RunSeconds(0.2f);
  EXPECT_EQ(Message(), "You see the rebel force shelter. You can burn it with fire!");
  // Emptied so that the old line cannot pass for a new one. With a tent already down, the next
  // guard's death lights its circle but leaves this text empty.
  narration->MessageText->text.clear();
  manager->TentDestroyed();
  manager->TentGuardDied(2);
  EXPECT_TRUE(circle(2)->activeSelf());
  RunSeconds(2.f);
  EXPECT_EQ(Message(), "");
}

TEST_F(Shelter, ATentSettlesOnGroundWithinTenMetresBelow) {
  Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}});
  Box("Ledge", {0.f, -3.5f, 60.f}, {10.f, 1.f, 10.f});  // top 3 m below the tent
  Box("Pit", {60.f, -11.5f, 60.f}, {10.f, 1.f, 10.f});  // top 11 m below
  struct Case {
    int tent;
    glm::vec3 at;
    float y;
  };
  // The ledge's top is at -3.5 + 0.5 = -3, and the tent rests 0.1 above it at -2.9. The pit's top
  // is at -11, beyond the 10 m reach, so that tent keeps its height of 0.
  for (const Case& c : {Case{0, {0.f, 0.f, 60.f}, -2.9f}, Case{1, {60.f, 0.f, 60.f}, 0.f}}) {
    TentObject(c.tent)->transform()->SetPosition(c.at);
    // The settling routine is started again by hand, since the tent was moved after the mission
    // had already begun.
    Tent(c.tent)->StartCoroutine(Tent(c.tent)->SetOffsetPosition());
    RunFrames(2);
    EXPECT_NEAR(TentObject(c.tent)->transform()->position().y, c.y, 1e-3f) << c.tent;
  }
}

// ---- the burn view ----

TEST_F(Shelter, EnteringTheCircleSwitchesToTheFigureAndHoldsTheBotsFire) {
  Build({{0.f, 0.f, 20.f}, {20.f, 0.f, 0.f}});
  manager->TentGuardDied(0);
  auto* guide = set->ObjectsPOsition[0]
                    ->transform()
                    ->GetChild(1)
                    ->gameObject()
                    ->GetComponent<FireModePositionGuide>();
  // The trigger is called directly with the user's collider instead of walking the user into the
  // circle.
  guide->OnTriggerEnter(userCollider);
  guide->OnTriggerEnter(userCollider);  // only the first entry counts
  EXPECT_FALSE(match->ControlButtonsObject->activeSelf());
  EXPECT_FALSE(Pointer()->activeSelf());
  RunSeconds(0.7f);
  // Half black at 0.7 s, as the screen takes about 1.4 s to darken. The bots may still shoot until
  // the switch, which the next step of 0.72 s passes at 1.42 s.
  EXPECT_NEAR(view->ScreenBlackImage->color.a, 0.5f, 0.015f);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
  RunSeconds(0.72f);
  EXPECT_FALSE(MonsterController::ToShootAtPlayer);
  EXPECT_TRUE(view->ThirdPersonCamera->gameObject()->activeSelf());
  // The HUD canvas has to follow the camera swap, because the main and weapon cameras are now off.
  EXPECT_EQ(hudCanvas->worldCamera.get(), view->ThirdPersonCamera.get());
  EXPECT_FALSE(mainCamera->enabled());
  EXPECT_FALSE(match->WeaponCamera->enabled());
  EXPECT_TRUE(view->ThirdPersonSoldier->activeSelf());
  EXPECT_NEAR(
      glm::distance(view->ThirdPersonSoldier->transform()->position(), glm::vec3(0.f, 0.f, 17.f)),
      0.f, 1e-3f);
  EXPECT_FALSE(view->FireButton->gameObject()->activeSelf());
  // Reaches 2.28 s with the button still hidden; 0.04 s later, at 2.32 s, it is shown together
  // with the message.
  RunSeconds(0.86f);
  EXPECT_FALSE(view->FireButton->gameObject()->activeSelf());
  RunSeconds(0.04f);
  EXPECT_TRUE(view->FireButton->gameObject()->activeSelf());
  EXPECT_EQ(Message(), "Burn this shelter.");
  EXPECT_EQ(FireModeShowThirdPerson::GetInstance()->_glowObject.get(), guide->gameObject());
}

TEST_F(Shelter, TheFigureFlameReachesThirtyFiveMetresAndNotThroughAWall) {
  Build({{0.f, 0.f, 20.f}, {20.f, 0.f, 0.f}});
  view->ThirdPersonSoldier->SetActive(true);
  ThirdPersonSoldierManager* figure = Figure();
  // Placed far from the other tent, so that the tent and wall put in front of the gun decide the
  // result.
  figure->transform()->SetPosition({-100.f, 0.f, -100.f});
  const float tip = figure->GunTip->position().z;
  // Distance from the gun tip to the tent's near face; the second case stands a wall between.
  struct Case {
    float distance;
    bool wall;
    bool burns;
  };
  const Case cases[] = {{34.f, false, true}, {36.f, false, false}, {20.f, true, false}};
  for (const Case& c : cases) {
    // Both flags are cleared, so a hit in an earlier case cannot make this one look burning or
    // count as its second burn.
    Tent(1)->_burning = false;
    Tent(1)->_firstHit = false;
    const float x = figure->GunTip->position().x;
    // The extra 1.5 is the way from the tent's near face to its centre: for 34 m the centre is
    // 35.5 m from the tip. The wall, centred 10 m out, stands well before the face at 20 m.
    TentObject(1)->transform()->SetPosition({x, 0.f, tip + c.distance + 1.5f});
    GameObject* wall = c.wall ? Box("Wall", {x, 1.f, tip + 10.f}, {4.f, 4.f, 0.5f}) : nullptr;
    RunFrames(1);
    figure->Fire();
    EXPECT_EQ(Tent(1)->_burning, c.burns) << c.distance;
    // Removed, with a frame to take effect, before the next case is set up.
    if (wall) engine::Destroy(wall);
    RunFrames(1);
  }
}

TEST_F(Shelter, PressesThatMissEachStopTheirFlameAndRefuelOnce) {
  Build({{0.f, 0.f, 20.f}, {20.f, 0.f, 0.f}});
  view->ThirdPersonSoldier->SetActive(true);
  ThirdPersonSoldierManager* figure = Figure();
  figure->transform()->SetPosition({-100.f, 0.f, -100.f});  // nothing tagged "tent" ahead
  engine::AudioLog::Clear();
  figure->Fire();
  EXPECT_TRUE(figure->FlameParticle->isPlaying());
  RunSeconds(1.f);
  figure->Fire();
  // Now 4.98 s after the first press. Each press stops its flame 5 s later, so the first refill
  // sounds by 5.02 s and the second by 6.02 s.
  RunSeconds(3.98f);
  EXPECT_EQ(engine::AudioLog::CountOf("FlameRefilling"), 0);
  RunSeconds(0.04f);
  EXPECT_EQ(engine::AudioLog::CountOf("FlameRefilling"), 1);
  EXPECT_FALSE(figure->FlameParticle->isPlaying());
  EXPECT_EQ(loading->MessageText->text, "Refueling");
  EXPECT_TRUE(loading->LoadingObject->activeSelf());
  RunSeconds(1.f);
  EXPECT_EQ(engine::AudioLog::CountOf("FlameRefilling"), 2);
  EXPECT_EQ(engine::AudioLog::CountOf("FlameThrower"), 2);
  // The second stop's overlay was refused: the first one's 4 s end it at 9 s.
  RunSeconds(3.1f);
  EXPECT_FALSE(loading->LoadingObject->activeSelf());
  EXPECT_FALSE(Tent(0)->_burning);
  EXPECT_FALSE(Tent(1)->_burning);
}

TEST_F(Shelter, APressThatHitsLocksTheButtonUntilTheFirstBurnEnds) {
  Build({{0.f, 0.f, 20.f}, {20.f, 0.f, 0.f}});
  engine::Transform* spot = set->ObjectsPOsition[0]->transform();
  view->ShowThirdPerson(spot, spot->GetChild(1), spot->GetChild(0),
                        spot->GetChild(1)->gameObject());
  // Long enough for the fade and the delay after it, so the fire button is on screen.
  RunSeconds(2.32f);
  ASSERT_TRUE(view->FireButton->gameObject()->activeSelf());
  EXPECT_TRUE(view->FireButton->interactable);
  Figure()->Fire();
  EXPECT_TRUE(Tent(0)->_burning);
  EXPECT_FALSE(view->FireButton->interactable);
  // Locked for the 4 s burn and the 5 s after it: 8.9 s after the hit is too early and 9.1 s is
  // past it.
  RunSeconds(8.9f);
  EXPECT_FALSE(view->FireButton->interactable);
  RunSeconds(0.2f);
  EXPECT_TRUE(view->FireButton->interactable);
}

TEST_F(Shelter, TheReturnRestoresTheViewAndPointsOnlyAtStandingTents) {
  Build({{0.f, 0.f, 10.f}, {0.f, 0.f, 30.f}});
  // Tent A is 10 m from the user and B is 30 m away, so the pointer starts on A and has to stay
  // there when B is gone.
  ASSERT_EQ(Destination(), TentObject(0));
  engine::Transform* spot = set->ObjectsPOsition[1]->transform();
  view->ShowThirdPerson(spot, spot->GetChild(1), spot->GetChild(0),
                        spot->GetChild(1)->gameObject());
  RunSeconds(2.4f);
  match->ControlButtonsObject->SetActive(false);  // as the circle left them
  // Tent B burns out while the pointer leads to A.
  view->TentFinishedBurning(TentObject(1));
  // The cameras, the figure and the bots' fire switch back 1 s after the tent has finished, under
  // the black screen: not yet at 0.98 s, done at 1.02 s.
  RunSeconds(0.98f);
  EXPECT_FALSE(MonsterController::ToShootAtPlayer);
  RunSeconds(0.04f);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
  EXPECT_TRUE(mainCamera->enabled());
  EXPECT_TRUE(match->WeaponCamera->enabled());
  EXPECT_EQ(hudCanvas->worldCamera.get(), mainCamera);
  EXPECT_FALSE(view->ThirdPersonSoldier->activeSelf());
  EXPECT_FALSE(view->ThirdPersonCamera->gameObject()->activeSelf());
  // Reaches 1.78 s. The control buttons, the message and the shorter tent list come in a second
  // step at about 1.8 s, so the burnt tent is still listed here.
  RunSeconds(0.76f);
  EXPECT_FALSE(match->ControlButtonsObject->activeSelf());
  EXPECT_EQ(manager->TentsObjectsList.size(), 2u);
  RunSeconds(0.04f);
  EXPECT_TRUE(match->ControlButtonsObject->activeSelf());
  EXPECT_EQ(Message(), "Now go and find other enemies shelter");
  ASSERT_EQ(manager->TentsObjectsList.size(), 1u);
  EXPECT_EQ(manager->TentsObjectsList[0].get(), TentObject(0));
  EXPECT_EQ(Destination(), TentObject(0));
  EXPECT_TRUE(Pointer()->activeSelf());
}

TEST_F(Shelter, AfterTheLastTentTheReturnHandsNothingBack) {
  Build({{0.f, 0.f, 10.f}});
  engine::Transform* spot = set->ObjectsPOsition[0]->transform();
  view->ShowThirdPerson(spot, spot->GetChild(1), spot->GetChild(0),
                        spot->GetChild(1)->gameObject());
  RunSeconds(2.4f);
  match->ControlButtonsObject->SetActive(false);
  narration->MessageText->text.clear();
  // Pointer, buttons and message are all put in their hidden or empty state first, so anything
  // handed back after the win would show.
  Pointer()->SetActive(false);
  manager->TentDestroyed();  // the level is won
  ASSERT_TRUE(match->IsGameFinished);
  view->TentFinishedBurning(TentObject(0));
  // Beyond the 1.8 s at which a normal return gives the controls back. The cameras and the bots'
  // flag are still restored, since those belong to the first step.
  RunSeconds(2.f);
  EXPECT_TRUE(mainCamera->enabled());
  EXPECT_EQ(hudCanvas->worldCamera.get(), mainCamera);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
  EXPECT_FALSE(match->ControlButtonsObject->activeSelf());
  EXPECT_NE(Message(), "Now go and find other enemies shelter");
  EXPECT_FALSE(Pointer()->activeSelf());
}

TEST_F(Shelter, RainFollowsTheViewCameraThenThePlayer) {
  Build({{0.f, 0.f, 10.f}});
  // Set before the weather object is created, so that its component starts in rain mode.
  RainAndSnowModeManagerGameStarter::IsRainMode = true;
  GameObject* weather = GameObject::Create("Weather");
  weather->AddComponent<RainAndSnowModeManagerGameStarter>();
  auto* rain =
      GameObject::Create("Rain", weather->transform())->AddComponent<RainAndSnowFollowPlayer>();
  RunFrames(1);
  ASSERT_EQ(rain->_rainAndSnowDestinationTransform.get(), user->transform());
  engine::Transform* spot = set->ObjectsPOsition[0]->transform();
  view->ShowThirdPerson(spot, spot->GetChild(1), spot->GetChild(0),
                        spot->GetChild(1)->gameObject());
  // Just past the camera switch at 1.4 s. The rain must change its target along with the view, and
  // change back at the 1 s mark of the return.
  RunSeconds(1.42f);
  EXPECT_EQ(rain->_rainAndSnowDestinationTransform.get(), view->ThirdPersonCamera->transform());
  view->TentFinishedBurning(TentObject(0));
  RunSeconds(1.02f);
  EXPECT_EQ(rain->_rainAndSnowDestinationTransform.get(), user->transform());
}

TEST_F(Shelter, BotsTargetAgainOnceTheViewIsGoneOrANewMatchStarts) {
  Build({{0.f, 0.f, 10.f}});
  MonsterController::ToShootAtPlayer = false;
  engine::Destroy(view->gameObject());
  RunFrames(1);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
  // Set to false again after the view is gone, so the second reset can come only from the new
  // match and not from the view's removal.
  MonsterController::ToShootAtPlayer = false;
  GameObject::Create("NextMatch")->AddComponent<GameManager>();
  RunFrames(1);
  EXPECT_TRUE(MonsterController::ToShootAtPlayer);
}

// ---- the flame-thrower gun ----

class FlameGun : public Shelter {
 protected:
  // Uses the tents from Build but moves the gun 100 m away on both axes, so its flame meets a tent
  // only when a test puts one in front of it.
  void SetUp() override {
    Shelter::SetUp();
    Build({{0.f, 0.f, 10.f}, {10.f, 0.f, 0.f}});
    gunObject = root->transform()->Find("flameThrowerGun")->gameObject();
    gunObject->transform()->SetPosition({-100.f, 1.f, -100.f});
    gunObject->SetActive(true);
    gun = gunObject->GetComponent<FlameThrowerGun>();
  }
  GameObject* gunObject = nullptr;
  FlameThrowerGun* gun = nullptr;
};

TEST_F(FlameGun, TheFlameSetsTentsWithinFifteenMetresBurning) {
  // One distance on each side of the 15 m reach, measured to the tent's near face; the 1.5 added
  // below leads on to its centre.
  for (float distance : {14.f, 16.f}) {
    Tent(0)->_burning = false;
    Tent(0)->_firstHit = false;
    TentObject(0)->transform()->SetPosition({-100.f, 0.f, -100.f + distance + 1.5f});
    // Set directly rather than through the button, so that neither the 5 s flame nor the refill
    // after it runs on into the next distance.
    gun->_isFiring = true;
    RunFrames(1);
    gun->_isFiring = false;
    EXPECT_EQ(Tent(0)->_burning, distance < 15.f) << distance;
  }
}

TEST_F(FlameGun, FiresFiveSecondsRefillsFiveAndIgnoresPressesMeanwhile) {
  gun->FireFlameButtonPressed();
  EXPECT_TRUE(gun->_isFiring);
  EXPECT_FALSE(gun->FireButton->enabled());
  RunSeconds(3.f);
  gun->FireFlameButtonPressed();
  // Now 4.96 s after the first press and still firing. At 5.02 s the flame has stopped, so the
  // press at 3 s did not extend it.
  RunSeconds(1.96f);
  EXPECT_TRUE(gun->_isFiring);
  EXPECT_TRUE(gun->FlameParticle->isPlaying());
  RunSeconds(0.06f);
  EXPECT_FALSE(gun->_isFiring);
  EXPECT_FALSE(gun->FlameParticle->isPlaying());
  EXPECT_TRUE(gun->_isrefilling);
  EXPECT_TRUE(gun->RefillingSlider->gameObject()->activeSelf());
  RunSeconds(2.f);
  gun->FireFlameButtonPressed();
  EXPECT_FALSE(gun->_isFiring);
  // Reaches 9.96 s. The refill runs from 5 s to 10 s, so it is still going here and over at 10.02
  // s.
  RunSeconds(2.94f);
  EXPECT_TRUE(gun->_isrefilling);
  RunSeconds(0.06f);
  EXPECT_FALSE(gun->_isrefilling);
  EXPECT_TRUE(gun->FireButton->enabled());
  EXPECT_FALSE(gun->RefillingSlider->gameObject()->activeSelf());
  // The presses at 3 and 7 s started nothing: no flame is due to stop.
  RunSeconds(3.f);
  EXPECT_FALSE(gun->_isFiring);
  EXPECT_FALSE(gun->_isrefilling);
}

TEST_F(FlameGun, HidingMidRefillRestartsTheRefillFromEmpty) {
  gun->FireFlameButtonPressed();
  // Five seconds of flame leave the refill 2 s in, with 3 s to go.
  RunSeconds(7.f);
  ASSERT_TRUE(gun->_isrefilling);
  gunObject->SetActive(false);
  gunObject->SetActive(true);
  EXPECT_TRUE(gun->_isrefilling);
  EXPECT_NEAR(gun->RefillingSlider->value(), 0.f, 0.005f);
  // An uninterrupted refill would have ended after 3 s. Still refilling at 4.9 s and done at 5.1 s
  // means that the full 5 s started over when the gun was shown again.
  RunSeconds(4.9f);
  EXPECT_TRUE(gun->_isrefilling);
  RunSeconds(0.2f);
  EXPECT_FALSE(gun->_isrefilling);
}

}  // namespace
