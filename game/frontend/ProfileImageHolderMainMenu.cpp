#include "frontend/ProfileImageHolderMainMenu.h"

#include "engine/Engine.h"

engine::Ref<ProfileImageHolderMainMenu> ProfileImageHolderMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ProfileImageHolderMainMenu::_instance = nullptr; });
}

ProfileImageHolderMainMenu* ProfileImageHolderMainMenu::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<ProfileImageHolderMainMenu>();
  return _instance.get();
}

void ProfileImageHolderMainMenu::Awake() {
  CurrentlySelectedImageIndex = engine::Prefs::GetInt(ProfileImageIndexPrefs, 0);
  _instance = this;
}

void ProfileImageHolderMainMenu::OnApplicationQuit() {
  SaveImageSelectedIndex();
}

void ProfileImageHolderMainMenu::SaveImageSelectedIndex() {
  engine::Prefs::SetInt(ProfileImageIndexPrefs, CurrentlySelectedImageIndex);
}

int ProfileImageHolderMainMenu::SafeIndex() const {
  const bool inRange = CurrentlySelectedImageIndex >= 0 &&
                       CurrentlySelectedImageIndex < static_cast<int>(Images.size());
  return inRange ? CurrentlySelectedImageIndex : 0;
}

std::string ProfileImageHolderMainMenu::CurrentImage() const {
  return Images.empty() ? std::string() : Images[static_cast<std::size_t>(SafeIndex())];
}
