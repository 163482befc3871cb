/*
 * Plays the first-level tutorials of the sniper, hostage and safeguard modes on the user's rig,
 * and checks that later levels of these types are left alone. A test first calls Level, which sets
 * the static mode and type, builds the rig with a level record and closes the start gate. It then
 * creates the tutorial's objects hidden, fills them in and shows them, and the sniper and hostage
 * tests open the gate again. Touches, button clicks, direct calls and boxes in front of the camera
 * drive the steps. Some panels stop the game clock, so waits are given in game seconds or real
 * seconds as the step demands.
 */
#include <string>

#include <glm/glm.hpp>

#include "combat/GuardSoldierManager.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostageTutorialEnemiesPosition.h"
#include "missions/SafeGuardTutorial.h"
#include "missions/SniperFirstLevelTutorials.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"
#include "scenes/TutorialPrefabs.h"
#include "support/UserRigArena.h"

namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Time;
using Mode = LevelDetailsForCampaign::LevelMode;

// Looks through inactive objects too, since the panels asked for are often hidden, and returns the
// first match or null. Shown and Press use the result unchecked, so the names they pass have to
// exist.
GameObject* Under(GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

class Tutorials : public testing_support::UserRigArena {
 protected:
  // The user's rig in a campaign level of `mode`, first of its type or not.
  void Level(Mode mode, std::string_view type, bool first) {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelType = std::string(type);
    // Set before Build so that the record is part of the scene it makes; the mode and flag are
    // captured by copy, as this may run after the lambda's own scope has moved on.
    extraScene = [=] {
      auto* record = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
      record->ModeForThisLevel = mode;
      record->IsFirstLevelOfThisType = first;
      LevelDesigner::CurrentLevelDetails = record;
    };
    // The size is fixed because the drag step measures travel against a third of the screen.
    engine::Screen::width = 1080;
    engine::Screen::height = 540;
    Build();
    Settle();
    // Closed after the rig has settled, so a tutorial made next finds the gate shut. The sniper
    // helper and the hostage tests open it; the safeguard tests leave it closed.
    StartGamePlayManager::WaitForGameToStart = true;
  }
  void TearDown() override {
    StartGamePlayManager::WaitForGameToStart = false;
    LevelDesigner::CurrentLevelDetails = nullptr;
    LevelDesigner::CurrentLevelType.clear();
    GameModeManager::GameMode.clear();
    // A test can end with a panel's stopped clock or a scale of its own, so normal speed is put
    // back for the next one.
    Time::timeScale = 1.f;
    UserRigArena::TearDown();
  }
  bool Shown(GameObject& root, std::string_view name) {
    // Takes the parents into account: a panel that is on inside a hidden root does not count as
    // shown.
    return Under(root, name)->activeInHierarchy();
  }
  void Press(GameObject& root, std::string_view name) {
    // Calls the click listeners directly, with no touch and no frame, so their effects can be
    // checked on the next line.
    Under(root, name)->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // A drag by one finger through `points`, 10 px a frame.
  void Drag(std::initializer_list<glm::vec2> points) {
    auto it = points.begin();
    glm::vec2 at = *it;
    // The finger rests for one frame at the first point, so the touch is seen to begin before it
    // moves.
    InputDriver::BeginTouch(1, at);
    RunFrames(1);
    for (++it; it != points.end(); ++it) {
      while (glm::length(*it - at) > 0.01f) {
        glm::vec2 step = *it - at;
        // Longer steps are cut to 10 px and a shorter last one lands on the point, so 200 px take
        // 20 frames and the travel equals the length of the path.
        if (glm::length(step) > 10.f) step = glm::normalize(step) * 10.f;
        at += step;
        InputDriver::MoveTouch(1, at);
        RunFrames(1);
      }
    }
    InputDriver::EndTouch(1, at);
    RunFrames(1);
  }
  // A thin box with a chosen tag and layer, for the view's ray to meet.
  GameObject* Wall(const char* name, std::string_view tag, int layer, const glm::vec3& at) {
    GameObject* g = Box(name, at, {3.f, 3.f, 0.2f}, std::string(tag));
    g->SetLayer(layer);
    return g;
  }
  // Uses the camera's pose at the time of the call, so it is to be called once the view has come
  // to rest; a box placed there lies on the view's centre line.
  glm::vec3 Ahead(float metres) {
    engine::Transform* view = engine::Camera::main()->transform();
    return view->position() + view->forward() * metres;
  }
};

class SniperTutorial : public Tutorials {
 protected:
  // A fresh tutorial, past the start gate and into its drag step.
  SniperFirstLevelTutorials* Start() {
    GameObject* root = GameObject::Create("SniperModeObjects");
    // Hidden while the tutorial is filled in, so that nothing in it starts with references still
    // unset.
    root->SetActive(false);
    scenes::AddSniperTutorial(*root);
    root->SetActive(true);
    StartGamePlayManager::WaitForGameToStart = false;
    RunSeconds(0.3f);
    // Kept so that the tests can look up panels under it and the drag test can destroy it between
    // its cases.
    sniper = root;
    return root->GetComponent<SniperFirstLevelTutorials>();
  }
  GameObject* sniper = nullptr;
};

TEST_F(SniperTutorial, TheDragStepEndsPastAThirdOfTheScreenCountingAllTravel) {
  Level(Mode::SniperMode, LevelDesigner::SniperMode, true);
  // On the 1080 by 540 screen a third is 360 px across and 180 px up. So 200 up is enough and 200
  // across is not. Travel adds up in both directions: 150 out and back makes 300, too little,
  // while 200 out and back makes 400, enough even though the finger ends where it began.
  struct Case {
    const char* name;
    std::initializer_list<glm::vec2> path;
    bool ends;
  } cases[] = {
      {"200 up", {{540.f, 100.f}, {540.f, 300.f}}, true},
      {"200 across", {{400.f, 270.f}, {600.f, 270.f}}, false},
      {"150 right and back", {{400.f, 270.f}, {550.f, 270.f}, {400.f, 270.f}}, false},
      {"200 right and back", {{400.f, 270.f}, {600.f, 270.f}, {400.f, 270.f}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SniperFirstLevelTutorials* tutorial = Start();
    ASSERT_TRUE(tutorial->_isTutorialForDrag);
    EXPECT_TRUE(Shown(*sniper, "ScreenDragTutorialObject"));
    Drag(c.path);
    EXPECT_EQ(tutorial->_isTutorialForDrag, !c.ends);
    EXPECT_EQ(Shown(*sniper, "ScreenDragTutorialObject"), !c.ends);
    // The next case makes a tutorial of its own, so this one has to be gone first, along with the
    // panel that a finished drag leads to.
    engine::Destroy(sniper);
    RunSeconds(1.f);
    // A finished drag can lead to a stopped clock, which would hold up the next case.
    Time::timeScale = 1.f;
  }
}

TEST_F(SniperTutorial, CursorPanelThenAimZoomAndShootGuides) {
  Level(Mode::SniperMode, LevelDesigner::SniperMode, true);
  // Bots whose arrows the panel's answer shows.
  GameObject* levelObject = GameObject::Create("SniperLevel");
  levelObject->SetActive(false);
  auto* level = levelObject->AddComponent<SniperLevelManager>();
  SniperLevelManager::Instance = level;
  GameObject* bot = GameObject::Create("Bot", levelObject->transform());
  auto* botManager = bot->AddComponent<SniperLevelBotsManager>();
  botManager->PointerArrow = GameObject::Create("PointerArrow", bot->transform());
  botManager->PointerArrow->SetActive(false);
  level->AllBots.emplace_back(bot);

  SniperFirstLevelTutorials* tutorial = Start();
  EXPECT_FALSE(hud->AimButton->gameObject()->activeSelf());
  EXPECT_FALSE(hud->ReloadButton->gameObject()->activeSelf());
  // Turned away on purpose, so that the zero angles checked once the panel is up show that the
  // view was reset.
  touch->CameraHolder->SetLocalEulerAngles({10.f, 30.f, 0.f});
  Drag({{540.f, 100.f}, {540.f, 300.f}});
  // The panel is due about half a second after the drag: still hidden at 0.4 s, shown by 0.55 s.
  // The second wait is in real time because the panel stops the game clock as it opens.
  RunSeconds(0.4f);
  EXPECT_FALSE(Shown(*sniper, "SetCursorOnEnemyPanel"));
  RunRealSeconds(0.15f);
  EXPECT_TRUE(Shown(*sniper, "SetCursorOnEnemyPanel"));
  EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
  EXPECT_NEAR(glm::length(touch->CameraHolder->localEulerAngles()), 0.f, 1e-3f);

  Press(*sniper, "SetCursorOkayButton");
  EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(Shown(*sniper, "SetCursorOnEnemyPanel"));
  EXPECT_TRUE(hud->AimButton->gameObject()->activeSelf());
  // The level object is never activated here, so the arrow's own flag is checked and not its state
  // in the hierarchy.
  EXPECT_TRUE(botManager->PointerArrow->activeSelf());

  // Hidden by the test, so that its return at full zoom can be seen.
  facade->ShootButton->gameObject()->SetActive(false);
  tutorial->TutorialModeAimPressed();
  EXPECT_FLOAT_EQ(touch->_sniperZoomSensitivity, 0.1f);
  EXPECT_TRUE(Shown(*sniper, "ZoominSliderGuide"));
  engine::Slider* zoom = hud->SniperZoomSlider.get();
  EXPECT_FLOAT_EQ(zoom->value(), zoom->maxValue() / 2.f);
  // Just short of the end does not count: the guide stays and the shoot button remains hidden
  // until the slider is at its maximum.
  zoom->SetValue(zoom->maxValue() - 0.01f);
  tutorial->ZoomSliderMovedDuringTutorial();
  EXPECT_TRUE(Shown(*sniper, "ZoominSliderGuide"));
  EXPECT_FALSE(facade->ShootButton->gameObject()->activeSelf());
  zoom->SetValue(zoom->maxValue());
  tutorial->ZoomSliderMovedDuringTutorial();
  EXPECT_FALSE(Shown(*sniper, "ZoominSliderGuide"));
  EXPECT_TRUE(facade->ShootButton->gameObject()->activeSelf());
}

TEST_F(SniperTutorial, PulsesFollowWhatTheViewRestsOn) {
  Level(Mode::SniperMode, LevelDesigner::SniperMode, true);
  SniperFirstLevelTutorials* tutorial = Start();
  // The drag step and the cursor panel have to be finished before the pulses can be looked at.
  Drag({{540.f, 100.f}, {540.f, 300.f}});
  RunRealSeconds(0.6f);
  Press(*sniper, "SetCursorOkayButton");
  engine::Animator* aim = tutorial->AimAnimator.get();
  engine::Animator* shoot = tutorial->ShootButtonAnimator.get();
  RunFrames(2);
  EXPECT_FALSE(aim->enabled());

  // Not aiming: the near-miss box straight ahead is a target to aim at.
  GameObject* snap =
      Wall("Snap", Constants::OpponentsBodyForSnap, Constants::SnapLayer, Ahead(8.f));
  // As a trigger the box stops no bodies, yet the view's ray can still find it.
  snap->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  RunFrames(2);
  EXPECT_TRUE(aim->enabled());
  EXPECT_TRUE(Shown(*sniper, "AimPulse"));

  // Aiming: the ray passes the snap box to the head behind it.
  Wall("Head", Constants::OpponentsHead, 0, Ahead(10.f));
  // Both flags are set directly, which skips the aim button and the zoom step.
  InHand()->_isAiming = true;
  tutorial->_toBloopShoot = true;
  RunFrames(2);
  EXPECT_FALSE(aim->enabled());
  EXPECT_TRUE(shoot->enabled());
  EXPECT_TRUE(Shown(*sniper, "ShootPulse"));

  // The weapon is still aiming at the head, which turned the aim pulse off a moment ago; after the
  // first kill the same view has to leave it on.
  tutorial->FirstEnemyKilled();
  EXPECT_FALSE(shoot->enabled());
  EXPECT_TRUE(aim->enabled());
  EXPECT_FALSE(hud->SniperZoomSlider->gameObject()->activeSelf());
  RunFrames(2);
  // After the first kill the aim pulse stays on while aiming.
  EXPECT_TRUE(aim->enabled());
  InHand()->_isAiming = false;
}

TEST_F(SniperTutorial, ALaterSniperLevelShowsNothing) {
  Level(Mode::SniperMode, LevelDesigner::SniperMode, false);
  SniperFirstLevelTutorials* tutorial = Start();
  RunSeconds(1.f);
  EXPECT_FALSE(tutorial->enabled());
  EXPECT_FALSE(tutorial->_isTutorialForDrag);
  EXPECT_FALSE(Shown(*sniper, "ScreenDragTutorialObject"));
  // Called as the aim button would call it: the handler itself must do nothing in a later level,
  // even though the component is already disabled.
  tutorial->TutorialModeAimPressed();
  EXPECT_FALSE(Shown(*sniper, "ZoominSliderGuide"));
}

class HostageTutorial : public Tutorials {
 protected:
  // Builds the tutorial and its places from a hand-made set: the user at the origin, the gate 30
  // ahead along z and the rescue point 20 along x. Both roots stay hidden until their contents are
  // in place, and the tutorial is shown first.
  void Make() {
    rescue = GameObject::Create("RescueHostessModeObjects");
    rescue->SetActive(false);
    tutorial = rescue->AddComponent<HostageRescueTutorial>();
    scenes::AddHostageTutorial(*rescue, *tutorial);
    set = GameObject::Create("HostageSet0");
    set->SetActive(false);
    MapLayout::HostageSet s;
    s.player.position = {0.f, 0.f, 0.f};
    s.gateDoor.position = {0.f, 0.f, 30.f};
    s.rescuePoint = {20.f, 0.f, 0.f};
    scenes::AddHostageTutorialPlaces(*set, s);
    places = set->GetComponent<HostageTutorialEnemiesPosition>();
    rescue->SetActive(true);
    set->SetActive(true);
  }
  GameObject* rescue = nullptr;
  GameObject* set = nullptr;
  HostageRescueTutorial* tutorial = nullptr;
  HostageTutorialEnemiesPosition* places = nullptr;
};

// Follows the steps in the order of play. Every block starts from the state the one before has
// left, so they cannot be moved around or run alone.
TEST_F(HostageTutorial, EveryStepInTurn) {
  Level(Mode::Hostess, LevelDesigner::RescueHostessMode, true);
  Make();
  RunFrames(1);
  EXPECT_FALSE(touch->_isScreenDragable);
  EXPECT_FALSE(touch->_isPlayerMovable);
  // The enemy comes in 0.5 s of real time after its placement.
  ASSERT_TRUE(places->_enemy);
  EXPECT_FALSE(places->_enemy->activeSelf());
  RunRealSeconds(0.52f);
  EXPECT_TRUE(places->_enemy->activeSelf());

  // The drag guide: 1.3 real seconds after the gate, even while the game stands still.
  Time::timeScale = 0.f;
  StartGamePlayManager::WaitForGameToStart = false;
  // 1.25 s falls just short of the delay and the next 0.1 s passes it, which pins the guide to
  // between 1.25 and 1.35 s.
  RunRealSeconds(1.25f);
  EXPECT_FALSE(Shown(*rescue, "DragGuidePanel"));
  RunRealSeconds(0.1f);
  EXPECT_TRUE(Shown(*rescue, "DragGuidePanel"));
  // The rig may have no such object, and the first operand lets that count as hidden.
  EXPECT_FALSE(game->ControlButtonsObject && game->ControlButtonsObject->activeSelf());
  // Taken with the panel open: a real second later the game clock must not have moved, so the
  // guide waits for its answer.
  const float clock = Time::time;
  RunRealSeconds(1.f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
  EXPECT_FLOAT_EQ(Time::time, clock);
  EXPECT_FALSE(touch->_isScreenDragable);

  Press(*rescue, "DragGuideOkayButton");
  EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(Shown(*rescue, "DragGuidePanel"));
  RunFrames(2);
  EXPECT_TRUE(touch->_isScreenDragable);
  EXPECT_FALSE(touch->_isPlayerMovable);

  // The enemy's death frees walking and shows the circle.
  places->_enemy->GetComponent<GuardSoldierManager>()->GuardDied();
  EXPECT_TRUE(touch->_isPlayerMovable);
  EXPECT_TRUE(places->GreenCircle->activeSelf());
  EXPECT_TRUE(Shown(*rescue, "JoystickDragGuide"));

  // Into the circle: the arrow panel, then the way to the prison.
  // (The circle is brought to the user: a frozen body keeps its spot.)
  places->GreenCircle->transform()->SetPosition(BodyPosition());
  RunFrames(3);
  EXPECT_FALSE(places->GreenCircle->activeSelf());
  EXPECT_FALSE(Shown(*rescue, "JoystickDragGuide"));
  EXPECT_TRUE(Shown(*rescue, "ArrowGuidePanel"));
  EXPECT_EQ(tutorial->ArrowGuideText->text,
            "This WHITE ARROW guides you towards your current objective.");
  // Walking was freed by the enemy's death and is locked again while the panel waits for its
  // answer.
  EXPECT_FALSE(touch->_isPlayerMovable);
  Press(*rescue, "ArrowGuideOkayButton");
  EXPECT_FALSE(Shown(*rescue, "ArrowGuidePanel"));
  EXPECT_TRUE(places->WayToPrison->activeSelf());
  EXPECT_FALSE(places->WayToHelicopter->activeSelf());

  // The gate opened: 2.3 s later the panel again, and its answer leads to the helicopter.
  tutorial->ShowWayToHelicopter();
  // Called by hand in place of a real gate. The clock is running here, so the wait is in game
  // seconds: hidden at 2.25 s, shown by 2.35 s.
  tutorial->StartPrisonGateOpened();
  RunSeconds(2.25f);
  EXPECT_FALSE(Shown(*rescue, "ArrowGuidePanel"));
  RunSeconds(0.1f);
  EXPECT_TRUE(Shown(*rescue, "ArrowGuidePanel"));
  EXPECT_FALSE(places->WayToPrison->activeSelf());
  Press(*rescue, "ArrowGuideOkayButton");
  EXPECT_TRUE(places->WayToHelicopter->activeSelf());
  EXPECT_TRUE(touch->_isPlayerMovable);
}

TEST_F(HostageTutorial, ALaterHostageLevelIsLeftAlone) {
  Level(Mode::Hostess, LevelDesigner::RescueHostessMode, false);
  Make();
  // Half speed differs from both values the guides set, 0 and 1, so a tutorial that touched the
  // clock would be noticed.
  Time::timeScale = 0.5f;
  StartGamePlayManager::WaitForGameToStart = false;
  // Longer than the 1.3 s after which a first level would show its drag guide.
  RunRealSeconds(2.f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
  EXPECT_FALSE(places->_enemy);
  EXPECT_FALSE(Shown(*rescue, "DragGuidePanel"));
  EXPECT_TRUE(touch->_isPlayerMovable);
  // These calls would show the circle and the arrow panel in a first level; here they must change
  // nothing.
  tutorial->TutorialEnemyDied();
  tutorial->ShowWayToThePrison();
  EXPECT_FALSE(places->GreenCircle->activeSelf());
  EXPECT_FALSE(Shown(*rescue, "ArrowGuidePanel"));
}

class SafeguardTutorial : public Tutorials {
 protected:
  SafeGuardTutorial* Make() {
    base = GameObject::Create("SafeGuardModeObjects");
    base->SetActive(false);
    scenes::AddSafeguardTutorial(*base);
    base->SetActive(true);
    return base->GetComponent<SafeGuardTutorial>();
  }
  GameObject* base = nullptr;
};

TEST_F(SafeguardTutorial, TheShootGuideShowsOnceWhenTheViewFirstRestsOnABot) {
  Level(Mode::SafeGuard, LevelDesigner::SafeGuardMode, true);
  SafeGuardTutorial* tutorial = Make();
  // A snap box is not the bot: it is skipped.
  GameObject* snap =
      Wall("Snap", Constants::OpponentsBodyForSnap, Constants::SnapLayer, Ahead(6.f));
  // With just the snap box in view, several frames pass without a guide. The bot is then placed
  // behind it, at 12 against 6, so the ray has to go on through the box.
  RunFrames(5);
  EXPECT_FALSE(Shown(*base, "ShootGuidePanel"));
  GameObject* bot = Wall("Bot", Constants::OpponentsTag, 0, Ahead(12.f));
  RunFrames(1);
  EXPECT_TRUE(Shown(*base, "ShootGuidePanel"));
  EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
  EXPECT_FALSE(PointerImageManager::IsPointerShown());
  Press(*base, "ShootGuideOkayButton");
  EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(Shown(*base, "ShootGuidePanel"));
  EXPECT_TRUE(tutorial->ShootButtomAnimator->enabled());
  // Once per level: looking away and back shows nothing more.
  bot->SetActive(false);
  RunFrames(2);
  bot->SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(Shown(*base, "ShootGuidePanel"));
  (void)snap;
}

TEST_F(SafeguardTutorial, ALaterSafeguardLevelShowsNothing) {
  Level(Mode::SafeGuard, LevelDesigner::SafeGuardMode, false);
  Make();
  Wall("Bot", Constants::OpponentsTag, 0, Ahead(12.f));
  // Neither 0 nor 1, so the guide's stopping or restarting of the clock would show up.
  Time::timeScale = 0.5f;
  RunFrames(5);
  EXPECT_FALSE(Shown(*base, "ShootGuidePanel"));
  EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
}

}  // namespace
