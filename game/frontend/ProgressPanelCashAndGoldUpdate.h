/*
 * Declares a panel component that polls the shared balances and exposes two sound methods by name.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"

// The unlock-progress panel's balances and its animation's sounds.
class ProgressPanelCashAndGoldUpdate : public engine::Component {
 public:
  // Rewritten on each Update from RemoteValueFetch, so text set elsewhere does not last.
  engine::Ref<engine::Text> TopPanelTotalCash, TopPanelTotalGold;
  std::shared_ptr<engine::AudioClip> ButtonSound, BoxComingSound;
  // Both clips play through this one source.
  engine::Ref<engine::AudioSource> AudioSourceForAnimation;

  void Update() override;
  void PlayButtonSound();
  void PlayBoxStartSound();

  const engine::MethodTable* Methods() const override;
};
