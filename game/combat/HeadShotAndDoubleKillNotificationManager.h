#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The user's achievement banners (head shot, double and triple kill, revenge, brute force,
// first blood) on two banner images; a new banner restarts the timing, and both images hide
// together when the newest sequence ends.
class HeadShotAndDoubleKillNotificationManager : public engine::Component {
 public:
  static constexpr float kDelay = 0.4f;
  static constexpr float kHeadShotAnnounceDelay = 0.2f;
  static constexpr float kShowSeconds = 2.f;

  static engine::Ref<HeadShotAndDoubleKillNotificationManager> Instance;
  static HeadShotAndDoubleKillNotificationManager* GetInstance();

  engine::Ref<engine::Image> NotificationAnnouncementImage1, NotificationAnnouncementImage2;
  std::string HeadShotSprite, DoubleKillSprite, TrippleKillSprite, RevengeSprite, BrureForceSprite,
      FirstBloodSprite;
  engine::CoroutineHandle NotificationShow;

  void ShowNotification(std::string_view type);

 private:
  engine::Coroutine Show(std::string_view type);
};
