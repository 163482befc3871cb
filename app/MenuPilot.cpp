#include "MenuPilot.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/CampaignModeEpisodeButtonsCreator.h"
#include "frontend/Graph.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "match/GamePlayStarterTorvik.h"

namespace {
// How often the screen is looked at, and how long a player reads a screen before pressing on
// (real seconds, as a player's eyes keep no game clock).
constexpr float kLookInterval = 0.25f;
constexpr float kReadTime = 1.f;
// Presses of a locked map's video button before the pilot gives up.
constexpr int kVideoTries = 3;

engine::GameObject* ShownObject(std::string_view name) {
  for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->name() == name && g->activeInHierarchy() && !g->IsDestroying()) return g.get();
  return nullptr;
}

const char* MapName(int number) {
  switch (number) {
    case 1:
      return "industrial";
    case 3:
      return "dirt";
    case 4:
      return "winter";
    default:
      return "science-fiction";
  }
}
}  // namespace

MenuPilot::MenuPilot(MenuPlan plan) : plan_(std::move(plan)) {}

bool MenuPilot::Shown(const std::string& name) const {
  return ShownObject(name) != nullptr;
}

bool MenuPilot::Pressable(const std::string& name) const {
  engine::GameObject* g = ShownObject(name);
  auto* button = g ? g->GetComponent<engine::Button>() : nullptr;
  return button && button->isActiveAndEnabled() && button->interactable;
}

bool MenuPilot::Read(const std::string& name) {
  if (!Shown(name)) {
    firstSeen_.erase(name);
    return false;
  }
  auto [it, added] = firstSeen_.emplace(name, engine::Time::unscaledTime);
  return engine::Time::unscaledTime - it->second >= kReadTime;
}

bool MenuPilot::Press(const std::string& name) {
  if (!Pressable(name) || !engine::UiDriver::Press(name)) return false;
  presses_.push_back(name);
  firstSeen_.clear();
  return true;
}

void MenuPilot::Step() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  static const std::string kNoScene;
  const std::string& scene = active ? active->name() : kNoScene;
  if (scene != scene_) {
    scene_ = scene;
    sceneSince_ = engine::Time::unscaledTime;
    mapChosen_ = chapterChosen_ = levelChosen_ = gunChosen_ = started_ = ammoBought_ = false;
    videoWanted_ = videoAsked_ = false;
    videoTries_ = 0;
    firstSeen_.clear();
  }
  if (!failure_.empty() || engine::Time::unscaledTime + 1e-4f < nextCheck_) return;
  nextCheck_ = engine::Time::unscaledTime + kLookInterval;
  PressButtons(scene);
}

void MenuPilot::PressButtons(const std::string& scene) {
  // The consent gate shows over the home on a first start only.
  if (Read("AcceptPressed")) {
    Press("AcceptPressed");
    return;
  }
  if (scene == Constants::MainMenuScene) {
    const std::string mode = plan_.campaign ? "CampaignModePressed" : "FourVsFourPressed";
    if (Shown(mode)) homeShown_ = true;
    if (homeErrand_ && !Shown("AcceptPressed") && !homeErrand_()) return;
    if (!Shown("AcceptPressed") && Read(mode)) Press(mode);
  } else if (scene == Constants::GameStarterScene) {
    // The ledger is read again just after the scene opens; the choices are made after it.
    if (engine::Time::unscaledTime - sceneSince_ >= GamePlayStarterTorvik::kLedgerReloadDelay)
      GameStarter();
  }
}

void MenuPilot::GameStarter() {
  // The panels on top first: each covers the ones below it.
  if (Shown("LowAmmoWarningPanel")) {
    if (!ammoBought_ && Read("LowAmmoWarningPanel")) {
      if (Press("BuyAmmoWithCashButton") || Press("BuyAmmoWithAdButton")) ammoBought_ = true;
    } else if (Read("FightButton")) {
      Press("FightButton");
    }
    return;
  }
  if (Shown("WrongGunWarningPanel")) {
    if (Read("WrongGunWarningPanel")) Press("IgnoreWarningAndStartGame");
    return;
  }
  if (Shown("OkayButton")) {
    if (Read("OkayButton")) Press("OkayButton");
    return;
  }
  if (Shown("SelectionPanel")) {
    if (!gunChosen_ && Read("SelectionPanel"))
      gunChosen_ = Press(plan_.gun + "Pressed");
    else if (gunChosen_ && !started_)
      started_ = Press("StartGameButton");
    return;
  }
  if (Shown("WeatherSelectionPanel")) {
    if (Read("WeatherSelectionPanel")) Weather();
    return;
  }
  if (plan_.campaign) {
    if (Shown("NewLevelsModeObject")) Campaign();
    return;
  }
  if (Shown("MapSelectionPanel") && !mapChosen_ && Read("MapSelectionPanel")) Map();
}

void MenuPilot::Map() {
  const std::string suffix = plan_.mapNumber == 4 ? "Winter" : "SciFi";
  const std::string unlockPanel = "UnlockMapNowPanel" + suffix;
  // The game's own unlock: by wins, else cash, else gold (which leaves the map to choose);
  // with none of them, the card's rewarded video.
  if (Shown(unlockPanel)) {
    if (!Press("UnlockWithWinsButton") && !Press("BuyWithCashButton") &&
        !Press("BuyWithGoldButton") && Press("ClosePressed"))
      videoWanted_ = true;
    return;
  }
  const std::string button = "EpisodesPanelPressed" + std::to_string(plan_.mapNumber);
  if (Press(button)) {
    mapChosen_ = true;
    return;
  }
  if ((plan_.mapNumber != 4 && plan_.mapNumber != 5) || !Shown(button)) {
    failure_ = "the map button " + button + " cannot be pressed";
  } else if (!videoWanted_) {
    Press("ShowUnlockPanel" + suffix);
  } else if (Shown("NoVideoNotice" + suffix)) {
    // No video yet: the notice says so; a player tries again once it has gone, a few times.
    videoAsked_ = false;
  } else if (!videoAsked_) {
    if (videoTries_ >= kVideoTries)
      failure_ = std::string("the ") + MapName(plan_.mapNumber) +
                 " map is locked, the balance does not cover its unlock and no video came";
    else if (Read("UnlockNowButton" + suffix) && Press("UnlockNowButton" + suffix)) {
      videoAsked_ = true;
      ++videoTries_;
    }
  }
  // Else the video plays; its reward opens the card.
}

void MenuPilot::Weather() {
  if (plan_.weather == "sunny") {
    Press("SetSunnyMode");
    return;
  }
  const bool snow = plan_.weather == "snow";
  const std::string button = snow ? "SnowModeButton" : "RainModeButton";
  if (Press(button)) return;
  if (!Shown(button)) {
    failure_ = "this map offers no " + plan_.weather + " weather";
    return;
  }
  const std::string kind = snow ? "Snow" : "Rain";
  if (!Press(kind + "WithCash") && !Press(kind + "WithGold"))
    failure_ = plan_.weather + " weather is locked and the balance does not cover its unlock";
}

void MenuPilot::Campaign() {
  auto* screen = LevelSelectionPanelManager::GetInstance();
  if (!screen) return;
  if (!chapterChosen_) {
    if (!Read("NewLevelsModeObject")) return;
    int first = 1;
    for (int c = 1; c <= LevelSelectionPanelManager::kChapters; ++c) {
      CampaignModeEpisodeButtonsCreator* chapter = screen->ChapterCreator(c);
      const int size = chapter ? chapter->TotalLevelsInThisChapter : 0;
      if (plan_.level < first + size) {
        chapterChosen_ = Press("ChapterButtonPressed" + std::to_string(c));
        if (!chapterChosen_)
          failure_ = "the chapter of level " + std::to_string(plan_.level) + " cannot be opened";
        return;
      }
      first += size;
    }
    failure_ = "level " + std::to_string(plan_.level) + " is in no chapter";
    return;
  }
  const std::string level = std::to_string(plan_.level);
  if (levelChosen_) {
    // A locked level's button takes the press and opens nothing.
    if (engine::Time::unscaledTime - levelPressedAt_ >= kReadTime &&
        !Shown("InternetCheckerLoadingPanel"))
      failure_ = "level " + level + " is locked";
    return;
  }
  const std::string button = "Level" + level;
  if (!Read(button)) return;
  levelChosen_ = Press(button);
  levelPressedAt_ = engine::Time::unscaledTime;
}

bool MenuPilot::ShowProfile(std::FILE* out) {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (!active || active->name() != Constants::MainMenuScene) return true;
  if (engine::Time::unscaledTime + 1e-4f < nextCheck_) return false;
  nextCheck_ = engine::Time::unscaledTime + kLookInterval;
  if (!profileOpened_) {
    if (Read("ProfileButton")) profileOpened_ = Press("ProfileButton");
    return false;
  }
  // The record fills in once the player data is loaded; the chart is drawn when the panel
  // starts.
  if (!Read("PlayerProfile") || !Shown("TotalGameCount")) return false;
  PrintProfile(out);
  return true;
}

void MenuPilot::PrintProfile(std::FILE* out) {
  auto text = [](const char* name) {
    engine::GameObject* g = ShownObject(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
  };
  std::fprintf(out, "Profile of \"%s\": rating %s, kills per death %s, wins %s, head shots %s\n",
               text("UserName").c_str(), text("RatingText").c_str(), text("KillDeathText").c_str(),
               text("WinLossText").c_str(), text("HeadShotPercentText").c_str());
  // The statistic rows: label and value texts side by side, in the order they were made.
  if (engine::GameObject* rows = ShownObject("StatRows")) {
    engine::Transform* t = rows->transform();
    std::string label;
    for (int i = 0; i < t->childCount(); ++i) {
      auto* row = t->GetChild(i)->gameObject()->GetComponent<engine::Text>();
      if (!row) continue;
      if (row->gameObject()->name() == "TotalGameText") {
        label = row->text;
      } else {
        std::fprintf(out, "Profile row %s: %s\n", label.c_str(), row->text.c_str());
      }
    }
  }
  if (ShownObject("NoDataAvailabe")) std::fprintf(out, "Profile chart: no data\n");
  // The chart's dots by series colour, each as its position on the chart's area and the point
  // it stands for.
  auto* graph = Graph::GetInstance();
  engine::GameObject* area = ShownObject("Graph");
  if (!graph || !area) return;
  const glm::vec2 size = graph->_graphwindowSize;
  for (std::size_t s = 0; s < graph->GraphItem.size(); ++s) {
    const glm::vec4 colour = graph->GraphItem[s].GraphColor;
    std::fprintf(out, "Profile chart series %zu:", s + 1);
    engine::Transform* t = area->transform();
    for (int i = 0; i < t->childCount(); ++i) {
      engine::GameObject* dot = t->GetChild(i)->gameObject();
      auto* image = dot->GetComponent<engine::Image>();
      auto* rect = dot->GetComponent<engine::RectTransform>();
      if (dot->name() != "circleImage" || !image || !rect || image->color != colour) continue;
      const glm::vec2 at = rect->anchoredPosition();
      const float x = size.x > 0.f ? at.x / size.x * graph->Max.x : 0.f;
      const float y = size.y > 0.f ? at.y / size.y * graph->Max.y : 0.f;
      std::fprintf(out, " (%.0f, %.0f)", static_cast<double>(x), static_cast<double>(y));
    }
    std::fprintf(out, "\n");
  }
}
