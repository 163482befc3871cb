/*
 * Fades the gun and magazine materials to a chosen pair of textures. ChangeSkin picks the targets
 * and starts the Blend coroutine, which reads those targets on every frame until the second is
 * over.
 */
#include "frontend/GunsSkinImageLerper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/TextureLerper.h"

void GunsSkinImageLerper::ChangeSkin(int val) {
  if (val == 2) {
    _changeGunTexture = GunImage3;
    _changeMagazineTexture = MagazineImage3;
  } else if (val == 1) {
    _changeGunTexture = GunImage2;
    _changeMagazineTexture = MagazineImage2;
  } else if (val == 0) {
    _changeGunTexture = GunImage1;
    _changeMagazineTexture = MagazineImage1;
  }
  if (auto* audio = GetComponent<engine::AudioSource>(); audio && audio->enabled()) audio->Play();
  // Still true when an earlier blend has not finished; the targets already name the new skin at
  // this point.
  if (_changingSkin) {
    TextureLerper::ChangeTexture(_changeGunTexture, GunsMaterial);
    TextureLerper::ChangeTexture(_changeMagazineTexture, MagazineMaterial);
  }
  _changingSkin = true;
  // Two blends running together would both write the same materials each frame.
  if (_blend) StopCoroutine(_blend);
  _blend = StartCoroutine(Blend());
  // An inactive panel cannot run the blend: it is dressed at once.
  if (!_blend) {
    TextureLerper::SwapTexture(_changeGunTexture, GunsMaterial, 1.f);
    TextureLerper::SwapTexture(_changeMagazineTexture, MagazineMaterial, 1.f);
    _changingSkin = false;
  }
}

engine::Coroutine GunsSkinImageLerper::Blend() {
  float time = 0.f;
  while (true) {
    time += engine::Time::deltaTime;
    // Leaves before a fraction of 1 or more is used; the calls after the loop then finish at
    // exactly 1.
    if (time >= 1.f) break;
    TextureLerper::SwapTexture(_changeGunTexture, GunsMaterial, time);
    TextureLerper::SwapTexture(_changeMagazineTexture, MagazineMaterial, time);
    co_await engine::NextFrame{};
  }
  TextureLerper::SwapTexture(_changeGunTexture, GunsMaterial, 1.f);
  TextureLerper::SwapTexture(_changeMagazineTexture, MagazineMaterial, 1.f);
  _changingSkin = false;
}
