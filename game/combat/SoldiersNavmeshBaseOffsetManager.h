#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

// Keeps a soldier's feet on the ground it walks over, and its blob shadow under it.
class SoldiersNavmeshBaseOffsetManager : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> ThisAgent;
  bool _isdead = false;
  engine::RaycastHit hit;
  engine::Ray downRay;
  engine::NavMeshHit navhit;
  float _timeCount = 0.f;
  engine::Ref<engine::GameObject> Shadow;

  void SetNavMeshOffset();
  void SoldierDead();
  void SetShadow(bool on);
  void ResetShadow();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Coroutine Refresh();
  engine::CoroutineHandle _refresh;
};
