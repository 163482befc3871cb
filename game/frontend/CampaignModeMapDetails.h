/*
 * Ties a map card's scene objects to the handlers that lock and unlock it. OnEnable and
 * UnlockThisMap both go through ShowLocked, which keeps the panels and the button in step.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
}  // namespace engine

// One map card of the map panel, with its lock state; the winter and science-fiction maps
// start locked.
class CampaignModeMapDetails : public engine::Component {
 public:
  // These values are not the numbers EpisodesPanelPressed takes: winter is 2 here and 4 there.
  enum class WhichMap { Dirt = 0, Industrial = 1, Winter = 2, SciFi = 3 };

  static int WinterMapCashPrice;
  static int ScifiMapCashPrice;
  static int WinterMapGoldPrice;
  static int ScifiMapGoldPrice;
  // How long the notice for a missing ad stays, counted from the latest press.
  static constexpr float kNoticeSeconds = 2.5f;
  static constexpr float kDuckVolume = 0.01f;
  static constexpr float kDuckSeconds = 2.45f;

  WhichMap MapType = WhichMap::Dirt;
  engine::Ref<engine::GameObject> MapsProperties, UnlockMapPanel, UnlockNowButton,
      UnlockedAnimationObject, NoInternetConnectionObject;
  engine::Ref<engine::AudioSource> AudioSourceForThisPanel;
  std::shared_ptr<engine::AudioClip> ErrorSound;
  engine::Ref<engine::Slider> UnlockWithWinSlider, UnlockWithCash, UnlockWithGold;
  engine::Ref<engine::GameObject> UnlockNow;

  void OnEnable() override;
  void UnlockThisMap();
  void UnlockMapNowPressed();
  void UnlockMapWithAdPressed();
  void UnlockMap(Zelkora::AdManager::RewardCallbackData data);

  const engine::MethodTable* Methods() const override;

 private:
  void ShowLocked(bool locked);
  engine::Coroutine HideNotice();
  // The running HideNotice coroutine, or empty when no notice is waiting to be hidden.
  engine::CoroutineHandle _noticeTimer;
};
