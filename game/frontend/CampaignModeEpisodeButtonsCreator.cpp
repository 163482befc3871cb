/*
 * Builds the level buttons of one chapter at start. Positions within the chapter, counted from 1,
 * become campaign-wide level numbers by adding the levels of the earlier chapters. The stored
 * highest level then decides which buttons are enabled and which one is marked.
 */
#include "frontend/CampaignModeEpisodeButtonsCreator.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/storage/Prefs.h"
#include "frontend/LevelButtonClick.h"
#include "frontend/LevelSelectionPanelManager.h"

void CampaignModeEpisodeButtonsCreator::Start() {
  _currentHighestLevel = engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
  // If chapters 1 and 2 have 10 and 12 levels, chapter 3 gets 22 and its first level is 23. For a
  // chapter number outside 1 to 5 the total keeps its present value.
  if (ChapterNumber >= 1 && ChapterNumber <= 5) {
    _totalPreviousLevels = 0;
    if (LevelSelectionPanelManager* screen = LevelSelectionPanelManager::GetInstance()) {
      for (int chapter = 1; chapter < ChapterNumber; ++chapter)
        if (CampaignModeEpisodeButtonsCreator* earlier = screen->ChapterCreator(chapter))
          _totalPreviousLevels += earlier->TotalLevelsInThisChapter;
    }
  }
  // After 22 earlier levels, the chapter opens once the highest level reaches 23.
  _isThisChapterUnlocked = _totalPreviousLevels < _currentHighestLevel;
  if (TotalLevelsInThisChapter > 0) MakeButtons();
}

void CampaignModeEpisodeButtonsCreator::MakeButtons() {
  const int last = TotalLevelsInThisChapter;
  // Each pass makes a top button, two spacers and a bottom button. With 5 levels the pass at 5
  // hides both connectors and stops early; with 4, the pass at 3 hides only the second, since
  // nothing follows its bottom button.
  for (int p = 1; p <= last; p += 2) {
    MakeLevelButton(ReferenceButtonTop, p);
    Copy(ReferenceSpace1, p == last);
    Copy(ReferenceSpace2, p == last || p == last - 1);
    if (p == last) break;
    MakeLevelButton(ReferenceButtonBottom, p + 1);
  }
}

void CampaignModeEpisodeButtonsCreator::Copy(const engine::Prefab& prefab, bool hideConnector) {
  if (!prefab) return;
  engine::GameObject* copy = engine::Instantiate(prefab, ButtonsParent.get());
  if (hideConnector && copy->transform()->childCount() > 0)
    copy->transform()->GetChild(0)->gameObject()->SetActive(false);
  copy->SetActive(true);
}

void CampaignModeEpisodeButtonsCreator::MakeLevelButton(const engine::Prefab& prefab,
                                                        int position) {
  if (!prefab) return;
  const int level = _totalPreviousLevels + position;
  engine::GameObject* copy = engine::Instantiate(prefab, ButtonsParent.get());
  // Named by its level, for the players' scripts and the autopilot.
  copy->SetName("Level" + std::to_string(level));
  LevelButtonClick* button = copy->GetComponent<LevelButtonClick>();
  if (button) {
    button->ThisLevelNumber = level;
    button->IsEnabled = level <= _currentHighestLevel;
    button->IsThisChapterUnlocked = _isThisChapterUnlocked;
    button->SetColor(button->IsEnabled ? ThisChaptersThemeColor : DisabledColor);
    if (!button->IsEnabled)
      if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  }
  const bool marked = level == _currentHighestLevel;
  if (copy->transform()->childCount() > 0)
    copy->transform()->GetChild(0)->gameObject()->SetActive(marked);
  // The position in the chapter is kept, not the level: level 25 after 22 earlier ones gives 3.
  if (marked) {
    IsThisHighestUnlockedChapter = true;
    HighestUnlockedButtonObjectIndex = position;
  }
  copy->SetActive(true);
}
