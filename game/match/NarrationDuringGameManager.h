#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The narration strip of the match; so far it only keeps the latest small notice.
class NarrationDuringGameManager : public engine::Component {
 public:
  static engine::Ref<NarrationDuringGameManager> Instance;
  static NarrationDuringGameManager* GetInstance();

  std::string SmallNotificationText;

  void ShowSmallNotification(const std::string& text) { SmallNotificationText = text; }
};
