#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The home screen's background image. Downloading and storing come with the image downloads;
// for now it only keeps the names it was asked for, in order, and counts the returns to the
// built-in background.
class HomeBGImageDownloader : public engine::Component {
 public:
  static engine::Ref<HomeBGImageDownloader> Instance;
  static HomeBGImageDownloader* GetInstancce();

  void SetDefaultImage() { ++DefaultImageRequests; }
  void GetImageFromStorage(const std::string& name) { StorageRequests.push_back(name); }
  void DownloadImage(const std::string& name) { DownloadRequests.push_back(name); }

  int DefaultImageRequests = 0;
  std::vector<std::string> StorageRequests;
  std::vector<std::string> DownloadRequests;
};
