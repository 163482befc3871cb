/*
 * Runs the flamethrower figure: enabling it resets the flame and the idle pose, Fire starts the
 * flame and tests at once for a tent ahead, and StopFlame follows later to end the effect and show
 * the refuelling display.
 */
#include "missions/ThirdPersonSoldierManager.h"

#include "engine/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"
#include "match/LoadingAnimatinManager.h"
#include "missions/BurningTentController.h"

void ThirdPersonSoldierManager::OnEnable() {
  if (FlameParticle) FlameParticle->Stop();
  if (ThisAnimator) {
    ThisAnimator->SetEnabled(true);
    ThisAnimator->SetBool("idle", true);
  }
  _thisAudioSource = GetComponent<engine::AudioSource>();
  engine::RaycastHit hit;
  // The hit distance becomes a negative offset: ground 1.5 below the probe point gives -1.5. With
  // no hit within 10 units the agent keeps its offset.
  if (engine::Physics::Raycast(navhit, {0.f, -1.f, 0.f}, hit, kGroundProbe))
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->baseOffset = -hit.distance;
}

void ThirdPersonSoldierManager::Fire() {
  if (FlameParticle) FlameParticle->Play();
  if (_thisAudioSource && FlameAudio) _thisAudioSource->PlayOneShot(FlameAudio);
  // Each press stops its own flame 5 s on.
  Invoke("StopFlame", kFlameTime);
  // The ray starts at the gun tip, or at the figure when there is none, but its direction is
  // always the figure's own forward.
  const engine::Transform* from = GunTip ? GunTip.get() : transform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from->position(), transform()->forward(), hit, kRange, kFlameMask))
    return;
  // The tag is tested on the object that was hit, while the controller is searched for up its
  // parents, so a tent's child collider needs the tag itself.
  if (!hit.collider || !hit.collider->gameObject()->CompareTag("tent")) return;
  if (auto* tent = hit.collider->GetComponentInParent<BurningTentController>())
    tent->StartBurning();
}

void ThirdPersonSoldierManager::StopFlame() {
  if (FlameParticle) FlameParticle->Stop();
  if (_thisAudioSource && RefillingAudio) _thisAudioSource->PlayOneShot(RefillingAudio);
  if (auto* loading = LoadingAnimatinManager::Instance.get())
    loading->ShowLoadingObject(kRefuelTime, "Refueling");
}

// Fire schedules StopFlame by this string, so the two spellings must stay the same.
const engine::MethodTable* ThirdPersonSoldierManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("Fire", &ThirdPersonSoldierManager::Fire)
          .Add("StopFlame", &ThirdPersonSoldierManager::StopFlame);
  return &table;
}
