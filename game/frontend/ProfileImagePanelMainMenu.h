#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The avatar picker: one slot per picture, the chosen one highlighted.
class ProfileImagePanelMainMenu : public engine::Component {
 public:
  // The first slot: a highlight image whose first child is the avatar button.
  engine::Ref<engine::Image> SelectedBackground;
  std::vector<engine::Ref<engine::Image>> SelectedBackgrounds;
  std::vector<engine::Ref<engine::Button>> AvatarButtons;

  void Start() override;
  void ButtonClicked(engine::Button* b);

 private:
  void Highlight(int index, bool on);
  int highlighted_ = -1;
};
