/*
 * Runs a timed weapon: a press starts the flame, a burst timer ends it, and a refill brings the
 * fire button back. FireFlameButtonPressed starts two coroutines with the same wait, one stopping
 * the flame and one going on to Refill, so a full cycle takes about 5 s + 5 s = 10 s. While
 * _isFiring is set, Update looks for a tent to ignite each frame. Enabling and disabling the
 * component swap its controls with the ordinary shoot and reload buttons.
 */
#include "combat/FlameThrowerGun.h"

#include "combat/JoyStickTouchManager.h"
#include "engine/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "missions/BurningTentController.h"

engine::Ref<FlameThrowerGun> FlameThrowerGun::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FlameThrowerGun::Instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

FlameThrowerGun* FlameThrowerGun::GetInstance() {
  return engine::CachedInstance(Instance);
}

void FlameThrowerGun::Awake() {
  Instance = this;
  if (!_thisAudioSource) _thisAudioSource = GetComponent<engine::AudioSource>();
}

// The reload button's state is saved before it is hidden, because OnDisable puts that saved state
// back. The fire button is switched on first and a restarted Refill then switches it off again, so
// the refill check has to stay last.
void FlameThrowerGun::OnEnable() {
  Show(ShootButton, false);
  if (FireButton) {
    FireButton->gameObject()->SetActive(true);
    FireButton->SetEnabled(true);
  }
  if (RefillingSlider) RefillingSlider->gameObject()->SetActive(false);
  if (FlameParticle) FlameParticle->Stop();
  Show(FlameFlare, false);
  _isFiring = false;
  if (ReloadButton) {
    _initialRelaodButtonState = ReloadButton->activeSelf();
    ReloadButton->SetActive(false);
  }
  // Hidden mid-refill, the gun refills again from empty.
  if (_isrefilling) StartCoroutine(Refill());
}

void FlameThrowerGun::OnDisable() {
  Show(ShootButton, true);
  if (FireButton) FireButton->gameObject()->SetActive(false);
  if (RefillingSlider) RefillingSlider->gameObject()->SetActive(false);
  if (FlameParticle) FlameParticle->Stop();
  Show(ReloadButton, _initialRelaodButtonState);
}

void FlameThrowerGun::FireFlameButtonPressed() {
  // The button is off while the flame burns and while the gun refills.
  if (FireButton && !FireButton->enabled()) return;
  if (FireButton) FireButton->SetEnabled(false);
  if (FlameParticle) FlameParticle->Play();
  Show(FlameFlare, true);
  _isFiring = true;
  if (_thisAudioSource) _thisAudioSource->Play();
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetPlayerMovable(false);
  // Both timers start from the same press, so refilling begins as the burst ends and not after a
  // further wait.
  StartCoroutine(StopFlameAfterTime(kBurst));
  StartCoroutine(RefillTheGun(kBurst));
}

void FlameThrowerGun::StopFlame() {
  if (FlameParticle && FlameParticle->isStopped()) return;
  if (FlameParticle) FlameParticle->Stop();
  Show(FlameFlare, false);
  if (_thisAudioSource) _thisAudioSource->Stop();
}

engine::Coroutine FlameThrowerGun::StopFlameAfterTime(float t) {
  co_await engine::WaitForSeconds{t};
  StopFlame();
  _isFiring = false;
}

engine::Coroutine FlameThrowerGun::RefillTheGun(float t) {
  co_await engine::WaitForSeconds{t};
  co_await Refill();
}

// Fills the slider from 0 to 1 by elapsed time over kRefill: after 2.5 s it shows 2.5 / 5 = 0.5.
// The loop ends at 0.9999, which is about 4.9995 s. _isrefilling stays set throughout, so OnEnable
// can tell that a refill was cut short.
engine::Coroutine FlameThrowerGun::Refill() {
  _isrefilling = true;
  if (RefillingSlider) {
    RefillingSlider->gameObject()->SetActive(true);
    RefillingSlider->SetValue(0.f);
  }
  if (FireButton) FireButton->SetEnabled(false);
  float elapsed = 0.f;
  for (;;) {
    const float filled = elapsed / kRefill;
    if (RefillingSlider) RefillingSlider->SetValue(filled);
    // Summed frame lengths fall a hair short of the 5 s: that is not another frame's refill.
    if (filled >= 1.f - 1e-4f) break;
    elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (RefillingSlider) RefillingSlider->gameObject()->SetActive(false);
  if (FireButton) FireButton->SetEnabled(true);
  _isrefilling = false;
}

// StartBurning is called again on every frame the ray rests on a tent, not once per burst. The tag
// is read from the collider's own object, while the controller may sit on a parent.
void FlameThrowerGun::Update() {
  if (!_isFiring) return;
  if (!engine::Physics::Raycast(transform()->position(), transform()->forward(), _hit, kRange,
                                kFlameMask))
    return;
  if (!_hit.collider || !_hit.collider->gameObject()->CompareTag("tent")) return;
  if (auto* tent = _hit.collider->GetComponentInParent<BurningTentController>())
    tent->StartBurning();
}

const engine::MethodTable* FlameThrowerGun::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("FireFlameButtonPressed", &FlameThrowerGun::FireFlameButtonPressed);
  return &table;
}
