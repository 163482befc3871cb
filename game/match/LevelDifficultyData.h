#pragma once

#include <glm/glm.hpp>

class LevelDifficultyManager;

// The campaign difficulty's authored ranges ("difficulty.json" in the data root), the sniper
// zoom slider's range and the health HUD's colours. A bad value is reported with the file and
// field and the built-in one is used; a range whose maximum is below its minimum takes the
// built-in range.
struct LevelDifficultyData {
  static constexpr const char* kFileName = "difficulty.json";

  int MinOpponentsLife = 100, MaxOpponentsLife = 300;
  float MinOpponentsSpeed = 2.5f, MaxOpponentsSpeed = 4.5f;
  float MinZoominLevel = 20.f, MaxZoomInLevel = 60.f;
  float MinVisibility = 40.f, MaxVisibility = 120.f;
  int MinPlayersHealth = 400, MaxPlayersHealth = 1000;
  float ZoomSliderMin = 20.f, ZoomSliderMax = 60.f;
  glm::vec4 RedColor{0.86f, 0.16f, 0.12f, 1.f}, GreenColor{0.2f, 0.8f, 0.25f, 1.f};

  static LevelDifficultyData Load();
  void Apply(LevelDifficultyManager& manager) const;
};
