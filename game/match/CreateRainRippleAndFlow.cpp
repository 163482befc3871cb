/*
 * Times the rain's thunder. Enabling the component picks the first delay and starts a coroutine
 * that waits for the match; once that has fetched the player and camera it lets Update count. Each
 * time the delay runs out, Update picks a new one and starts Thunder.
 */
#include "match/CreateRainRippleAndFlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "match/GameManager.h"

void CreateRainRippleAndFlow::OnEnable() {
  _nextThunderTime = engine::Random::Range(5.f, 10.f);
  StartCoroutine(WaitForTheMatch());
}

engine::Coroutine CreateRainRippleAndFlow::WaitForTheMatch() {
  co_await engine::WaitForEndOfFrame{};
  while (true) {
    GameManager* game = GameManager::GetInstance();
    if (game && game->GamePlayStarted) break;
    co_await engine::NextFrame{};
  }
  GameManager* game = GameManager::GetInstance();
  Player = game->Player;
  PlayerCamera = engine::Camera::main();
  if (PlayerCamera) MainCameraAnimation = PlayerCamera->GetComponent<engine::Animator>();
  // Set last, so Update counts no time before the match starts and the camera's animator has been
  // looked up.
  _toRunUpdate = true;
}

void CreateRainRippleAndFlow::Update() {
  if (!_toRunUpdate) return;
  _timeCount += engine::Time::deltaTime;
  if (_timeCount < _nextThunderTime) return;
  _timeCount = 0.f;
  // The next delay runs from this flash, not from its sound. At 20 s or more it far exceeds the
  // 0.8 s wait in Thunder.
  _nextThunderTime = engine::Random::Range(20.f, 45.f);
  StartCoroutine(Thunder());
}

engine::Coroutine CreateRainRippleAndFlow::Thunder() {
  const std::string_view flash =
      engine::Random::Range(0, 2) == 0 ? kThunderInCamera : kThunderInCamera2;
  if (MainCameraAnimation) MainCameraAnimation->Play(flash, -1, 0.f);
  co_await engine::WaitForSeconds{kThunderDelay};
  if (ThunderAudio) ThunderAudio->Play();
}
