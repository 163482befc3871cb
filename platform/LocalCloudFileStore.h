#pragma once

#include <string>
#include <string_view>

#include "platform/ICloudFileStore.h"

namespace platform {

// The cloud file store as a base address (the setting "cloudStorageBaseUrl"): the file `name` of
// `folder` is at base/folder/name, each part percent-encoded. The base is an http://, https://
// or file:// address, or a folder relative to the shipped data root. For a file:// base the file
// must exist, as the real store refuses an address for a missing object. Answers come after a
// short delay on the engine's real-time clock.
class LocalCloudFileStore final : public ICloudFileStore {
 public:
  static constexpr double kAnswerDelaySeconds = 0.1;

  explicit LocalCloudFileStore(std::string baseAddress);

  void GetDownloadUrl(std::string folder, std::string name, Callback done) override;

  // The base as an address ("" when it is unusable).
  const std::string& baseUrl() const { return base_; }
  // A folder or file name the store accepts: not empty, not "." or "..", no slash, backslash
  // or control character. Names come from remote configuration and must never climb out of
  // their folder.
  static bool IsValidName(std::string_view name);
  // RFC 3986 unreserved characters kept, everything else as %XX.
  static std::string PercentEncode(std::string_view text);

 private:
  CloudUrlAnswer Resolve(const std::string& folder, const std::string& name) const;

  std::string base_;
};

}  // namespace platform
