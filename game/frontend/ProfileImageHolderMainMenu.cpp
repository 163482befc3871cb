/*
 * Finds the avatar holder on first request and keeps it in a shared static; while that is empty,
 * each call searches again.
 */
#include "frontend/ProfileImageHolderMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ProfileImageHolderMainMenu> ProfileImageHolderMainMenu::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ProfileImageHolderMainMenu::Instance = nullptr; });
}

ProfileImageHolderMainMenu* ProfileImageHolderMainMenu::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ProfileImageHolderMainMenu>();
  return Instance.get();
}
