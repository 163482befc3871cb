#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The persistent gameplay root: child 1 is the match set, child 2 the team-match matchmaking
// screen. It lives from the "GameComponents" scene until the match is left.
class GameComponentsDoNotDestroy : public engine::Component {
 public:
  static engine::Ref<GameComponentsDoNotDestroy> Instance;
  static GameComponentsDoNotDestroy* GetInstance();
  // The match's statistics have been folded into the saved state: saved once per match, by
  // whichever way out comes first. Cleared by each new root.
  static bool MatchStatisticsSaved;

  static constexpr int kMatchSetChild = 1;
  static constexpr int kMatchmakingChild = 2;

  void Start() override;
  void OnDestroy() override;

  // The root's child at `index`; null when it has fewer children.
  engine::GameObject* Child(int index) const;
};
