#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The avatars a player can choose, by sprite name. Only the list so far; the avatar panel comes
// with the profile screen.
class ProfileImageHolderMainMenu : public engine::Component {
 public:
  static engine::Ref<ProfileImageHolderMainMenu> Instance;
  static ProfileImageHolderMainMenu* GetInstance();

  std::vector<std::string> Images;
};
