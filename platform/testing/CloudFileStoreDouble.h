#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ICloudFileStore.h"
#include "platform/testing/HeldAnswers.h"

namespace platform {

// A scripted cloud file store: addresses by folder and name, a failure for anything unscripted,
// every request recorded.
class CloudFileStoreDouble final : public ICloudFileStore {
 public:
  struct Request {
    std::string folder;
    std::string name;
    friend bool operator==(const Request&, const Request&) = default;
  };

  HeldAnswers answers;
  bool throwOnRequest = false;

  void GetDownloadUrl(std::string folder, std::string name, Callback done) override;

  void ScriptUrl(const std::string& folder, const std::string& name, std::string url);
  void ScriptFailure(const std::string& folder, const std::string& name,
                     CloudUrlAnswer::Status status = CloudUrlAnswer::Status::Failed);

  const std::vector<Request>& requests() const { return requests_; }

 private:
  std::map<std::pair<std::string, std::string>, CloudUrlAnswer> scripts_;
  std::vector<Request> requests_;
};

}  // namespace platform
