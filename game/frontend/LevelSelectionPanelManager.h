/*
 * Declares the chapter screen, whose widgets are public references that the code tests before use.
 * Most per-chapter members come in fives, and ChapterCreator and LevelScroller turn a chapter
 * number into the matching one, so callers work with numbers from 1 to kChapters.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "match/LevelDetailsForCampaign.h"

namespace engine {
class GameObject;
class Scrollbar;
class Text;
}  // namespace engine
class CampaignModeEpisodeButtonsCreator;
class GunSelectBeforeGameplay;

// The campaign's chapter screen: five chapter tabs over their level buttons.
class LevelSelectionPanelManager : public engine::Component {
 public:
  // Sizes the arrays of chapter sizes and scroll positions. Raising it also needs a new builder, a
  // new scrollbar, a case in ChapterCreator and a fifth-and-later scroll value.
  static constexpr int kChapters = 5;

  // Set by Awake and Start, or by the search in GetInstance.
  static engine::Ref<LevelSelectionPanelManager> Instance;
  static LevelSelectionPanelManager* GetInstance();
  // The chapter opened last, 1 to kChapters; 0 until one has been opened.
  static int _currentChapter;
  static bool IsVeryFirstGame;

  engine::Ref<CampaignModeEpisodeButtonsCreator> Chapter1ButtonCreator, Chapter2ButtonCreator,
      Chapter3ButtonCreator, Chapter4ButtonCreator, Chapter5ButtonCreator;
  // The view of chapter n sits at position n - 1.
  std::vector<engine::Ref<engine::GameObject>> ChapterButtonObjects;
  engine::Ref<engine::Scrollbar> Chapter1LevelsScrollerSlider, Chapter2LevelsScrollerSlider,
      Chapter3LevelsScrollerSlider, Chapter4LevelsScrollerSlider, Chapter5LevelsScrollerSlider;
  engine::Ref<engine::Scrollbar> ScrollViewHorizentalSlider;
  // Values given to an image's sprite; LockedLogo also serves as the fallback.
  std::string SniperLogo, HOstessLogo, SafeGuardLogo, FireModeLogo, BombDefuseLogo, LockedLogo;
  engine::Ref<engine::GameObject> MapSelectionPanel, LevelSelectionPanel, LoadingPanel,
      InternetCheckerLoadingPanel, NoInternetConnectionPanel, ChaptersScrollView;
  engine::Ref<GunSelectBeforeGameplay> GunSelectionObject;
  engine::Ref<engine::Text> TotalCash, TotalGold;

  void Awake() override;
  void Start() override;

  // Chapters 1 to 5; any other number does nothing.
  void ChapterButtonPressed(int chapterNum);
  // Shows the gun choice and hides this screen; the level must have been set up beforehand.
  void CheckInternetConnectionAndStartLevel(int level);
  void BackButtonPressed();
  void StartVeryFirstGame();

  // Chapter n's builder (1 to 5), else null.
  CampaignModeEpisodeButtonsCreator* ChapterCreator(int n) const;
  // The chapter that holds level `highest`, for the given chapter sizes.
  static int ChapterOfLevel(int highest, const int (&sizes)[kChapters]);
  const std::string& LogoOf(LevelDetailsForCampaign::LevelMode mode) const;

  const engine::MethodTable* Methods() const override;

 private:
  // Needs a chapter from 1 to kChapters, as it indexes a table with it unchecked.
  engine::Coroutine ScrollToChapter(int chapterNum);
  // Empty for a number outside 1 to kChapters.
  engine::Ref<engine::Scrollbar> LevelScroller(int n) const;
};
