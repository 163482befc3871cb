#pragma once

#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The user's achievement notices.
class HeadShotAndDoubleKillNotificationManager : public engine::Component {
 public:
  static engine::Ref<HeadShotAndDoubleKillNotificationManager> Instance;
  static HeadShotAndDoubleKillNotificationManager* GetInstance();

  void ShowNotification(std::string_view /*announce*/) {}
};
