/*
 * Draws the camera image through NegativeMaterial and writes NegativeValue to it at every rendered
 * image, using the property id that Awake must have looked up first.
 */
#include "match/NegativePostProcessing.h"

#include "engine/presentation/Graphics.h"
#include "engine/presentation/Shader.h"

void NegativePostProcessing::Awake() {
  NegativeBooleanID = engine::Shader::PropertyToID("_ShowNegative");
}

void NegativePostProcessing::OnRenderImage(engine::RenderTexture* source,
                                           engine::RenderTexture* destination) {
  if (NegativeMaterial) NegativeMaterial->SetFloat(NegativeBooleanID, NegativeValue);
  engine::Graphics::Blit(source, destination, NegativeMaterial);
}
