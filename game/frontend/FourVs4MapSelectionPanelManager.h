/*
 * Declares the map panel's scene references and its handlers, four of which Methods makes callable
 * by name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
// Forward declarations are enough here because the class holds these types only through Ref; code
// that uses their members includes the full headers.
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The older team-match map panel: one border per map, then the connection gate.
class FourVs4MapSelectionPanelManager : public engine::Component {
 public:
  static engine::Ref<FourVs4MapSelectionPanelManager> Instance;
  static FourVs4MapSelectionPanelManager* GetInstance();

  engine::Ref<engine::GameObject> IndustrialMapBorder, DirtMapBorder, SnowMapBorder, SciFiMapBorder;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::GameObject> InternetConnectionCheckerPanel, WeatherSelectionPanel,
      LoadingPanel, MapUnlockedParticle;
  engine::Ref<engine::Transform> WInterMapTransform, ScifiMapTransform;
  std::vector<engine::Ref<engine::Animator>> ImageChangerAnimations;
  engine::Ref<engine::Text> TotalCash, TotalGold;
  // Short English name of the last map set through SetMap, for example "Dirt" for 3; empty before
  // that.
  std::string _currentMapToTrack;

  void OnEnable() override;
  void Update() override;
  void SetMap(int num);
  void NextButtonPressed();
  void BackButtonPressed();
  void InterNetConnected();

  const engine::MethodTable* Methods() const override;
};
