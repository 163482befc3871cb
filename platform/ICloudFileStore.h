#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace platform {

struct CloudUrlAnswer {
  enum class Status { Success, Failed, Cancelled };
  Status status = Status::Failed;
  // The download address of the file; empty unless Success.
  std::string url;
  std::string error;

  bool ok() const { return status == Status::Success; }
};

// The game's bucket of the cloud file store: a file (folder and name) to its download address.
// The answer arrives as a callback on the main thread.
class ICloudFileStore {
 public:
  using Callback = std::function<void(const CloudUrlAnswer&)>;
  virtual ~ICloudFileStore() = default;

  virtual void GetDownloadUrl(std::string folder, std::string name, Callback done) = 0;
};

template <>
std::shared_ptr<ICloudFileStore> MakeLocalService<ICloudFileStore>();

}  // namespace platform
