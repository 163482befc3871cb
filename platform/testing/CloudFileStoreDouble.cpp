/*
 * Answers download requests from a table keyed by folder and name, passing each answer to the
 * caller's callback through `answers`. Scripting the same pair again replaces its earlier entry.
 */
#include "platform/testing/CloudFileStoreDouble.h"

#include <stdexcept>

namespace platform {

void CloudFileStoreDouble::ScriptUrl(const std::string& folder, const std::string& name,
                                     std::string url) {
  CloudUrlAnswer a;
  a.status = CloudUrlAnswer::Status::Success;
  a.url = std::move(url);
  scripts_[{folder, name}] = std::move(a);
}

void CloudFileStoreDouble::ScriptFailure(const std::string& folder, const std::string& name,
                                         CloudUrlAnswer::Status status) {
  CloudUrlAnswer a;
  a.status = status;
  a.error = "scripted failure";
  scripts_[{folder, name}] = std::move(a);
}

void CloudFileStoreDouble::GetDownloadUrl(std::string folder, std::string name, Callback done) {
  // Thrown before the request is recorded, so such a call leaves no trace in requests().
  if (throwOnRequest) throw std::runtime_error("cloud file store double: request throws");
  CloudUrlAnswer answer;
  answer.error = "object does not exist";
  // The lookup must come before the next line moves folder and name away. The answer is copied, so
  // scripting the pair again later does not alter it.
  if (auto it = scripts_.find({folder, name}); it != scripts_.end()) answer = it->second;
  requests_.push_back({std::move(folder), std::move(name)});
  answers.Deliver([done = std::move(done), answer = std::move(answer)] {
    if (done) done(answer);
  });
}

}  // namespace platform
