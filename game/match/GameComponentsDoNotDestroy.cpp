/*
 * Keeps the persistent root alive across scenes and gives access to its children by index. The
 * first instance to start becomes the shared one and clears the saved-statistics flag.
 */
#include "match/GameComponentsDoNotDestroy.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"

engine::Ref<GameComponentsDoNotDestroy> GameComponentsDoNotDestroy::Instance;
bool GameComponentsDoNotDestroy::MatchStatisticsSaved = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  GameComponentsDoNotDestroy::Instance = nullptr;
  GameComponentsDoNotDestroy::MatchStatisticsSaved = false;
});
}  // namespace

GameComponentsDoNotDestroy* GameComponentsDoNotDestroy::GetInstance() {
  return engine::CachedInstance(Instance);
}

void GameComponentsDoNotDestroy::Start() {
  if (Instance && Instance.get() != this) {
    // Removes only this extra component, not its object, and leaves the flag as it was.
    engine::Destroy(this);
    return;
  }
  Instance = this;
  MatchStatisticsSaved = false;
  engine::DontDestroyOnLoad(gameObject());
}

void GameComponentsDoNotDestroy::OnDestroy() {
  // An extra copy being destroyed must not clear the reference to the surviving instance.
  if (Instance.get() == this) Instance = nullptr;
}

engine::GameObject* GameComponentsDoNotDestroy::Child(int index) const {
  engine::Transform* t = transform();
  // With three children, 0 to 2 are valid; any other index logs a warning and gives null, which
  // callers must handle.
  if (index < 0 || index >= t->childCount()) {
    engine::Log::Warning("GameComponentsDoNotDestroy: the root has no child " +
                         std::to_string(index));
    return nullptr;
  }
  return t->GetChild(index)->gameObject();
}
