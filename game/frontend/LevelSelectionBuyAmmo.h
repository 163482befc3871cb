#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

// One ammunition or grenade tile of the pre-match screen (9 grenades, 12 Scar, 13 AR15,
// 14 sniper); its action is a rewarded video.
class LevelSelectionBuyAmmo : public engine::Component {
 public:
  int GunIndex = 0;
  engine::Ref<engine::Text> TotalMagazineText, TotalBulletText, AmmoPrice;
  engine::Ref<engine::GameObject> LowAmmoText, VideoIcon;
  engine::Ref<engine::AudioSource> ClickSound;
  std::shared_ptr<engine::AudioClip> BuySound;

  void Update() override;
  void BuyAmmo() {}
  // The tile's button: a rewarded video for its item.
  void WatchVideoPressed();
  void AdViewedForAmmo(Zelkora::AdManager::RewardCallbackData callbackData);

  const engine::MethodTable* Methods() const override;
};
