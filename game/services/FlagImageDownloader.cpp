/*
 * Loads a flag picture by name, either from the cloud store or from the device. DownloadImage
 * starts DownloadSequence, which waits for FireBaseInitializer::IsInitialized and asks the store
 * for an address; the answer starts ImageStep, which downloads, decodes, saves and publishes the
 * picture. GetImageFromStorage takes the device route at once, without waiting. Both routes set
 * FlagTexture before FlagImageDownloaded, and on failure they leave both as they were.
 */
#include "services/FlagImageDownloader.h"

#include <optional>

#include "engine/Engine.h"
#include "platform/IWebRequests.h"
#include "services/DownloadedImage.h"
#include "services/FireBaseInitializer.h"

engine::Ref<FlagImageDownloader> FlagImageDownloader::_instance;
bool FlagImageDownloader::FlagImageDownloaded = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  FlagImageDownloader::_instance = nullptr;
  FlagImageDownloader::FlagImageDownloaded = false;
});
}  // namespace

FlagImageDownloader* FlagImageDownloader::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<FlagImageDownloader>();
  return _instance.get();
}

void FlagImageDownloader::Awake() {
  if (_instance && _instance != this) {
    // A later copy removes its whole game object and leaves the first as _instance.
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
  FlagImageDownloaded = false;
}

void FlagImageDownloader::OnDestroy() {
  // The test keeps a discarded copy from clearing the surviving instance.
  if (_instance == this) _instance = nullptr;
}

void FlagImageDownloader::DownloadImage(std::string imageLink) {
  DownloadRequests.push_back(imageLink);
  // The request is recorded above even when this copy is not the instance and starts no download.
  if (_instance != this) return;
  StartCoroutine(DownloadSequence(std::move(imageLink)));
}

engine::Coroutine FlagImageDownloader::DownloadSequence(std::string imageName) {
  while (!FireBaseInitializer::IsInitialized) co_await engine::NextFrame{};
  // The name becomes part of a file name: anything that could leave the data folder is refused.
  if (!DownloadedImage::IsSafeName(imageName)) co_return;
  storage = platform::Services::Shared<platform::ICloudFileStore>();
  storageReference = std::string(CloudFolder);
  engine::Ref<FlagImageDownloader> self(this);
  storage->GetDownloadUrl(storageReference, imageName,
                          [self, imageName](const platform::CloudUrlAnswer& answer) {
                            // The component may be gone when the answer arrives, so the Ref is
                            // tested before a coroutine is started on it.
                            if (!self || !answer.ok()) return;
                            self->StartCoroutine(self->ImageStep(answer.url, imageName));
                          });
}

engine::Coroutine FlagImageDownloader::ImageStep(std::string url, std::string imageName) {
  co_await engine::NextFrame{};
  // Shared with the callback, so a late answer still has somewhere to write if this coroutine has
  // ended.
  auto response = std::make_shared<std::optional<platform::WebResponse>>();
  platform::WebRequest request;
  request.url = std::move(url);
  request.maxBodyBytes = DownloadedImage::kMaxBytes;
  platform::Services::Get<platform::IWebRequests>().Send(
      std::move(request), [response](const platform::WebResponse& r) { *response = r; });
  while (!response->has_value()) co_await engine::NextFrame{};
  if (!(*response)->ok()) co_return;

  auto texture = DownloadedImage::Decode((*response)->body);
  if (!texture) co_return;
  // Encoded again as PNG, so the stored file matches its extension whatever format was downloaded.
  const auto bytes = DownloadedImage::EncodePng(*texture);
  if (!bytes || bytes->empty()) co_return;
  // The file first, then its name: a stored name always has its file.
  if (!engine::AtomicFile::Write(DownloadedImage::DevicePath(FilePrefix, imageName, FileExtension),
                                 *bytes))
    co_return;
  FlagTexture = std::move(texture);
  engine::Prefs::SetString(StoredNameKey, imageName);
  FlagImageDownloaded = true;
}

void FlagImageDownloader::GetImageFromStorage(std::string link) {
  StorageRequests.push_back(link);
  // Checked here too, since this route does not pass through DownloadSequence.
  if (!DownloadedImage::IsSafeName(link)) return;
  const auto bytes =
      DownloadedImage::ReadFile(DownloadedImage::DevicePath(FilePrefix, link, FileExtension));
  if (!bytes) return;
  auto texture = DownloadedImage::Decode(*bytes);
  if (!texture) return;
  FlagTexture = std::move(texture);
  FlagImageDownloaded = true;
}
