/*
 * Shows kill banners and plays the announcer's voice for some of them. ShowNotification replaces
 * any running sequence with a new Show coroutine, which waits, picks a free image, sets its
 * picture and finally hides both images. The two images let a new banner appear while the one from
 * a stopped sequence is still up.
 */
#include "combat/HeadShotAndDoubleKillNotificationManager.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

engine::Ref<HeadShotAndDoubleKillNotificationManager>
    HeadShotAndDoubleKillNotificationManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { HeadShotAndDoubleKillNotificationManager::Instance = nullptr; });

void Announce(std::string_view type) {
  if (auto* audio = AudioManager::GetInstance()) audio->Announce(type);
}

void Hide(engine::Image* image) {
  if (image) image->gameObject()->SetActive(false);
}
}  // namespace

HeadShotAndDoubleKillNotificationManager* HeadShotAndDoubleKillNotificationManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void HeadShotAndDoubleKillNotificationManager::ShowNotification(std::string_view type) {
  // The banner already showing stays up until the new sequence hides both.
  StopCoroutine(NotificationShow);
  // The sequence outlives the caller's text, so it keeps the game's own constant of that name
  // (an unknown name shows the banner without a picture, as before).
  std::string_view known;
  // The match is by text, and the stored view then points at the constant instead of the caller's
  // buffer.
  for (std::string_view name :
       {Constants::HeadShotAnnounce, Constants::DoubleKillAnnounce, Constants::TrippleKillAnnounce,
        Constants::RevengeAnnounce, Constants::BruteForceAnnounce, Constants::FirstBloodAnnounce})
    if (type == name) known = name;
  NotificationShow = StartCoroutine(Show(known));
}

engine::Coroutine HeadShotAndDoubleKillNotificationManager::Show(std::string_view type) {
  co_await engine::WaitForSeconds{kDelay};
  engine::Image* image = NotificationAnnouncementImage1.get();
  // If the first image is still up from an interrupted sequence, the second is used. If both are
  // up, the second gets the new picture.
  if (image && image->gameObject()->activeSelf()) image = NotificationAnnouncementImage2.get();
  const std::string* sprite = nullptr;
  bool announceNow = false;
  if (type == Constants::HeadShotAnnounce) {
    sprite = &HeadShotSprite;
  } else if (type == Constants::DoubleKillAnnounce) {
    sprite = &DoubleKillSprite;
    announceNow = true;
  } else if (type == Constants::TrippleKillAnnounce) {
    sprite = &TrippleKillSprite;
  } else if (type == Constants::RevengeAnnounce) {
    sprite = &RevengeSprite;
    announceNow = true;
  } else if (type == Constants::BruteForceAnnounce) {
    sprite = &BrureForceSprite;
  } else if (type == Constants::FirstBloodAnnounce) {
    sprite = &FirstBloodSprite;
  }
  if (image) {
    image->gameObject()->SetActive(true);
    if (sprite) image->sprite = *sprite;
  }
  // Double kill and revenge are voiced as the banner appears, a head shot after a further delay.
  // The other types are shown without a voice from here.
  if (announceNow) Announce(type);
  if (type == Constants::HeadShotAnnounce) {
    co_await engine::WaitForSeconds{kHeadShotAnnounceDelay};
    Announce(type);
  }
  // A head shot banner stays up for both waits together. The images are read afresh afterwards,
  // since they may have gone in the meantime.
  co_await engine::WaitForSeconds{kShowSeconds};
  Hide(NotificationAnnouncementImage1.get());
  Hide(NotificationAnnouncementImage2.get());
}
