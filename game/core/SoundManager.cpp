/*
 * Plays one of three one-shot sounds through the AudioSource that Start looks up. Each play method
 * stays silent unless both the source and its own clip are present, so a clip left unbound costs
 * only that sound.
 */
#include "core/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/presentation/AudioSource.h"

void SoundManager::Start() {
  // Replaces a source bound in the scene, even when the lookup finds none.
  source = GetComponent<engine::AudioSource>();
}

void SoundManager::Pickup() {
  if (source && pickupSound) source->PlayOneShot(pickupSound);
}

void SoundManager::InventoryOpen() {
  if (source && inventoryOpenSound) source->PlayOneShot(inventoryOpenSound);
}

void SoundManager::Click() {
  if (source && clickSound) source->PlayOneShot(clickSound);
}

const engine::MethodTable* SoundManager::Methods() const {
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("Pickup", &SoundManager::Pickup)
                                               .Add("InventoryOpen", &SoundManager::InventoryOpen)
                                               .Add("Click", &SoundManager::Click);
  return &table;
}
