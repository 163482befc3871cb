#pragma once

namespace engine {
class Scene;
}

// The splash scene (build index 0): its canvas holds the loading bar "LoadingSlider".
struct SplashScene {
  static void Build(engine::Scene& scene);
};
