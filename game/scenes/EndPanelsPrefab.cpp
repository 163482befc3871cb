/*
 * Builds the whole match-end screen in code, as one prefab whose root holds the two managers that
 * later drive it. Each Build helper creates one panel under the root, wires its widgets to that
 * panel's own component, and finally stores the panel in a manager field. Buttons reach their
 * handlers by method name, so control runs from a button straight to a manager. Children are
 * appended in call order, so the order of the steps in EndPanelsPrefab fixes the child indexes.
 */
#include "scenes/EndPanelsPrefab.h"

#include <string>

#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/ExtraaTimeManager.h"
#include "match/GameFinishedManager.h"
#include "match/LevelCompletedAnimationController.h"
#include "match/LevelCompletedDisplay.h"
#include "match/PlayersProfileForWinnerDisplay.h"
#include "match/StrikeSound.h"
#include "match/WinnerDisplayManager.h"
#include "match/WinnerPanelDisplayAnimationController.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RateUsPrefab.h"
#include "scenes/RewardPanelsPrefab.h"
#include "scenes/UnlockProgressPrefab.h"
#include "services/InAppReviewManager.h"

namespace scenes {

namespace {
// Both result panels share this value; the offer takes a higher one to sort apart from them.
constexpr int kResultSorting = 20;
constexpr int kOfferSorting = 30;
constexpr glm::vec2 kFullScreen{1920.f, 1080.f};
constexpr float kRowHeight = 60.f;

// Puts the canvas and a background image on one object and returns it active; a caller that wants
// it hidden must do so itself.
engine::GameObject* MakePanel(const std::string& name, engine::GameObject& root, int sorting) {
  engine::GameObject* panel = MakeRect(name, root, {0.f, 0.f}, kFullScreen)->gameObject();
  MakePanelCanvas(*panel, sorting);
  panel->AddComponent<engine::Image>();
  return panel;
}

// The button handlers are strings naming ExtraaTimeManager methods, so renaming a method there
// means changing the string here too.
void BuildOffer(engine::GameObject& root, GameFinishedManager& end) {
  engine::GameObject* panel = MakePanel("ExtraTimeOffer", root, kOfferSorting);
  auto* offer = panel->AddComponent<ExtraaTimeManager>();
  offer->TimerBarImage = MakeImage("TimerBar", *panel, {0.f, -100.f}, {800.f, 40.f});
  offer->HeaderText = MakeLabel("HeaderText", *panel, {0.f, 300.f});
  offer->OfferText = MakeLabel("OfferText", *panel, {0.f, 150.f});
  offer->ViewAdButton =
      MakeButton("ViewAdButton", *panel, {-250.f, -300.f}, offer, "AdViewPressed");
  offer->NotNowButton =
      MakeButton("NotNowButton", *panel, {250.f, -300.f}, offer, "DontSeeAdPressed");
  // The notice has its own active flag inside the offer, so showing the offer does not bring up
  // the notice with it.
  engine::GameObject* noVideo =
      MakeImage("AdNotAvailablePanel", *panel, {0.f, 0.f}, {900.f, 500.f})->gameObject();
  MakeLabel("NoVideoText", *noVideo, {0.f, 100.f}, "No video available");
  MakeButton("NoAdOkayButton", *noVideo, {0.f, -150.f}, offer, "NoAdOkayButtonPressed");
  noVideo->SetActive(false);
  offer->AdNotAvailablePanel = noVideo;
  // Hidden only once it is fully wired; the manager's reference below is then the handle for
  // showing it.
  panel->SetActive(false);
  end.LevelFailedAdPanel = panel;
}

// The four labels carry the same names in each row, so a lookup by name has to start from the row
// object, not from the panel.
engine::Ref<PlayersProfileForWinnerDisplay> MakeRow(const std::string& name,
                                                    engine::GameObject& parent, glm::vec2 at) {
  engine::GameObject* row = MakeRect(name, parent, at, {800.f, kRowHeight})->gameObject();
  auto* profile = row->AddComponent<PlayersProfileForWinnerDisplay>();
  profile->Name = MakeLabel("Name", *row, {-300.f, 0.f});
  profile->Kills = MakeLabel("Kills", *row, {0.f, 0.f});
  profile->Death = MakeLabel("Death", *row, {150.f, 0.f});
  profile->HeadShots = MakeLabel("HeadShots", *row, {300.f, 0.f});
  return profile;
}

void BuildScoreboard(engine::GameObject& root, WinnerDisplayManager& winner) {
  engine::GameObject* panel = MakePanel("WinnersPanel4Vs4", root, kResultSorting);
  auto* sounds = panel->AddComponent<WinnerPanelDisplayAnimationController>();
  sounds->WinnerAudioPlayer = panel->AddComponent<engine::AudioSource>();
  sounds->DataShowTick = engine::AudioClip::Create("DataShowTick", 0.1f);
  sounds->Explosion = engine::AudioClip::Create("WinnerExplosion", 1.2f);
  sounds->SwoosSound = engine::AudioClip::Create("Swoosh", 0.4f);
  winner.VictoryImageBG = MakeImage("VictoryImageBG", *panel, {0.f, 420.f}, {700.f, 120.f});
  winner.VictorySprite = "VictoryBanner";
  winner.DefeatSprite = "DefeatBanner";
  winner.VictoryText = MakeLabel("VictoryText", *panel, {0.f, 420.f});
  // The bound is inclusive, so each list gets kTotalRow + 1 rows. Row 0 sits at y 300, row 1 at
  // 240 and row 2 at 180. Both lists grow in the same pass, which keeps index i at the same height
  // on both sides. The columns are 960 apart and the rows 800 wide, leaving 160 between the teams.
  for (int i = 0; i <= WinnerDisplayManager::kTotalRow; ++i) {
    const float y = 300.f - kRowHeight * static_cast<float>(i);
    winner.PlayersList.push_back(MakeRow("PlayersRow" + std::to_string(i), *panel, {-480.f, y}));
    winner.EnemiesList.push_back(MakeRow("EnemiesRow" + std::to_string(i), *panel, {480.f, y}));
  }
  winner.PlayersTeamTotalKills = MakeLabel("PlayersTeamTotalKills", *panel, {-480.f, 360.f});
  winner.OpponentsTeamTotalKills = MakeLabel("OpponentsTeamTotalKills", *panel, {480.f, 360.f});
  // Both result panels continue through this same method on the winner manager, so the two endings
  // share one way on to the rewards.
  MakeButton("ScoreboardContinueButton", *panel, {0.f, -420.f}, &winner, "OpenAchievementPanel");
  winner.WinnersPanel4Vs4 = panel;
}

// Both events stand at time 0 of a 2 second state, so they are due when the state starts, not when
// it ends. They name their receiving methods by string and pass an empty argument.
std::shared_ptr<engine::AnimatorController> ResultAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "LevelCompleted";
  auto& show = controller->AddState("LevelCompletedShow", 2.f);
  show.events.push_back({0.f, "PlayPrintSound", {}});
  show.events.push_back({0.f, "StarsStrikeInTime", {}});
  return controller;
}

// Pairs an object name with a pointer to member, so one loop can create a row and fill the
// matching field. A new statistic needs just one more entry in the table.
struct StatRow {
  const char* name;
  engine::Ref<engine::Text> LevelCompletedDisplay::*field;
};
// Each statistic sits in its own row object, which the panel shows or hides as a whole.
const StatRow kStatRows[] = {
    {"TotalAvailableTime", &LevelCompletedDisplay::TotalAvailableTime},
    {"TotalTakenTime", &LevelCompletedDisplay::TotalTakenTime},
    {"TotalKills", &LevelCompletedDisplay::TotalKills},
    {"TotalEnemies", &LevelCompletedDisplay::TotalEnemies},
    {"TotalHeadShots", &LevelCompletedDisplay::TotalHeadShots},
    {"TotalDeaths", &LevelCompletedDisplay::TotalDeaths},
    {"HostagesKilled", &LevelCompletedDisplay::HostagesKilled},
};

// Returns the value label only. The title beside it is never filled here, and the row itself is
// reachable as the parent of the returned label.
engine::Ref<engine::Text> MakeStatRow(const std::string& name, engine::GameObject& panel, float y) {
  engine::GameObject* row =
      MakeRect(name + "Row", panel, {0.f, y}, {800.f, kRowHeight})->gameObject();
  MakeLabel(name + "Title", *row, {-200.f, 0.f});
  return MakeLabel(name, *row, {200.f, 0.f});
}

void BuildLevelResult(engine::GameObject& root, WinnerDisplayManager& winner) {
  engine::GameObject* panel = MakePanel("LevelFinishedDisplay", root, kResultSorting);
  panel->AddComponent<engine::AudioSource>();
  auto* result = panel->AddComponent<LevelCompletedDisplay>();
  panel->AddComponent<LevelCompletedAnimationController>();
  panel->AddComponent<engine::Animator>()->SetController(ResultAnimation());
  result->SuccessBG = MakeImage("SuccessBG", *panel, {0.f, 420.f}, {700.f, 120.f});
  result->VictoryImage = "VictoryImage";
  result->FailedImage = "FailedImage";
  result->SuccessOrFailed = MakeLabel("SuccessOrFailed", *panel, {0.f, 420.f});
  result->CurrentLevel = MakeLabel("CurrentLevel", *panel, {0.f, 340.f});
  float y = 240.f;
  // The seven rows run from y 240 down to -120 in steps of 60. An eighth would land at -180,
  // crowding the stars at -240.
  for (const StatRow& row : kStatRows) {
    result->*row.field = MakeStatRow(row.name, *panel, y);
    y -= kRowHeight;
  }
  engine::GameObject* stars =
      MakeRect("Stars", *panel, {0.f, -240.f}, {600.f, 150.f})->gameObject();
  // The right side of an assignment is evaluated first from C++17 on, so the audio source is
  // already on the object when StrikeSound is added.
  stars->AddComponent<StrikeSound>()->StarStrikeSound = stars->AddComponent<engine::AudioSource>();
  // The stars stand at x -200, 0 and 200 and are stored left to right, so list index 0 is the
  // leftmost. Each starts hidden on its own, while their parent stays active.
  for (int i = 0; i < 3; ++i) {
    engine::Image* star = MakeImage("Star" + std::to_string(i), *stars,
                                    {-200.f + 200.f * static_cast<float>(i), 0.f}, {150.f, 150.f});
    star->gameObject()->SetActive(false);
    result->StarsToStrike.emplace_back(star);
  }
  result->StrikeSound = engine::AudioClip::Create("StarStrike", 0.3f);
  result->PrintSound = engine::AudioClip::Create("ResultPrint", 0.3f);
  MakeButton("LevelResultContinueButton", *panel, {0.f, -420.f}, &winner, "OpenAchievementPanel");
  winner.LevelFinishedDisplay = panel;
}
}  // namespace

engine::Prefab EndPanelsPrefab() {
  // The builder captures nothing, so each build makes a fresh tree with its own managers and
  // animation controller.
  return {"EndPanels", [](engine::GameObject& root) {
            // The given root may already have a rect; one is added only when it is missing, before
            // the panels are laid out beneath it.
            if (!root.GetComponent<engine::RectTransform>())
              root.AddComponent<engine::RectTransform>();
            // The managers must exist before the helpers run, because the helpers write the
            // finished panels into their fields.
            auto* end = root.AddComponent<GameFinishedManager>();
            auto* winner = root.AddComponent<WinnerDisplayManager>();
            BuildOffer(root, *end);
            BuildScoreboard(root, *winner);
            BuildLevelResult(root, *winner);
            // A bare rect with no canvas, image or component of its own.
            winner->GameWinnerDisplayPanel =
                MakeRect("GameWinnerDisplayPanel", root, {0.f, 0.f}, {10.f, 10.f})->gameObject();
            engine::GameObject* camera = engine::GameObject::Create("UICamera", root.transform());
            camera->AddComponent<engine::Camera>();
            // The camera stays off until something switches it on through the manager's UICamera
            // field.
            camera->SetActive(false);
            end->UICamera = camera;
            engine::GameObject* rewards =
                engine::GameObject::Create("AchievementPanel", root.transform());
            RewardPanelsPrefab().build(*rewards);
            rewards->SetActive(false);
            winner->AchievementPanel = rewards;
            // This and the objects below come after the indexed children; inserting one earlier
            // would shift the indexes that the header promises.
            UnlockProgressPrefab().build(
                *engine::GameObject::Create("UnlockProgress", root.transform()));
            FourVsFourUnlockedPanelPrefab().build(
                *engine::GameObject::Create("FourVsFourUnlocked", root.transform()));
            engine::GameObject::Create("InAppReview", root.transform())
                ->AddComponent<InAppReviewManager>();
            RateUsMatchPrefab().build(*engine::GameObject::Create("RateUs", root.transform()));
          }};
}

}  // namespace scenes
