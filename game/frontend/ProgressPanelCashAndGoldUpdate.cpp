/*
 * Copies the cash and gold totals into their labels on each update and plays two one-shot sounds
 * on request. Labels, clips and audio source may each be unset, which skips just that part.
 */
#include "frontend/ProgressPanelCashAndGoldUpdate.h"

#include <string>

#include "core/RemoteValueFetch.h"

void ProgressPanelCashAndGoldUpdate::Update() {
  if (TopPanelTotalCash) TopPanelTotalCash->text = std::to_string(RemoteValueFetch::TotalCash);
  if (TopPanelTotalGold) TopPanelTotalGold->text = std::to_string(RemoteValueFetch::TotalGold);
}

void ProgressPanelCashAndGoldUpdate::PlayButtonSound() {
  if (AudioSourceForAnimation && ButtonSound) AudioSourceForAnimation->PlayOneShot(ButtonSound);
}

void ProgressPanelCashAndGoldUpdate::PlayBoxStartSound() {
  if (AudioSourceForAnimation && BoxComingSound)
    AudioSourceForAnimation->PlayOneShot(BoxComingSound);
}

const engine::MethodTable* ProgressPanelCashAndGoldUpdate::Methods() const {
  using P = ProgressPanelCashAndGoldUpdate;
  // Built once and shared by all instances. The strings are the names the sound methods are called
  // by, so they must stay in step with whatever calls them.
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("PlayButtonSound", &P::PlayButtonSound)
                                               .Add("PlayBoxStartSound", &P::PlayBoxStartSound);
  return &table;
}
