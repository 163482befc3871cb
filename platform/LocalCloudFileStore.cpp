/*
 * Turns a folder and file name into a download address under one base address. The constructor
 * settles that base once; each request then validates and percent-encodes the two names and, for a
 * file base, looks on the disk as well. An empty base marks the store as unusable, and requests
 * are then answered with an error. Answers, good or bad, go out through the main-thread timer.
 */
#include "platform/LocalCloudFileStore.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/storage/Application.h"
#include "platform/MainThreadTimer.h"
#include "platform/PlatformSettings.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

// Only `text` is lowered, so `scheme` must be passed in lower case. A text that is just the scheme
// with nothing after it does not match.
bool HasScheme(std::string_view text, std::string_view scheme) {
  if (text.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
  return true;
}

// Percent-decodes a file:// path back to the device path it names.
std::string DecodePath(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hex digits after it is kept as it stands: "%41" becomes "A", but
    // "%4" stays "%4".
    if (text[i] == '%' && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string FileUrlOf(const fs::path& folder) {
  std::string url = "file://";
  for (const auto& part : folder) {
    std::string s = part.string();
    if (s == "/" || s.empty()) continue;
    url += "/" + LocalCloudFileStore::PercentEncode(s);
  }
  return url;
}
}  // namespace

template <>
std::shared_ptr<ICloudFileStore> MakeLocalService<ICloudFileStore>() {
  return std::make_shared<LocalCloudFileStore>(PlatformSettings::Get("cloudStorageBaseUrl"));
}

LocalCloudFileStore::LocalCloudFileStore(std::string baseAddress) {
  while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.pop_back();
  if (baseAddress.empty()) return;
  if (HasScheme(baseAddress, "http://") || HasScheme(baseAddress, "https://") ||
      HasScheme(baseAddress, "file://")) {
    base_ = std::move(baseAddress);
    return;
  }
  if (baseAddress.find("://") != std::string::npos) return;  // a scheme we do not serve
  std::error_code ec;
  fs::path folder = fs::absolute(fs::path(engine::Application::dataRoot()) / baseAddress, ec);
  // On an error the base stays empty, which Resolve reports as not configured.
  if (!ec) base_ = FileUrlOf(folder.lexically_normal());
}

bool LocalCloudFileStore::IsValidName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The cast lets UTF-8 bytes from 0x80 up pass; as negative chars they would count as control
  // characters.
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

std::string LocalCloudFileStore::PercentEncode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(ch);
    } else {
      // The high four bits come first: a space, 0x20, becomes "%20".
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

CloudUrlAnswer LocalCloudFileStore::Resolve(const std::string& folder,
                                            const std::string& name) const {
  CloudUrlAnswer answer;
  if (base_.empty()) {
    answer.error = "no cloud store configured";
    return answer;
  }
  if (!IsValidName(folder) || !IsValidName(name)) {
    answer.error = "invalid file reference";
    return answer;
  }
  std::string url = base_ + "/" + PercentEncode(folder) + "/" + PercentEncode(name);
  if (HasScheme(url, "file://")) {
    std::error_code ec;
    if (!fs::is_regular_file(DecodePath(url.substr(7)), ec)) {
      answer.error = "object does not exist";
      return answer;
    }
  }
  answer.status = CloudUrlAnswer::Status::Success;
  answer.url = std::move(url);
  return answer;
}

void LocalCloudFileStore::GetDownloadUrl(std::string folder, std::string name, Callback done) {
  // The file is looked up now, not when the timer fires. The timer holds the answer and the
  // callback but not the store.
  CloudUrlAnswer answer = Resolve(folder, name);
  MainThreadTimer::After(kAnswerDelaySeconds, [done = std::move(done), answer = std::move(answer)] {
    if (done) done(answer);
  });
}

}  // namespace platform
