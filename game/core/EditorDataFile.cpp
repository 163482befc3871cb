/*
 * Loads one JSON file in the constructor and then answers typed reads from it. The scalar readers
 * go through Find, check type and range, and return the caller's fallback when a check fails.
 * Object and Array return pointers into the tree for use as the parent of further reads, with Join
 * building the dotted path for reports. After a failed load root_ stays an empty object and
 * loaded_ false, so later reads fall back without one report per field.
 */
#include "core/EditorDataFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

EditorDataFile::EditorDataFile(std::string fileName) : fileName_(std::move(fileName)) {
  auto text = engine::AtomicFile::ReadText(engine::Application::dataRoot() + "/" + fileName_);
  if (!text) {
    engine::Log::Error(fileName_ + ": missing; the built-in defaults are used");
    return;
  }
  // The parsed tree is moved into root_ after the object check, so a list or a broken file leaves
  // the empty object in place.
  try {
    auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) {
      engine::Log::Error(fileName_ + ": not a JSON object; the built-in defaults are used");
      return;
    }
    root_ = std::move(j);
    loaded_ = true;
  } catch (const std::exception&) {
    engine::Log::Error(fileName_ + ": not valid JSON; the built-in defaults are used");
  }
}

std::string EditorDataFile::Join(const std::string& where, std::string_view key) {
  // An empty path gives "speed"; the path "enemy" gives "enemy.speed".
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

void EditorDataFile::Report(const std::string& path, std::string_view why) const {
  engine::Log::Error(fileName_ + ": field " + path + " " + std::string(why));
}

const nlohmann::json* EditorDataFile::Find(const nlohmann::json& parent, const std::string& where,
                                           std::string_view key) const {
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(std::string(key));
  if (it == parent.end()) {
    // Only a file that was read at all is worth a report per field.
    if (loaded_) Report(Join(where, key), "is missing; the default is used");
    return nullptr;
  }
  // Points into the parent's tree without copying, so it is valid as long as that tree is.
  return &*it;
}

int EditorDataFile::Int(const nlohmann::json& parent, const std::string& where,
                        std::string_view key, int fallback, int min, int max) const {
  const nlohmann::json* v = Find(parent, where, key);
  if (!v) return fallback;
  // The test is on how the number is written: 3 passes, while 3.0 is parsed as floating point and
  // refused.
  if (!v->is_number_integer()) {
    Report(Join(where, key), "is not a whole number; the default is used");
    return fallback;
  }
  // Read wider than int so that the range test sees the real value: 3000000000 is refused as above
  // the limit instead of wrapping to a negative number.
  long long n = v->get<long long>();
  if (n < min || n > max) {
    Report(Join(where, key), "is outside " + std::to_string(min) + " to " + std::to_string(max) +
                                 "; the default is used");
    return fallback;
  }
  return static_cast<int>(n);
}

float EditorDataFile::Float(const nlohmann::json& parent, const std::string& where,
                            std::string_view key, float fallback, float min, float max) const {
  const nlohmann::json* v = Find(parent, where, key);
  if (!v) return fallback;
  // Whole numbers pass too, so 5 reads as 5.0.
  if (!v->is_number()) {
    Report(Join(where, key), "is not a number; the default is used");
    return fallback;
  }
  double n = v->get<double>();
  // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused as
  // well.
  if (!(n >= min && n <= max)) {
    Report(Join(where, key), "is out of range; the default is used");
    return fallback;
  }
  return static_cast<float>(n);
}

bool EditorDataFile::Bool(const nlohmann::json& parent, const std::string& where,
                          std::string_view key, bool fallback) const {
  const nlohmann::json* v = Find(parent, where, key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Report(Join(where, key), "is not true or false; the default is used");
    return fallback;
  }
  return v->get<bool>();
}

std::string EditorDataFile::Text(const nlohmann::json& parent, const std::string& where,
                                 std::string_view key, const std::string& fallback) const {
  const nlohmann::json* v = Find(parent, where, key);
  if (!v) return fallback;
  if (!v->is_string()) {
    Report(Join(where, key), "is not a text; the default is used");
    return fallback;
  }
  return v->get<std::string>();
}

const nlohmann::json* EditorDataFile::Object(const nlohmann::json& parent, const std::string& where,
                                             std::string_view key, bool required) const {
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(std::string(key));
  // A missing member and one of the wrong kind are treated alike. An optional section passes
  // required as false and gets null with no report.
  if (it == parent.end() || !it->is_object()) {
    if (required && loaded_) Report(Join(where, key), "is not an object; the defaults are used");
    return nullptr;
  }
  return &*it;
}

const nlohmann::json* EditorDataFile::Array(const nlohmann::json& parent, const std::string& where,
                                            std::string_view key, bool required) const {
  if (!parent.is_object()) return nullptr;
  auto it = parent.find(std::string(key));
  if (it == parent.end() || !it->is_array()) {
    if (required && loaded_) Report(Join(where, key), "is not a list; the defaults are used");
    return nullptr;
  }
  return &*it;
}
