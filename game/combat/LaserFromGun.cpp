/*
 * Rewrites both ends of the object's line renderer each frame, so the beam follows the gun;
 * without a renderer it does nothing.
 */
#include "combat/LaserFromGun.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/LineRenderer.h"

void LaserFromGun::Awake() {
  laserLine = GetComponent<engine::LineRenderer>();
  if (laserLine) laserLine->SetEnabled(true);
}

void LaserFromGun::Update() {
  if (!laserLine) return;
  if (laserOrigin) laserLine->SetPosition(0, laserOrigin->position());
  laserLine->SetPosition(1, kReach * transform()->forward());
}
