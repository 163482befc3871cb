/*
 * Switches the picture to a third-person view of a tent and back, hiding each change behind a
 * black screen. The way in stores the tent, circle and camera spot, fades to black, swaps cameras
 * and then offers the fire button; the way out reverses this and asks the mission manager for the
 * next tent. Both are coroutines that share the stored references, the black image and the static
 * flag that lets bots aim at the player, so whatever the way in turns off the way out must
 * restore.
 */
#include "missions/FireModeShowThirdPerson.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PointerImageManager.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/GameManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/RainAndSnowFollowPlayer.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "missions/FireModeManager.h"

engine::Ref<FireModeShowThirdPerson> FireModeShowThirdPerson::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireModeShowThirdPerson::Instance = nullptr; });

void Enable(const engine::Ref<engine::Camera>& c, bool on) {
  if (c) c->SetEnabled(on);
}

// Turned about the vertical only: the figure and cameras stay upright whatever the ground.
void FaceFlat(engine::Transform* t, const engine::Transform* target) {
  if (!t || !target) return;
  // The target's height is replaced by the object's own, so the look direction is level; when the
  // two then coincide there is no direction to turn to and the rotation is kept.
  glm::vec3 at = target->position();
  at.y = t->position().y;
  if (glm::distance(at, t->position()) > 1e-4f) t->LookAt(at);
}
}  // namespace

FireModeShowThirdPerson* FireModeShowThirdPerson::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FireModeShowThirdPerson>();
  return Instance.get();
}

void FireModeShowThirdPerson::Start() {
  Instance = this;
}

// A level that ends during the view must not leave the next match with bots that never aim.
void FireModeShowThirdPerson::OnDestroy() {
  MonsterController::ToShootAtPlayer = true;
  if (Instance.get() == this) Instance = nullptr;
}

void FireModeShowThirdPerson::FindSceneCameras() {
  // The third-person camera may itself be the main one; taking it would make the return switch
  // back to the view being left.
  if (engine::Camera* main = engine::Camera::main(); main && main != ThirdPersonCamera.get())
    MainCamera = main;
  GameManager* match = GameManager::GetInstance();
  // The weapon camera and the canvas are kept once found, while MainCamera is looked up afresh for
  // each view.
  if (!WeaponCamera && match) WeaponCamera = match->WeaponCamera;
  if (!MainCanvas)
    if (auto* crosshair = engine::FindObjectOfType<PointerImageManager>())
      MainCanvas = crosshair->GetComponentInParent<engine::Canvas>();
}

void FireModeShowThirdPerson::SetAlpha(float alpha) {
  if (!ScreenBlackImage) return;
  ScreenBlackImage->color.a = alpha;
}

engine::Coroutine FireModeShowThirdPerson::Fade(float from, float to, float seconds) {
  // Summed frame lengths fall a hair short of the span: that is not another frame's fade.
  constexpr float kSlack = 1e-4f;
  float elapsed = 0.f;
  while (elapsed < seconds - kSlack) {
    // Fading from 1 to 0 over 0.6 seconds, an elapsed 0.15 gives 1 - 0.25 = 0.75.
    SetAlpha(from + (to - from) * (elapsed / seconds));
    elapsed += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  SetAlpha(to);
}

// With player true, target is ignored and each emitter goes back to its own stored player
// transform, so null may be passed.
void FireModeShowThirdPerson::WeatherFollows(engine::Transform* target, bool player) {
  if (!RainAndSnowModeManagerGameStarter::IsRainMode &&
      !RainAndSnowModeManagerGameStarter::IsSnowMode)
    return;
  auto* weather = RainAndSnowModeManagerGameStarter::GetInstance();
  if (!weather) return;
  for (auto* emitter : weather->GetComponentsInChildren<RainAndSnowFollowPlayer>(true))
    emitter->SetDestinationTransform(player ? emitter->_playersTransform.get() : target);
}

void FireModeShowThirdPerson::ShowThirdPerson(engine::Transform* tentTransform,
                                              engine::Transform* glowTransform,
                                              engine::Transform* cameraTransform,
                                              engine::GameObject* glowthing) {
  // Cleared first, so a camera remembered from an earlier view is not kept if the search finds
  // none.
  MainCamera = nullptr;
  FindSceneCameras();
  TentTransform = tentTransform;
  GlowTransform = glowTransform;
  CameraTransform = cameraTransform;
  _glowObject = glowthing;
  if (ScreenBlackImage) {
    ScreenBlackImage->gameObject()->SetActive(true);
    ScreenBlackImage->SetEnabled(true);
  }
  if (FireButton) {
    if (FireButton->transform()->childCount() > 0)
      FireButton->transform()->GetChild(0)->gameObject()->SetActive(true);
    if (auto* pulse = FireButton->GetComponent<engine::Animator>()) pulse->SetEnabled(true);
  }
  PointerImageManager::SetPointerImage(false);
  StartCoroutine(SwitchToThirdPerson());
}

engine::Coroutine FireModeShowThirdPerson::SwitchToThirdPerson() {
  // From here to the fire button takes about 2.3 seconds: 1.4 to black, 0.3 held, 0.6 back.
  co_await Fade(0.f, 1.f, kFadeIn);
  // The flag is static, so it outlives this object; the return, the win and OnDestroy each set it
  // back to true.
  MonsterController::ToShootAtPlayer = false;
  if (ThirdPersonSoldier && GlowTransform) {
    ThirdPersonSoldier->transform()->SetPosition(GlowTransform->position());
    FaceFlat(ThirdPersonSoldier->transform(), TentTransform.get());
    ThirdPersonSoldier->SetActive(true);
  }
  if (auto* touch = JoyStickTouchManager::GetInstance();
      touch && touch->CameraHolder && TentTransform)
    touch->CameraHolder->LookAt(TentTransform.get());
  if (ThirdPersonCamera) {
    engine::Transform* cam = ThirdPersonCamera->transform();
    // The spot gives the position and a fallback rotation; LookAt then overrides the rotation when
    // there is a tent.
    if (CameraTransform)
      cam->SetPositionAndRotation(CameraTransform->position(), CameraTransform->rotation());
    if (TentTransform) cam->LookAt(TentTransform.get());
    ThirdPersonCamera->gameObject()->SetActive(true);
    ThirdPersonCamera->SetEnabled(true);
    WeatherFollows(cam, false);
  }
  // No wait lies between switching the one camera on and these off, so the swap falls in one frame
  // while the screen is black.
  Enable(MainCamera, false);
  Enable(WeaponCamera, false);
  if (MainCanvas) MainCanvas->worldCamera = ThirdPersonCamera;
  co_await engine::WaitForSeconds{kHoldIn};
  co_await Fade(1.f, 0.f, kFadeBack);
  if (auto* n = NarrationDuringGameManager::GetInstance())
    n->ShowNarrationWithoutPausing("Burn this shelter.");
  if (FireButton) FireButton->gameObject()->SetActive(true);
}

void FireModeShowThirdPerson::TentFinishedBurning(engine::GameObject* tent) {
  // The raw pointer becomes a Ref here, which the coroutine holds through its waits until it
  // passes the tent on.
  StartCoroutine(ReturnToFirstPerson(tent));
}

engine::Coroutine FireModeShowThirdPerson::ReturnToFirstPerson(
    engine::Ref<engine::GameObject> tent) {
  // A tent burnt without the view (the flame-thrower gun) still finds the cameras to restore.
  if (!MainCamera) FindSceneCameras();
  if (ScreenBlackImage) {
    ScreenBlackImage->gameObject()->SetActive(true);
    ScreenBlackImage->SetEnabled(true);
  }
  // Everything below up to the hold changes under full black; the whole way back lasts about 1 +
  // 0.2 + 0.6 = 1.8 seconds.
  co_await Fade(0.f, 1.f, kFadeOut);
  MonsterController::ToShootAtPlayer = true;
  if (ThirdPersonSoldier) ThirdPersonSoldier->SetActive(false);
  if (FireButton) FireButton->gameObject()->SetActive(false);
  if (_glowObject) _glowObject->SetActive(false);
  if (ThirdPersonCamera) ThirdPersonCamera->gameObject()->SetActive(false);
  Enable(MainCamera, true);
  Enable(WeaponCamera, true);
  if (MainCanvas) MainCanvas->worldCamera = MainCamera;
  WeatherFollows(nullptr, true);
  co_await engine::WaitForSeconds{kHoldOut};
  co_await Fade(1.f, 0.f, kFadeBack);
  // After the last tent the level is over: nothing hands the controls back.
  GameManager* match = GameManager::GetInstance();
  if (match && match->IsGameFinished) co_return;
  if (auto* n = NarrationDuringGameManager::GetInstance())
    n->ShowNarrationWithoutPausing("Now go and find other enemies shelter");
  if (match && match->ControlButtonsObject) match->ControlButtonsObject->SetActive(true);
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetPlayerMovable(true);
    touch->_isScreenDragable = true;
  }
  PointerImageManager::SetPointerImage(true);
  // Tells the manager last, so the pointer turns to the next tent when the controls are back in
  // hand.
  if (auto* manager = FireModeManager::GetInstance())
    manager->ShowAnotherTentsDistanceAndDirection(tent.get());
}
