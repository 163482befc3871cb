#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The home screen's flag image. Downloading and storing come with the image downloads; for now
// it only keeps the names it was asked for, in order.
class FlagImageDownloader : public engine::Component {
 public:
  static engine::Ref<FlagImageDownloader> Instance;
  static FlagImageDownloader* GetInstance();

  void GetImageFromStorage(const std::string& name) { StorageRequests.push_back(name); }
  void DownloadImage(const std::string& name) { DownloadRequests.push_back(name); }

  std::vector<std::string> StorageRequests;
  std::vector<std::string> DownloadRequests;
};
