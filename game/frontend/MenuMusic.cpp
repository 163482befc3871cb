/*
 * Finds the shared music source and lowers its volume for a while. Duck is static but keeps its
 * state in a component it adds to the source's object on first use, and Restore runs there as a
 * coroutine that ends the duck.
 */
#include "frontend/MenuMusic.h"

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AudioSource.h"
#include "services/AdRequestHandler.h"

namespace {
template <class T>
engine::AudioSource* SourceOf(T* singleton) {
  return singleton ? singleton->gameObject()->template GetComponent<engine::AudioSource>()
                   : nullptr;
}
}  // namespace

// The search also moves on when a singleton exists but its object has no audio source.
engine::AudioSource* MenuMusic::Source() {
  if (auto* s = SourceOf(FetchingAndUpdatingGamestoreMainMenu::GetInstance())) return s;
  if (auto* s = SourceOf(FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())) return s;
  return SourceOf(Zelkora::AdManager::AdRequestHandler::GetInstance());
}

void MenuMusic::Duck(float volume, float seconds) {
  engine::AudioSource* source = Source();
  if (!source) return;
  engine::GameObject* owner = source->gameObject();
  MenuMusic* self = owner->GetComponent<MenuMusic>();
  if (!self) self = owner->AddComponent<MenuMusic>();
  // At volume 0.8, a duck to 0.2 stores 0.8; another duck before the restore leaves 0.8 stored
  // instead of taking 0.2.
  if (!self->_ducking) self->_restoreVolume = source->volume;
  self->_ducking = true;
  source->volume = volume;
  // A timer left running would restore the volume too early and clear _ducking during the newer
  // duck.
  if (self->_restore) self->StopCoroutine(self->_restore);
  self->_restore = self->StartCoroutine(self->Restore(seconds));
}

engine::Coroutine MenuMusic::Restore(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (auto* source = gameObject()->GetComponent<engine::AudioSource>())
    source->volume = _restoreVolume;
  _ducking = false;
  _restore = {};
}
