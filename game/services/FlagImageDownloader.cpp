#include "services/FlagImageDownloader.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<FlagImageDownloader> FlagImageDownloader::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FlagImageDownloader::Instance = nullptr; });
}

FlagImageDownloader* FlagImageDownloader::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FlagImageDownloader>();
  return Instance.get();
}
