#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The avatar pictures and the chosen one's index, stored across runs.
class ProfileImageHolderMainMenu : public engine::Component {
 public:
  static constexpr std::string_view ProfileImageIndexPrefs = "PROFILEIMAGEINDEX";
  static engine::Ref<ProfileImageHolderMainMenu> _instance;
  static ProfileImageHolderMainMenu* GetInstance();

  // Sprite names, in order.
  std::vector<std::string> Images;
  int CurrentlySelectedImageIndex = 0;

  void Awake() override;
  void OnApplicationQuit() override;
  void SaveImageSelectedIndex();
  // The chosen index when it names a picture, else 0.
  int SafeIndex() const;
  // The chosen picture ("" when there are none).
  std::string CurrentImage() const;
};
