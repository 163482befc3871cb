/*
 * Moves the view with two coroutines: Shake jitters camTransform around originalPos for a given
 * time, and LiftCamera raises CameraHolderObject and then asks WinnerDisplayManager for the
 * success display. Start has to run before a shake, as it records the rest position that Shake and
 * StopShakingCamera put back.
 */
#include "combat/CameraShakeScriptTorvik.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "match/WinnerDisplayManager.h"

engine::Ref<CameraShakeScriptTorvik> CameraShakeScriptTorvik::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CameraShakeScriptTorvik::Instance = nullptr; });
}  // namespace

CameraShakeScriptTorvik* CameraShakeScriptTorvik::GetInstance() {
  return engine::CachedInstance(Instance);
}

void CameraShakeScriptTorvik::Start() {
  if (!camTransform) camTransform = transform();
  originalPos = camTransform->localPosition();
}

void CameraShakeScriptTorvik::StopShakingCamera() {
  StopCoroutine(CameraShakeCoroutine);
  if (camTransform) camTransform->SetLocalPosition(originalPos);
}

void CameraShakeScriptTorvik::ShakeItBaby(float time, float Amount) {
  StartCoroutine(Shake(time, Amount));
}

engine::Coroutine CameraShakeScriptTorvik::Shake(float time, float amount) {
  _isShaking = true;
  while (time > 0.f) {
    // Each offset is taken from originalPos, not from the current position, so the jitter cannot
    // add up; an amount of 0.2 keeps the camera within 0.2 units of rest.
    if (camTransform)
      camTransform->SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * amount);
    time -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (camTransform) camTransform->SetLocalPosition(originalPos);
  _isShaking = false;
}

void CameraShakeScriptTorvik::LiftAndRotateCameraView() {
  StartCoroutine(LiftCamera());
}

engine::Coroutine CameraShakeScriptTorvik::LiftCamera() {
  co_await engine::WaitForSeconds{kLiftDelay};
  if (!CameraHolderObject) co_return;
  engine::Transform* holder = CameraHolderObject->transform();
  glm::vec3 target = holder->localPosition() + glm::vec3(0.f, kLiftHeight, 0.f);
  // The holder is a plain pointer, so the reference it came from is tested again after every
  // frame's wait.
  while (CameraHolderObject) {
    glm::vec3 at = holder->localPosition();
    glm::vec3 to = target - at;
    float left = glm::length(to);
    // The last stretch snaps to the target, which prevents overshoot and a division by a zero
    // length. Rising 5 units at 0.1 a frame takes about 50 frames, so the duration depends on the
    // frame rate.
    if (left <= kLiftStep) {
      holder->SetLocalPosition(target);
      break;
    }
    holder->SetLocalPosition(at + to / left * kLiftStep);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kLiftHold};
  if (auto* result = WinnerDisplayManager::GetInstance()) result->LevelSuccessDisplay();
}
