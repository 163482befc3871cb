/*
 * Places shared service objects in a scene: two prefab copies, each renamed to its prefab's own
 * name, and a fresh object that carries the resolution component.
 */
#include "scenes/SceneServices.h"

#include "engine/Engine.h"
#include "match/ResolutionSetter.h"
#include "scenes/MenuSoundPrefabs.h"

namespace scenes {

void PlaceTextAndClicks(engine::Transform* parent) {
  for (const engine::Prefab& prefab :
       {MenuSoundPrefabs::LanguageMapper(), MenuSoundPrefabs::ClickClips()})
    (parent ? engine::Instantiate(prefab, parent) : engine::Instantiate(prefab))
        ->SetName(prefab.name);
}

void PlaceResolutionSetter() {
  engine::GameObject::Create("ResolutionSetter")->AddComponent<ResolutionSetter>();
}

}  // namespace scenes
