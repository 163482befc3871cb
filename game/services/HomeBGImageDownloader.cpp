/*
 * Fetches a named background image, stores it as a JPEG in the data folder and turns it into a
 * sprite, or loads an already stored one without the network. DownloadImage runs DownloadSequence
 * to get a URL, whose answer starts ImageStep to fetch, decode, store and publish.
 * GetImageFromStorage goes straight from file to sprite, and both paths end in UseTexture. The
 * static flags carry the outcome: both true for a loaded image, only CustomOrNotDetermined true
 * for the built-in one, both false while nothing is settled.
 */
#include "services/HomeBGImageDownloader.h"

#include <optional>

#include "engine/Engine.h"
#include "platform/IWebRequests.h"
#include "services/DownloadedImage.h"
#include "services/FireBaseInitializer.h"

engine::Ref<HomeBGImageDownloader> HomeBGImageDownloader::Instance;
bool HomeBGImageDownloader::HomeBGImageDownloaded = false;
bool HomeBGImageDownloader::CustomOrNotDetermined = false;
int HomeBGImageDownloader::DefaultImageRequests = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  HomeBGImageDownloader::Instance = nullptr;
  HomeBGImageDownloader::HomeBGImageDownloaded = false;
  HomeBGImageDownloader::DefaultImageRequests = 0;
  HomeBGImageDownloader::CustomOrNotDetermined = false;
});
}  // namespace

HomeBGImageDownloader* HomeBGImageDownloader::GetInstancce() {
  if (!Instance) Instance = engine::FindObjectOfType<HomeBGImageDownloader>();
  return Instance.get();
}

void HomeBGImageDownloader::SetDefaultImage() {
  ++DefaultImageRequests;
  HomeBGImageDownloaded = false;
  CustomOrNotDetermined = true;
}

void HomeBGImageDownloader::Awake() {
  // A second copy leaves before the flags are reset, so an image loaded by the first copy stays
  // valid. Its own OnDestroy then finds another Instance and does not clear it.
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  HomeBGImageDownloaded = false;
  CustomOrNotDetermined = false;
}

void HomeBGImageDownloader::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HomeBGImageDownloader::DownloadImage(std::string imageLink) {
  // The request is recorded even by a copy that is not the instance, but only the instance goes on
  // to download.
  DownloadRequests.push_back(imageLink);
  if (Instance != this) return;
  StartCoroutine(DownloadSequence(std::move(imageLink)));
}

engine::Coroutine HomeBGImageDownloader::DownloadSequence(std::string imageName) {
  while (!FireBaseInitializer::IsInitialized) co_await engine::NextFrame{};
  // The name becomes part of a file name: anything that could leave the data folder is refused.
  if (!DownloadedImage::IsSafeName(imageName)) co_return;
  storage = platform::Services::Shared<platform::ICloudFileStore>();
  storageReference = std::string(CloudFolder);
  // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
  // before starting ImageStep.
  engine::Ref<HomeBGImageDownloader> self(this);
  storage->GetDownloadUrl(storageReference, imageName,
                          [self, imageName](const platform::CloudUrlAnswer& answer) {
                            if (!self || !answer.ok()) return;
                            self->StartCoroutine(self->ImageStep(answer.url, imageName));
                          });
}

engine::Coroutine HomeBGImageDownloader::ImageStep(std::string url, std::string imageName) {
  // Shared with the callback, so the slot lives until both sides are done with it. An empty
  // optional means no answer yet.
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
  // Re-encoding makes the stored file match FileExtension whatever format arrived. Members change
  // only after the write, so a failure up to there keeps the earlier texture and flags.
  const auto bytes = DownloadedImage::EncodeJpeg(*texture);
  if (!bytes || bytes->empty()) co_return;
  // The file first, then its name: a stored name always has its file.
  if (!engine::AtomicFile::Write(DownloadedImage::DevicePath(FilePrefix, imageName, FileExtension),
                                 *bytes))
    co_return;
  UseTexture(std::move(texture), imageName);
  engine::Prefs::SetString(StoredNameKey, imageName);
}

void HomeBGImageDownloader::GetImageFromStorage(std::string link) {
  StorageRequests.push_back(link);
  if (!DownloadedImage::IsSafeName(link)) return;
  const auto bytes =
      DownloadedImage::ReadFile(DownloadedImage::DevicePath(FilePrefix, link, FileExtension));
  // A missing or undecodable file ends the load silently, with texture, sprite and flags
  // unchanged.
  if (!bytes) return;
  auto texture = DownloadedImage::Decode(*bytes);
  if (!texture) return;
  UseTexture(std::move(texture), link);
}

void HomeBGImageDownloader::UseTexture(std::shared_ptr<engine::Texture2D> texture,
                                       const std::string& imageName) {
  HomeBGTexture = std::move(texture);
  BgImageSprite = engine::Sprite::Create(HomeBGTexture);
  if (BgImageSprite) BgImageSprite->name = std::string(FilePrefix) + imageName;
  HomeBGImageDownloaded = true;
  CustomOrNotDetermined = true;
}
