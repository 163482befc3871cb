/*
 * Waits until the downloader has decided between a custom and the built-in background, then shows
 * the custom image if one was downloaded. The downloader's static flags carry the decision, so
 * this component polls them once per frame.
 */
#include "frontend/HomeBGImageSetterFromRemote.h"

#include "engine/Engine.h"
#include "services/HomeBGImageDownloader.h"

engine::Ref<HomeBGImageSetterFromRemote> HomeBGImageSetterFromRemote::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HomeBGImageSetterFromRemote::Instance = nullptr; });
}

HomeBGImageSetterFromRemote* HomeBGImageSetterFromRemote::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<HomeBGImageSetterFromRemote>();
  return Instance.get();
}

void HomeBGImageSetterFromRemote::Awake() {
  Instance = this;
}

void HomeBGImageSetterFromRemote::Start() {
  StartCoroutine(WaitForDecision());
}

engine::Coroutine HomeBGImageSetterFromRemote::WaitForDecision() {
  co_await engine::NextFrame{};
  while (!HomeBGImageDownloader::CustomOrNotDetermined) co_await engine::NextFrame{};
  // With no download the coroutine simply ends and the menu stays as it is.
  if (HomeBGImageDownloader::HomeBGImageDownloaded) SetCustomBGImage();
}

void HomeBGImageSetterFromRemote::SetCustomBGImage() {
  auto* downloader = HomeBGImageDownloader::GetInstancce();
  if (!downloader || !downloader->BgImageSprite || !HomeCustomBgImage) return;
  // The image takes its sprite by name, and is activated only after the name is set.
  HomeCustomBgImage->sprite = downloader->BgImageSprite->name;
  HomeCustomBgImage->gameObject()->SetActive(true);
}
