#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Sprite.h"
#include "engine/presentation/Texture2D.h"
#include "platform/ICloudFileStore.h"

// Fetches the remotely chosen home background from the cloud file store, keeps it on the device
// under its name and loads it from there on later starts. One instance, kept across scenes.
class HomeBGImageDownloader : public engine::Component {
 public:
  static constexpr std::string_view CloudFolder = "HomeBG";
  static constexpr std::string_view FilePrefix = "HomeBG";
  static constexpr std::string_view FileExtension = ".jpg";
  static constexpr std::string_view StoredNameKey = "HomeBgLink";

  static engine::Ref<HomeBGImageDownloader> Instance;
  static bool HomeBGImageDownloaded;
  static bool CustomOrNotDetermined;
  static HomeBGImageDownloader* GetInstancce();
  // The built-in background stays.
  static void SetDefaultImage();
  // How often the built-in background was kept (the remote name said so).
  static int DefaultImageRequests;

  std::shared_ptr<platform::ICloudFileStore> storage;
  std::string storageReference;
  std::shared_ptr<engine::Texture2D> HomeBGTexture;
  std::shared_ptr<engine::Sprite> BgImageSprite;

  void Awake() override;
  void OnDestroy() override;

  void DownloadImage(std::string imageLink);
  void GetImageFromStorage(std::string link);
  // The image names this copy was asked to download or to load from the data folder, in order.
  std::vector<std::string> DownloadRequests, StorageRequests;

 private:
  engine::Coroutine DownloadSequence(std::string imageName);
  engine::Coroutine ImageStep(std::string url, std::string imageName);
  void UseTexture(std::shared_ptr<engine::Texture2D> texture, const std::string& imageName);
};
