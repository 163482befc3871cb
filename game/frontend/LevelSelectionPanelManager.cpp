/*
 * Drives the campaign's chapter screen, from opening on the player's furthest chapter to leaving
 * for the gun choice or the main menu. Start adds up the chapter sizes, works out which chapter
 * holds the highest level and opens it through ChapterButtonPressed, the same path a tab press
 * takes. That switches the visible view and starts a coroutine that sets the scrollbars a frame
 * later. Level buttons take their logos from LogoOf and, once they have set the match state, call
 * CheckInternetConnectionAndStartLevel.
 */
#include "frontend/LevelSelectionPanelManager.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/CampaignModeEpisodeButtonsCreator.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/LevelsListManager.h"
#include "frontend/LoadingGameManager.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/MapPartsManager.h"

engine::Ref<LevelSelectionPanelManager> LevelSelectionPanelManager::Instance;
int LevelSelectionPanelManager::_currentChapter = 0;
bool LevelSelectionPanelManager::IsVeryFirstGame = false;

namespace {
// Puts the three statics back to their initial values, since they outlive any one screen object.
const bool registered = engine::ProcessStatics::Register([] {
  LevelSelectionPanelManager::Instance = nullptr;
  LevelSelectionPanelManager::_currentChapter = 0;
  LevelSelectionPanelManager::IsVeryFirstGame = false;
});
}  // namespace

LevelSelectionPanelManager* LevelSelectionPanelManager::GetInstance() {
  // Level buttons may ask before this screen's Awake has run, so the scene is searched while
  // nothing is stored.
  if (!Instance) Instance = engine::FindObjectOfType<LevelSelectionPanelManager>();
  return Instance.get();
}

void LevelSelectionPanelManager::Awake() {
  Instance = this;
}

CampaignModeEpisodeButtonsCreator* LevelSelectionPanelManager::ChapterCreator(int n) const {
  switch (n) {
    case 1:
      return Chapter1ButtonCreator.get();
    case 2:
      return Chapter2ButtonCreator.get();
    case 3:
      return Chapter3ButtonCreator.get();
    case 4:
      return Chapter4ButtonCreator.get();
    case 5:
      return Chapter5ButtonCreator.get();
    default:
      return nullptr;
  }
}

engine::Ref<engine::Scrollbar> LevelSelectionPanelManager::LevelScroller(int n) const {
  const engine::Ref<engine::Scrollbar>* bars[] = {
      &Chapter1LevelsScrollerSlider, &Chapter2LevelsScrollerSlider, &Chapter3LevelsScrollerSlider,
      &Chapter4LevelsScrollerSlider, &Chapter5LevelsScrollerSlider};
  // The array holds pointers to the members, so only the chosen Ref is copied. Chapter 1 is
  // position 0; a number outside 1 to 5 gives an empty Ref.
  return n >= 1 && n <= kChapters ? *bars[n - 1] : engine::Ref<engine::Scrollbar>();
}

// Walks a running total of the sizes until it reaches the level. With sizes of 10 each, level 10
// stops at total 10 in chapter 1, while level 11 goes on to total 20 in chapter 2. The last
// chapter is not added up: it takes whatever lies beyond the first four, even a level past the end
// of the campaign.
int LevelSelectionPanelManager::ChapterOfLevel(int highest, const int (&sizes)[kChapters]) {
  int total = 0;
  for (int chapter = 1; chapter < kChapters; ++chapter) {
    total += sizes[chapter - 1];
    if (highest <= total) return chapter;
  }
  return kChapters;
}

// Returns a reference to a member, so the caller must copy it if it has to outlive this screen.
const std::string& LevelSelectionPanelManager::LogoOf(
    LevelDetailsForCampaign::LevelMode mode) const {
  using Mode = LevelDetailsForCampaign::LevelMode;
  switch (mode) {
    case Mode::SniperMode:
      return SniperLogo;
    case Mode::Hostess:
      return HOstessLogo;
    case Mode::SafeGuard:
      return SafeGuardLogo;
    case Mode::FireMode:
      return FireModeLogo;
    case Mode::BombDefuse:
      return BombDefuseLogo;
  }
  // A value that no case names falls back to the locked picture.
  return LockedLogo;
}

void LevelSelectionPanelManager::Start() {
  Instance = this;
  int sizes[kChapters] = {};
  int sum = 0;
  for (int n = 1; n <= kChapters; ++n) {
    // A chapter without a builder keeps size 0, so ChapterOfLevel passes over it. The indicators
    // are all hidden here, and just one is shown again below.
    if (CampaignModeEpisodeButtonsCreator* c = ChapterCreator(n)) {
      if (c->CurrentLevelIndicatorBloopImage) c->CurrentLevelIndicatorBloopImage->SetActive(false);
      sizes[n - 1] = c->TotalLevelsInThisChapter;
      sum += c->TotalLevelsInThisChapter;
    }
  }
  // Every button needs a record; a shorter table shows its missing levels as locked.
  if (LevelsListManager* table = LevelsListManager::GetInstance())
    if (sum > static_cast<int>(table->LevelsList.size()))
      engine::Log::Error("LevelSelectionPanelManager: the chapters hold " + std::to_string(sum) +
                         " levels, the level table " + std::to_string(table->LevelsList.size()));

  // With nothing saved the highest level is 1, which opens the first chapter that has levels.
  const int h = engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
  const int chapter = ChapterOfLevel(h, sizes);
  if (CampaignModeEpisodeButtonsCreator* c = ChapterCreator(chapter))
    if (c->CurrentLevelIndicatorBloopImage) c->CurrentLevelIndicatorBloopImage->SetActive(true);
  ChapterButtonPressed(chapter);
}

void LevelSelectionPanelManager::ChapterButtonPressed(int chapterNum) {
  if (chapterNum < 1 || chapterNum > kChapters) return;
  // All views go off before one goes on, so the chapter shown before need not be remembered.
  for (const auto& view : ChapterButtonObjects)
    if (view) view->SetActive(false);
  _currentChapter = chapterNum;
  // The list may be shorter than kChapters or have empty places; the chapter then counts as
  // current with no view shown.
  if (chapterNum - 1 < static_cast<int>(ChapterButtonObjects.size()) &&
      ChapterButtonObjects[chapterNum - 1])
    ChapterButtonObjects[chapterNum - 1]->SetActive(true);
  StartCoroutine(ScrollToChapter(chapterNum));
}

// Moves the chapter strip to the chosen tab and, in the furthest chapter only, the level list to
// the furthest button. Nothing here checks chapterNum; ChapterButtonPressed has already limited it
// to 1 to 5.
engine::Coroutine LevelSelectionPanelManager::ScrollToChapter(int chapterNum) {
  // The scrollbars are set one frame after the chapter's view was switched on.
  co_await engine::NextFrame{};
  static constexpr float kChapterScroll[kChapters] = {0.f, 0.28f, 0.53f, 0.78f, 1.f};
  if (ScrollViewHorizentalSlider)
    ScrollViewHorizentalSlider->SetValue(kChapterScroll[chapterNum - 1]);
  CampaignModeEpisodeButtonsCreator* c = ChapterCreator(chapterNum);
  // The size test keeps the division below from dividing by zero. A furthest button at index 3 of
  // 12 levels scrolls to 0.25.
  if (c && c->IsThisHighestUnlockedChapter && c->TotalLevelsInThisChapter > 0)
    if (auto bar = LevelScroller(chapterNum))
      bar->SetValue(static_cast<float>(c->HighestUnlockedButtonObjectIndex) /
                    static_cast<float>(c->TotalLevelsInThisChapter));
}

// Expects the level's number, record and difficulty to be set already, as LevelButtonClicked does;
// its own argument is not read.
void LevelSelectionPanelManager::CheckInternetConnectionAndStartLevel(int /*level*/) {
  if (InternetCheckerLoadingPanel) InternetCheckerLoadingPanel->SetActive(true);
  // Campaign levels need no network: straight on to the gun choice.
  if (GunSelectionObject) GunSelectionObject->ShowGunSelectionPanel();
  gameObject()->SetActive(false);
}

void LevelSelectionPanelManager::BackButtonPressed() {
  if (MapSelectionPanel) MapSelectionPanel->SetActive(false);
  if (LoadingPanel) LoadingPanel->SetActive(true);
  // Cleared before GoToMainMenu is called, so that call already finds level mode off.
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  if (BeforeGameStartsSettings* settings = BeforeGameStartsSettings::GetInstance())
    settings->GoToMainMenu();
}

// Prepares level 1 just as a click on its button would, but goes to the loading manager without
// the gun choice. Without a record for level 1 it stops before any match state changes.
void LevelSelectionPanelManager::StartVeryFirstGame() {
  LevelsListManager* table = LevelsListManager::GetInstance();
  LevelDetailsForCampaign* first = table ? table->LevelAt(1) : nullptr;
  if (!first) {
    engine::Log::Error("LevelSelectionPanelManager: no record for level 1");
    return;
  }
  LevelDesigner::CurrentLevelNumberValue = 1;
  MapPartsManager::_mapPart = 1;
  if (LevelDifficultyManager* difficulty = LevelDifficultyManager::GetInstance())
    difficulty->SetLevelsDifficultyValues(*first);
  // The match reads the level from here, as after a level button.
  LevelDesigner::CurrentLevelDetails = first;
  if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
}

const engine::MethodTable* LevelSelectionPanelManager::Methods() const {
  using L = LevelSelectionPanelManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ChapterButtonPressed", &L::ChapterButtonPressed)
          .Add("CheckInternetConnectionAndStartLevel", &L::CheckInternetConnectionAndStartLevel)
          .Add("BackButtonPressed", &L::BackButtonPressed)
          .Add("StartVeryFirstGame", &L::StartVeryFirstGame);
  return &table;
}
