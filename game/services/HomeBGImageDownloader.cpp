#include "services/HomeBGImageDownloader.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<HomeBGImageDownloader> HomeBGImageDownloader::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HomeBGImageDownloader::Instance = nullptr; });
}

HomeBGImageDownloader* HomeBGImageDownloader::GetInstancce() {
  if (!Instance) Instance = engine::FindObjectOfType<HomeBGImageDownloader>();
  return Instance.get();
}
