/*
 * Waits until the downloader reports a finished flag, then puts its texture on the flag material
 * and shows the pole object. Start hides the pole before it launches the coroutine, and the
 * coroutine hands the texture to SetFlag.
 */
#include "frontend/FlagImageInHomeSetter.h"

#include "engine/Engine.h"
#include "services/FlagImageDownloader.h"

engine::Ref<FlagImageInHomeSetter> FlagImageInHomeSetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FlagImageInHomeSetter::Instance = nullptr; });
constexpr float kCheckSeconds = 3.f;
}  // namespace

FlagImageInHomeSetter* FlagImageInHomeSetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FlagImageInHomeSetter>();
  return Instance.get();
}

void FlagImageInHomeSetter::Awake() {
  Instance = this;
}

void FlagImageInHomeSetter::Start() {
  if (DandaImage) DandaImage->SetActive(false);
  StartCoroutine(WaitForFlag());
}

engine::Coroutine FlagImageInHomeSetter::WaitForFlag() {
  // The condition is tested before the first wait, so a flag that is already downloaded appears
  // without the 3-second delay.
  while (!FlagImageDownloader::FlagImageDownloaded)
    co_await engine::WaitForSecondsRealtime{kCheckSeconds};
  auto* downloader = FlagImageDownloader::GetInstance();
  SetFlag(downloader ? downloader->FlagTexture : nullptr);
}

void FlagImageInHomeSetter::SetFlag(std::shared_ptr<engine::Texture2D> tex) {
  if (!tex) return;
  if (FlagMaterial) FlagMaterial->SetMainTexture(std::move(tex));
  if (DandaImage) DandaImage->SetActive(true);
}
