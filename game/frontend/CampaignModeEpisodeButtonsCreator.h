#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/presentation/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LevelButtonClick;

// One campaign chapter's level buttons, a zig-zag of top and bottom buttons with a pair of
// spacers after each top button.
class CampaignModeEpisodeButtonsCreator : public engine::Component {
 public:
  int ChapterNumber = 1;
  int TotalLevelsInThisChapter = 0;
  engine::Color ThisChaptersThemeColor{1.f, 1.f, 1.f, 1.f};
  engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.f};
  engine::Prefab ReferenceButtonTop, ReferenceSpace1, ReferenceSpace2, ReferenceButtonBottom;
  // Where the copies go: the templates' parent.
  engine::Ref<engine::Transform> ButtonsParent;
  engine::Ref<engine::GameObject> CurrentLevelIndicatorBloopImage;

  int _currentHighestLevel = 1;
  int _totalPreviousLevels = 0;
  bool _isThisChapterUnlocked = false;
  bool IsThisHighestUnlockedChapter = false;
  int HighestUnlockedButtonObjectIndex = 0;

  void Start() override;

 private:
  void MakeButtons();
  void Copy(const engine::Prefab& prefab, bool hideConnector);
  void MakeLevelButton(const engine::Prefab& prefab, int position);
};
