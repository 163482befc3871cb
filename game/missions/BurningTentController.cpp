/*
 * Burns a tent down in two hits. The first runs FirstBurn, which blackens the material, sets off
 * the explosion and flame, and then reopens the fire button. The second runs SecondBurn, which
 * dissolves the tent, reports it to FireModeManager and FireModeShowThirdPerson, and fades flame
 * and sound before deactivating the object. Both coroutines use the same timer field, and
 * StartBurning's _burning check keeps them from overlapping.
 */
#include "missions/BurningTentController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/Shader.h"
#include "engine/ui/Button.h"
#include "match/NarrationDuringGameManager.h"
#include "missions/FireModeManager.h"
#include "missions/FireModeShowThirdPerson.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void BurningTentController::Awake() {
  shaderProperty = engine::Shader::PropertyToID("_cutoff");
  _shaderAlbidoColor = engine::Shader::PropertyToID("_Color");
  if (!_renderer) _renderer = GetComponentInChildren<engine::Renderer>(true);
  if (_renderer) _material = _renderer->material();
  if (!_thisAudioSource) _thisAudioSource = GetComponent<engine::AudioSource>();
  // Unset effects are taken by child order, the flame from index 1 and the explosion from index 2,
  // so reordering the children changes what burns.
  if (!LargeFlame && transform()->childCount() > 1)
    LargeFlame = transform()->GetChild(1)->gameObject();
  if (!Explosion && transform()->childCount() > 2)
    Explosion = transform()->GetChild(2)->gameObject();
}

void BurningTentController::Start() {
  spawnEffectTime = 9.f;
  // Stops at the first child with a particle system; one already assigned is kept.
  for (int i = 0; i < transform()->childCount() && !ps; ++i)
    ps = transform()->GetChild(i)->gameObject()->GetComponentInChildren<engine::ParticleSystem>(
        true);
  if (ps) ps->main.duration = spawnEffectTime;
}

// Waits a frame, then places the tent kAboveGround over the first hit below it. Only the height
// changes, and with no ground within kGroundProbe the tent stays put.
engine::Coroutine BurningTentController::SetOffsetPosition() {
  co_await engine::NextFrame{};
  engine::RaycastHit hit;
  const glm::vec3 at = transform()->position();
  if (engine::Physics::Raycast(at, {0.f, -1.f, 0.f}, hit, kGroundProbe))
    transform()->SetPosition({at.x, hit.point.y + kAboveGround, at.z});
}

void BurningTentController::SetCutoff(float value) {
  if (_material) _material->SetFloat(shaderProperty, value);
}

void BurningTentController::SetFireButton(bool on) {
  auto* view = FireModeShowThirdPerson::GetInstance();
  engine::Button* button = view ? view->FireButton.get() : nullptr;
  if (!button) return;
  if (button->transform()->childCount() > 0)
    button->transform()->GetChild(0)->gameObject()->SetActive(on);
  if (auto* pulse = button->GetComponent<engine::Animator>()) pulse->SetEnabled(on);
  button->interactable = on;
}

void BurningTentController::StartBurning() {
  // Hits during a burn are ignored. FirstBurn clears the flag at its end but SecondBurn does not,
  // so a third burn cannot start.
  if (_burning) return;
  _burning = true;
  if (_firstHit) {
    StartCoroutine(SecondBurn());
    return;
  }
  _firstHit = true;
  StartCoroutine(FirstBurn());
  SetFireButton(false);
}

engine::Coroutine BurningTentController::FirstBurn() {
  timer = 0.f;
  while (timer < kScorchTime) {
    timer += engine::Time::deltaTime;
    // Reaches half of kScorchedCutoff at 2 seconds and all of it at 4; the exact value is set
    // after the loop, whatever the last frame's length.
    SetCutoff(timer * 0.25f * kScorchedCutoff);
    // Blends from white to BlackColor: at k = 0.5, a channel of 0.2 gives 0.1 + 0.5 = 0.6.
    const float k = std::min(timer / kScorchTime, 1.f);
    if (_material)
      _material->SetColor(
          _shaderAlbidoColor,
          engine::Color(BlackColor.r * k + (1.f - k), BlackColor.g * k + (1.f - k),
                        BlackColor.b * k + (1.f - k), BlackColor.a * k + (1.f - k)));
    co_await engine::NextFrame{};
  }
  Show(Explosion, true);
  if (ps) ps->Play();
  if (_thisAudioSource) _thisAudioSource->Play();
  SetCutoff(kScorchedCutoff);
  if (LargeFlame) {
    LargeFlame->SetActive(true);
    LargeFlame->transform()->SetLocalScale(glm::vec3(kFlameScale));
  }
  timer = kFirstFlameTime;
  while (timer > 0.f) {
    timer -= engine::Time::deltaTime;
    if (LargeFlame)
      LargeFlame->transform()->SetLocalScale(LargeFlame->transform()->localScale() -
                                             glm::vec3(kFlameShrinkPerFrame));
    co_await engine::NextFrame{};
  }
  if (auto* narration = NarrationDuringGameManager::GetInstance())
    narration->ShowNarrationWithoutPausing("burn it again to finish it off completely");
  SetFireButton(true);
  Show(Explosion, false);
  _burning = false;
}

engine::Coroutine BurningTentController::SecondBurn() {
  SetFireButton(false);
  timer = 0.f;
  const float length = spawnEffectTime + pause;
  while (timer < length) {
    timer += engine::Time::deltaTime;
    // With the 9 seconds set in Start, the tent is reported destroyed just after 7, while it is
    // still dissolving. The flag keeps later frames from reporting it again.
    if (!_thisTextDestroyed && timer > spawnEffectTime - 2.f) {
      _thisTextDestroyed = true;
      if (auto* manager = FireModeManager::GetInstance()) manager->TentDestroyed();
    }
    // Maps the time from kScorchedCutoff to spawnEffectTime onto 0 to 1; the clamp then holds 1
    // through the extra pause.
    const float span = spawnEffectTime - kScorchedCutoff;
    const float progress =
        span != 0.f ? std::clamp((timer - kScorchedCutoff) / span, 0.f, 1.f) : 0.f;
    SetCutoff(fadeIn.Evaluate(progress));
    co_await engine::NextFrame{};
  }
  if (auto* view = FireModeShowThirdPerson::GetInstance()) view->TentFinishedBurning(gameObject());
  co_await engine::WaitForSeconds{kBeforeDying};
  timer = 0.f;
  // Both starting values are kept and scaled by the share left, so the fade is linear: halfway
  // through, flame and volume are at half.
  const glm::vec3 flameScale = LargeFlame ? LargeFlame->transform()->localScale() : glm::vec3(0.f);
  const float volume = _thisAudioSource ? _thisAudioSource->volume : 0.f;
  while (timer < kDyingTime) {
    timer += engine::Time::deltaTime;
    const float left = std::max(0.f, 1.f - timer / kDyingTime);
    if (LargeFlame) LargeFlame->transform()->SetLocalScale(flameScale * left);
    if (_thisAudioSource) _thisAudioSource->volume = volume * left;
    co_await engine::NextFrame{};
  }
  Show(LargeFlame, false);
  Show(Explosion, false);
  if (_thisAudioSource) _thisAudioSource->SetEnabled(false);
  // Gives the button back directly, because SetFireButton(true) would also switch on its animator.
  if (auto* view = FireModeShowThirdPerson::GetInstance(); view && view->FireButton) {
    if (view->FireButton->transform()->childCount() > 0)
      view->FireButton->transform()->GetChild(0)->gameObject()->SetActive(true);
    view->FireButton->interactable = true;
  }
  gameObject()->SetActive(false);
}
