/*
 * Builds the match's HUD counters as one prefab: the respawn countdown, the lives and kills, and
 * the notice of cash and gold earned. Each builder puts the controlling component on the root and
 * its widgets under a child, so hiding that child leaves the component active and able to show it
 * again.
 */
#include "scenes/HudCountersPrefab.h"

#include "combat/RespawnTimeShower.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CashAndGoldEarnedDisplayGameplay.h"
#include "match/LivesAndKillsInLevelIndication.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
void BuildRespawnCountdown(engine::GameObject& root) {
  engine::GameObject* panel =
      MakeRect("RespawnPanel", root, {0.f, 120.f}, {400.f, 120.f})->gameObject();
  auto* countdown = root.AddComponent<RespawnTimeShower>();
  countdown->RespawnText = MakeLabel("RespawnText", *panel, {0.f, 0.f});
  panel->SetActive(false);
}

// Unlike the other two groups, this one is visible from the start.
void BuildLivesAndKills(engine::GameObject& root) {
  engine::GameObject* group =
      MakeRect("LivesAndKills", root, {700.f, 480.f}, {300.f, 120.f})->gameObject();
  auto* indication = root.AddComponent<LivesAndKillsInLevelIndication>();
  indication->TotalKillsByKillsNeeded = MakeLabel("TotalKillsByKillsNeeded", *group, {0.f, 30.f});
  // The row grows beside the first icon, which is also the template of the others.
  engine::GameObject* row = MakeRect("LivesRow", *group, {0.f, -30.f}, {300.f, 50.f})->gameObject();
  indication->LifeImage = MakeImage("LifeImage", *row, {0.f, 0.f}, {40.f, 40.f});
}

void BuildEarnedNotice(engine::GameObject& root) {
  engine::GameObject* parent =
      MakeRect("CashAndGoldEarned", root, {0.f, 300.f}, {400.f, 120.f})->gameObject();
  auto* notice = root.AddComponent<CashAndGoldEarnedDisplayGameplay>();
  notice->CashAndGoldParentObject = parent;
  // The two boxes are placed 200 apart and are 180 wide, which leaves a gap of 20; together they
  // span 380 of the parent's 400.
  notice->CashObject = MakeRect("CashObject", *parent, {-100.f, 0.f}, {180.f, 60.f})->gameObject();
  notice->GoldObject = MakeRect("GoldObject", *parent, {100.f, 0.f}, {180.f, 60.f})->gameObject();
  // The labels hang on the boxes, so both boxes must be assigned first. Hiding a box hides its
  // amount with it.
  notice->CashText = MakeLabel("CashText", *notice->CashObject, {0.f, 0.f});
  notice->GoldText = MakeLabel("GoldText", *notice->GoldObject, {0.f, 0.f});
  // It sits on the parent, so one animation can move both amounts together.
  notice->ThisAnimator = parent->AddComponent<engine::Animator>();
  parent->SetActive(false);
}
}  // namespace

engine::Prefab HudCountersPrefab() {
  return {"HudCounters", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({1920.f, 1080.f});
            BuildRespawnCountdown(root);
            BuildLivesAndKills(root);
            BuildEarnedNotice(root);
          }};
}

}  // namespace scenes
