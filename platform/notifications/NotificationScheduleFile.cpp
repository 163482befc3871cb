/*
 * Turns a notification schedule into JSON text and back, and keeps either all of a loaded file or
 * none of it. Loading parses the text and walks it through small typed readers that throw Damaged
 * at the first missing, mistyped or out-of-range field, so a half-read schedule never reaches the
 * caller. Reader and writer spell the keys separately and must change together: a key the reader
 * wants and the writer omits costs the whole schedule on the next load.
 */
#include "platform/notifications/NotificationScheduleFile.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

namespace {

using nlohmann::json;

// Thrown for any entry of the wrong shape: one bad entry means the file cannot be trusted.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) throw Damaged(std::string("field \"") + key + "\"");
  return it->get<std::string>();
}

// The iterator points into `j`, so `j` must outlive it. A key holding null counts as present,
// which is what lets "opened" be null.
json::const_iterator Field(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw Damaged(std::string("field \"") + key + "\"");
  return it;
}

int Int(const json& j, const char* key) {
  auto it = Field(j, key);
  // A number beyond a signed 64-bit range would wrap around into range when read as one.
  if (!it->is_number_integer() ||
      (it->is_number_unsigned() && it->get<unsigned long long>() > INT_MAX))
    throw Damaged(std::string("field \"") + key + "\"");
  auto v = it->get<long long>();
  // Catches what the unsigned check lets by, such as large negatives: -3000000000 fits a long long
  // but lies below INT_MIN, while 3000000000 was already refused above.
  if (v < INT_MIN || v > INT_MAX) throw Damaged(std::string("field \"") + key + "\"");
  return static_cast<int>(v);
}

double Number(const json& j, const char* key) {
  auto it = Field(j, key);
  // The JSON library writes a NaN or infinite double as null, so such a value would come back as
  // null and be refused here.
  if (!it->is_number()) throw Damaged(std::string("field \"") + key + "\"");
  double v = it->get<double>();
  if (!std::isfinite(v)) throw Damaged(std::string("field \"") + key + "\"");
  return v;
}

const json& Array(const json& j, const char* key) {
  auto it = Field(j, key);
  if (!it->is_array()) throw Damaged(std::string("field \"") + key + "\"");
  return *it;
}

NotificationRecord ReadRecord(const json& j) {
  if (!j.is_object()) throw Damaged("a notification is not an object");
  NotificationRecord r;
  r.id = Int(j, "id");
  r.channelId = Text(j, "channel");
  r.notification.title = Text(j, "title");
  r.notification.text = Text(j, "text");
  r.notification.smallIcon = Text(j, "smallIcon");
  r.notification.largeIcon = Text(j, "largeIcon");
  r.notification.fireTime = Number(j, "fireTime");
  r.notification.intentData = Text(j, "intentData");
  return r;
}

// Each pair starts with a string, so the JSON library builds an object from the list rather than
// an array.
json WriteRecord(const NotificationRecord& r) {
  return {{"id", r.id},
          {"channel", r.channelId},
          {"title", r.notification.title},
          {"text", r.notification.text},
          {"smallIcon", r.notification.smallIcon},
          {"largeIcon", r.notification.largeIcon},
          {"fireTime", r.notification.fireTime},
          {"intentData", r.notification.intentData}};
}

NotificationSchedule Parse(const json& root) {
  if (!root.is_object()) throw Damaged("not a JSON object");
  NotificationSchedule s;
  for (const auto& c : Array(root, "channels")) {
    if (!c.is_object()) throw Damaged("a channel is not an object");
    // The braces fill NotificationChannel by position, so their order must follow the struct's
    // fields.
    s.channels.push_back(
        {Text(c, "id"), Text(c, "name"), Int(c, "importance"), Text(c, "description")});
  }
  for (const auto& r : Array(root, "scheduled")) s.scheduled.push_back(ReadRecord(r));
  for (const auto& r : Array(root, "displayed")) s.displayed.push_back(ReadRecord(r));
  // The key must be present even when nothing was opened; Save writes null for that case.
  auto opened = Field(root, "opened");
  if (!opened->is_null()) s.opened = ReadRecord(*opened);
  return s;
}

}  // namespace

NotificationSchedule NotificationScheduleFile::Load(const std::string& path) {
  auto text = engine::AtomicFile::ReadText(path);
  if (!text) return {};
  std::string name = std::filesystem::path(path).filename().string();
  // Damaged derives from std::runtime_error, so its handler has to come first; otherwise the
  // broader one would take it and lose the field's name.
  try {
    auto parsed = engine::ParseBoundedJson(*text);
    if (!parsed) throw std::runtime_error("not valid JSON");
    return Parse(*parsed);
  } catch (const Damaged& e) {
    engine::Log::Warning(name + " is damaged (" + e.what() + "); no notifications are kept");
  } catch (const std::exception&) {
    engine::Log::Warning(name + " is not valid JSON; no notifications are kept");
  }
  return {};
}

bool NotificationScheduleFile::Save(const std::string& path, const NotificationSchedule& s) {
  // The lists start as empty arrays because Load refuses a file in which one is absent or null.
  json root = {{"channels", json::array()},
               {"scheduled", json::array()},
               {"displayed", json::array()},
               {"opened", nullptr}};
  for (const auto& c : s.channels)
    root["channels"].push_back({{"id", c.id},
                                {"name", c.name},
                                {"importance", c.importance},
                                {"description", c.description}});
  for (const auto& r : s.scheduled) root["scheduled"].push_back(WriteRecord(r));
  for (const auto& r : s.displayed) root["displayed"].push_back(WriteRecord(r));
  if (s.opened) root["opened"] = WriteRecord(*s.opened);
  if (!engine::AtomicFile::EnsureParent(path)) return false;
  // Notification texts carry emoji; replace rather than throw on any invalid UTF-8 a caller
  // may have handed us.
  return engine::AtomicFile::WriteText(path,
                                       root.dump(2, ' ', false, json::error_handler_t::replace));
}

}  // namespace platform
