#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The compass of pointers around the crosshair: one pointer per living opponent, turned to
// that opponent's bearing from the user's view, and the hostage pointer in rescue levels.
// Pointer i always serves tracked opponent i; pointers are interchangeable.
class ShowOpponentsDirection : public engine::Component {
 public:
  static engine::Ref<ShowOpponentsDirection> Instance;
  static ShowOpponentsDirection* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> Pointers;
  // The pointer; its copies go under `PointersParent` (this object when unset).
  engine::Prefab pointerImage;
  engine::Ref<engine::Transform> PointersParent;
  engine::Ref<engine::GameObject> HostagesImage;
  std::vector<engine::Ref<engine::GameObject>> Players;
  engine::Ref<engine::Transform> _directionLookAt;
  engine::Ref<engine::GameObject> _currentPlayer;
  glm::vec3 _showBulletDir{0.f};
  bool _isHostageMode = false;
  engine::Ref<engine::Transform> _hostageDestnTransform;

  void AddNewOpponentsPointer(engine::GameObject* newPlayer);
  void RemoveOpponentsPointer(engine::GameObject* deadPlayer);
  void HostagesRescued(engine::Transform* newTransform);

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  // Pointers given back by deaths, hidden, for the next respawn: a respawn makes no object.
  static constexpr std::size_t kSpareRoom = 8;
  std::vector<engine::Ref<engine::GameObject>> _sparePointers;
  void Track(engine::GameObject* opponent);
  bool IsTracked(const engine::GameObject* opponent) const;
  // The bearing of `target` seen from the user, as the pointer's z turn.
  float PointerTurn(const engine::Transform* target);
};
