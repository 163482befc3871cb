/*
 * Drives one reusable blood droplet, with the rigidbody's kinematic flag as its free or flying
 * state. Update tests the segment between two frames' positions, so a fast droplet cannot skip a
 * thin wall, and both landing and timing out end in Free.
 */
#include "combat/IndividualRBBloodSplat.h"

#include "combat/BloodSplatMaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void IndividualRBBloodSplat::Awake() {
  _rb = GetComponent<engine::Rigidbody>();
}

void IndividualRBBloodSplat::Update() {
  if (!_rb || _rb->isKinematic()) return;
  glm::vec3 now = transform()->position();
  // The first flying frame only records the position, because _prevPos still belongs to the
  // previous flight.
  if (!_recorded) {
    _recorded = true;
    _flightTime = 0.f;
    _prevPos = now;
    return;
  }
  constexpr std::uint32_t kDefaultLayer = 1u << 0;
  engine::RaycastHit hit;
  if (engine::Physics::Linecast(_prevPos, now, hit, kDefaultLayer)) {
    if (auto* maker = BloodSplatMaker::GetInstance())
      maker->InstantiateBloodSplat(hit.point, hit.normal);
    Free();
    return;
  }
  _prevPos = now;
  _flightTime += engine::Time::deltaTime;
  if (_flightTime > FlightBound) Free();
}

void IndividualRBBloodSplat::Free() {
  _rb->SetIsKinematic(true);
  _recorded = false;
  _flightTime = 0.f;
}
