#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Shows or hides a set of main-menu objects together.
class ShowOrHideMainMenuComponents : public engine::Component {
 public:
  static engine::Ref<ShowOrHideMainMenuComponents> Instance;
  static ShowOrHideMainMenuComponents* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> MainMenuComponents;

  void ShowMainMenuComponents(bool show);
};
