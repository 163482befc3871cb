#pragma once

namespace engine {
class Scene;
}

// The "GameComponents" scene: the persistent gameplay root "GameComponents" with children
// 0 "DoNotDestroy" (never destroyed; the resolver "LevelDesigner" under it, so destroying the
// resolver leaves children 1 and 2 where they are), 1 the match set (inactive, MatchSetPrefab),
// 2 the matchmaking screen (inactive); beside the root "SceneManager" (GameComponentsSceneManager
// with its "LoadingPanel", slider and advancing "TipsMessage") and the ad facade "AdManager".
class GameComponentsScene {
 public:
  static void Build(engine::Scene& scene);
};
