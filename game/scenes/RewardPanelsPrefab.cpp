/*
 * Builds the rewards screen in one pass over the root: the canvas, the two components, then the
 * groups of texts, the buttons and the two hidden popups. The reward rows come from a table of
 * member pointers, so one loop creates every label and stores it in its own field of the screen
 * component. Clicks are split between the two components: the ad component takes the doubling
 * button and the no-video popup, the screen component takes the next-game button. The direct
 * children of the root are found by index, so the order in which they are created is part of the
 * layout.
 */
#include "scenes/RewardPanelsPrefab.h"

#include <string>

#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/AchievementPanelControler.h"
#include "match/AchievementRewardDoubledByAd.h"
#include "match/GamePlayAdRewardManager.h"
#include "match/RewardsEditorData.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
constexpr int kRewardsSorting = 25;
constexpr float kRowHeight = 60.f;

using Field = engine::Ref<engine::Text> AchievementPanelControler::*;
// One reward row: the prefix of its label names and the two screen fields that receive the labels.
// "Win" gives "WinCash" and "WinGold".
struct Line {
  const char* name;
  Field cash, gold;
};
// Table order is the order on screen, top to bottom. A new row needs only an entry here, but it
// lengthens the column by kRowHeight.
const Line kLines[] = {
    {"Win", &AchievementPanelControler::WinCash, &AchievementPanelControler::WinGold},
    {"Kills", &AchievementPanelControler::KillsCash, &AchievementPanelControler::KillsGold},
    {"Headshot", &AchievementPanelControler::HeadshotCash,
     &AchievementPanelControler::HeadshotGold},
    {"QuickRevenge", &AchievementPanelControler::QuickRevengeCash,
     &AchievementPanelControler::QuickRevengeGold},
    {"HolyImmortal", &AchievementPanelControler::HolyImmortalCash,
     &AchievementPanelControler::HolyImmortalGold},
    {"TopRanked", &AchievementPanelControler::TopRankedCash,
     &AchievementPanelControler::TopRankedGold},
    {"DoubleKill", &AchievementPanelControler::DoubleKillCash,
     &AchievementPanelControler::DoubleKillGold},
    {"BruteForce", &AchievementPanelControler::BruteForceCash,
     &AchievementPanelControler::BruteForceGold},
};

// Makes an empty rectangle to hold related labels; positions of its children are relative to it.
// Each call on the root takes the next child index.
engine::GameObject& Group(const std::string& name, engine::GameObject& root, glm::vec2 at,
                          glm::vec2 size) {
  return *MakeRect(name, root, at, size)->gameObject();
}

// A wallet text inside its own parent, so the pulse scales the pair of icon and figure.
engine::Ref<engine::Text> MakeBalance(const std::string& name, engine::GameObject& parent,
                                      glm::vec2 at) {
  engine::GameObject* holder = MakeRect(name + "Holder", parent, at, {300.f, 80.f})->gameObject();
  return MakeLabel(name, *holder, {0.f, 0.f});
}

// Fills the popup while it is active, hides it, and gives the screen component a link to it. The
// plain figures stand at x -200 and the doubled ones at x 200.
void BuildDoubledPopup(engine::GameObject& root, AchievementPanelControler& screen) {
  engine::GameObject* popup =
      MakeImage("RewardEarnedObject", root, {0.f, 0.f}, {900.f, 600.f})->gameObject();
  auto* doubled = popup->AddComponent<AchievementRewardDoubledByAd>();
  doubled->CashText = MakeLabel("CashText", *popup, {-200.f, 100.f});
  doubled->CashDoubledText = MakeLabel("CashDoubledText", *popup, {200.f, 100.f});
  doubled->GoldText = MakeLabel("GoldText", *popup, {-200.f, -50.f});
  doubled->GoldDoubledText = MakeLabel("GoldDoubledText", *popup, {200.f, -50.f});
  doubled->RewardEarnedClip = engine::AudioClip::Create("RewardEarned", 1.f);
  popup->SetActive(false);
  screen.RewardEarnedObject = popup;
}
}  // namespace

engine::Prefab RewardPanelsPrefab() {
  return {"RewardPanels", [](engine::GameObject& root) {
            // Adds the rectangle only when the root does not already carry one.
            if (!root.GetComponent<engine::RectTransform>())
              root.AddComponent<engine::RectTransform>();
            MakePanelCanvas(root, kRewardsSorting);
            auto* screen = root.AddComponent<AchievementPanelControler>();
            // The values are written into the component before any of its label fields are set.
            RewardsEditorData::Load().Apply(*screen);
            auto* ads = root.AddComponent<GamePlayAdRewardManager>();

            engine::GameObject& balances = Group("Balances", root, {0.f, 480.f}, {1920.f, 100.f});
            screen->TotalCashText = MakeBalance("TotalCashText", balances, {-300.f, 0.f});
            screen->TotalGoldText = MakeBalance("TotalGoldText", balances, {300.f, 0.f});

            engine::GameObject& lines = Group("Lines", root, {0.f, 100.f}, {1200.f, 600.f});
            // Eight rows run from y 240 down in steps of 60, so the last one, BruteForce, lies at
            // -180 within the group.
            float y = 240.f;
            for (const Line& line : kLines) {
              // `->*` picks the field named by the table entry, so the loop needs no case for each
              // reward.
              screen->*line.cash = MakeLabel(std::string(line.name) + "Cash", lines, {0.f, y});
              screen->*line.gold = MakeLabel(std::string(line.name) + "Gold", lines, {300.f, y});
              y -= kRowHeight;
            }
            // Level with the first row at y 240, to the left of the cash column.
            screen->CashDescriptionText = MakeLabel("CashDescriptionText", lines, {-300.f, 240.f});

            engine::GameObject& totals = Group("Totals", root, {0.f, -260.f}, {1200.f, 80.f});
            screen->TotalCash = MakeLabel("TotalCash", totals, {0.f, 0.f});
            screen->TotalGold = MakeLabel("TotalGold", totals, {300.f, 0.f});

            engine::GameObject& badges = Group("Badges", root, {-700.f, 0.f}, {300.f, 600.f});
            screen->HeadshotsImageText = MakeLabel("HeadshotsImageText", badges, {0.f, 150.f});
            screen->QuickRevengeImageText = MakeLabel("QuickRevengeImageText", badges, {0.f, 50.f});
            screen->DoubleKillImageText = MakeLabel("DoubleKillImageText", badges, {0.f, -50.f});
            screen->BruteForceImageText = MakeLabel("BruteForceImageText", badges, {0.f, -150.f});

            // The screen component keeps the button, but the press goes to the ad component.
            screen->ViewAdButton = MakeButton("DoubleRewardButton", root, {-250.f, -420.f}, ads,
                                              "ViewAdForRewardDouble");
            screen->NewGameButton =
                MakeButton("NewGameButton", root, {250.f, -420.f}, screen, "NextButtonPressed");

            // Must stay between the two buttons above and the no-video popup below, or the indices
            // of both popups change.
            BuildDoubledPopup(root, *screen);
            engine::GameObject* noVideo =
                MakeImage("AdNotAvailable", root, {0.f, 0.f}, {900.f, 500.f})->gameObject();
            MakeLabel("NoVideoText", *noVideo, {0.f, 100.f}, "No video available");
            MakeButton("NoAdsOkayButton", *noVideo, {0.f, -150.f}, ads, "NoAdsOkayButtonPressed");
            noVideo->SetActive(false);
            ads->AdNotAvailable = noVideo;
          }};
}

}  // namespace scenes
