#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class LevelDetailsForCampaign;

// One campaign level button. Hierarchy: child 0 the marker of the highest unlocked level;
// child 1's child 1 the mode icon, whose child 0 is the hostage blindfold.
class LevelButtonClick : public engine::Component {
 public:
  int ThisLevelNumber = 0;
  bool IsEnabled = false;
  bool IsThisChapterUnlocked = false;

  engine::Ref<LevelDetailsForCampaign> _thisLevelDetails;
  engine::Ref<engine::Image> IconImage, BlindFold;
  engine::Ref<engine::Text> LevelText, LevelDetailText;
  std::vector<engine::Ref<engine::Image>> ImagesToChangeColor;
  engine::Ref<engine::Animator> ThisAnimator;

  void Start() override;
  // A level without a record is refused.
  void LevelButtonClicked(int number);
  void SetColor(const engine::Color& color);

  const engine::MethodTable* Methods() const override;
};
