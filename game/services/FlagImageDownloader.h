#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Texture2D.h"
#include "platform/ICloudFileStore.h"

// Fetches the remotely chosen flag picture from the cloud file store, keeps it on the device
// under its name and loads it from there on later starts. One instance, kept across scenes.
class FlagImageDownloader : public engine::Component {
 public:
  static constexpr std::string_view CloudFolder = "Waving_Flags";
  static constexpr std::string_view FilePrefix = "Flags";
  static constexpr std::string_view FileExtension = ".png";
  static constexpr std::string_view StoredNameKey = "FlagImageLink";

  static engine::Ref<FlagImageDownloader> _instance;
  static bool FlagImageDownloaded;
  static FlagImageDownloader* GetInstance();

  std::shared_ptr<platform::ICloudFileStore> storage;
  std::string storageReference;
  std::shared_ptr<engine::Texture2D> FlagTexture;

  void Awake() override;
  void OnDestroy() override;

  void DownloadImage(std::string imageLink);
  void GetImageFromStorage(std::string link);
  // The image names this copy was asked to download or to load from the data folder, in order.
  std::vector<std::string> DownloadRequests, StorageRequests;

 private:
  engine::Coroutine DownloadSequence(std::string imageName);
  engine::Coroutine ImageStep(std::string url, std::string imageName);
};
