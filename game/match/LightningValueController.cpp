/*
 * Pushes the current intensity and tint into the rain material on every update, or does nothing
 * without a material.
 */
#include "match/LightningValueController.h"

#include "engine/presentation/Material.h"

void LightningValueController::Update() {
  if (!RainMaterial) return;
  RainMaterial->SetFloat("_LightningIntensity", LightningIntensity);
  RainMaterial->SetColor("_Color", ImageColor);
}
