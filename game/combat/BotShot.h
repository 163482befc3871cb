#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class BotShotPool;
class MonsterController;

// One shot of a bot's gun, shared by the soldiers' and the sniper targets' fire loops: the gun
// sound, a bullet from the gun tip at the target's head (one shot in ten) or body, and a muzzle
// flash turned toward the user, both from the shooter's pool. The shooter turns to its aim
// before it fires.
struct BotShot {
  engine::GameObject* shooter = nullptr;
  engine::AudioSource* audio = nullptr;
  std::shared_ptr<engine::AudioClip> sound;
  const engine::Prefab* bullet = nullptr;
  const engine::Prefab* muzzle = nullptr;
  engine::GameObject* gunTip = nullptr;
  // Marks the bullet as the opponents' (the soldiers' loop does; the sniper targets' does not).
  bool opponentsBullet = false;
  BotShotPool* pool = nullptr;

  void Fire(MonsterController& target) const;

  // Turns the shooter toward its aim through its pointer object: by yaw alone, or the whole
  // body (pitch and roll too) when `wholeBody`.
  static void TurnToAim(engine::GameObject& shooter, engine::GameObject* pointer,
                        engine::GameObject* target, bool wholeBody);
};
