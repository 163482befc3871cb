#include "engine/storage/Prefs.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
using Json = nlohmann::json;
struct Store {
  bool loaded = false;
  bool dirty = false;
  bool damaged = false;  // the file on disk lost entries: set it aside before the next write
  std::map<std::string, Value, std::less<>> values;
};
Store& store() {
  static Store s;
  return s;
}

// Stored settings are three flat tables; anything nested deeper than this is damage, and is
// refused before the parser builds it.
constexpr int kMaxDepth = 8;

std::optional<Json> ParseBounded(std::string_view text) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw std::length_error("stored settings nested too deep");
      return true;
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

enum class Section { None, Ints, Floats, Strings };

Section SectionNamed(std::string_view name) {
  if (name == "ints") return Section::Ints;
  if (name == "floats") return Section::Floats;
  if (name == "strings") return Section::Strings;
  return Section::None;
}

// One entry of a table, when its value has the table's type.
bool EntryValue(Section section, const Json& v, Value& out) {
  switch (section) {
    case Section::Ints:
      if (!v.is_number_integer() || v < std::numeric_limits<int>::min() ||
          v > std::numeric_limits<int>::max())
        return false;
      out = v.get<int>();
      return true;
    case Section::Floats:
      // A number beyond a float's range would read as infinity, which saves as null: the
      // next start would find the whole file damaged.
      if (!v.is_number() || std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
        return false;
      out = v.get<float>();
      return true;
    case Section::Strings:
      if (!v.is_string()) return false;
      out = v.get<std::string>();
      return true;
    default:
      return false;
  }
}

// Keeps every entry of a file that parses; true when nothing was dropped.
bool ReadTables(const Json& j, Store& s) {
  if (!j.is_object()) return false;
  bool whole = true;
  for (auto& [name, table] : j.items()) {
    Section section = SectionNamed(name);
    if (section == Section::None) continue;  // a later build's table: not ours to judge
    if (!table.is_object()) {
      whole = false;
      continue;
    }
    for (auto& [key, entry] : table.items()) {
      Value v;
      if (EntryValue(section, entry, v))
        s.values[key] = std::move(v);
      else
        whole = false;
    }
  }
  return whole;
}

// A file cut short or with a damaged byte: the file is written one entry a line, so every line
// that still reads as an entry of its table is kept.
void SalvageLines(std::string_view text, Store& s) {
  Section section = Section::None;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
      line.remove_prefix(1);
    while (!line.empty() &&
           (std::isspace(static_cast<unsigned char>(line.back())) || line.back() == ','))
      line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.back() == '{') {
      section = Section::None;
      // `"ints": {` opens a table; the name is read as the key of a one-entry object.
      auto opened = ParseBounded("{" + std::string(line.substr(0, line.size() - 1)) + "null}");
      if (opened && opened->is_object() && opened->size() == 1)
        section = SectionNamed(opened->begin().key());
      continue;
    }
    if (line.front() == '}') {
      section = Section::None;
      continue;
    }
    if (section == Section::None) continue;
    auto entry = ParseBounded("{" + std::string(line) + "}");
    if (!entry || !entry->is_object() || entry->size() != 1) continue;
    Value v;
    if (EntryValue(section, entry->begin().value(), v))
      s.values[entry->begin().key()] = std::move(v);
  }
}

Store& Loaded() {
  Store& s = store();
  if (s.loaded) return s;
  s.loaded = true;
  s.damaged = false;
  s.values.clear();
  AtomicFile::RemoveStaleTemporaries(Application::persistentDataPath());
  auto text = AtomicFile::ReadText(Prefs::FilePath());
  if (!text) return s;
  if (auto j = ParseBounded(*text)) {
    s.damaged = !ReadTables(*j, s);
  } else {
    s.damaged = true;
    SalvageLines(*text, s);
  }
  if (s.damaged)
    Log::Warning(Prefs::FilePath() + ": stored settings damaged; kept the " +
                 std::to_string(s.values.size()) +
                 " entries that read, the file is set aside at the next save");
  return s;
}

template <class T>
std::optional<T> Get(std::string_view key) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

void Set(std::string_view key, Value v) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  if (it != s.values.end() && it->second == v) return;
  s.values[std::string(key)] = std::move(v);
  s.dirty = true;
}
}  // namespace

std::string Prefs::FilePath() {
  return Application::persistentDataPath() + "/prefs.json";
}

void Prefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}
int Prefs::GetInt(std::string_view key, int d) {
  return Get<int>(key).value_or(d);
}
void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float d) {
  return Get<float>(key).value_or(d);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
std::string Prefs::GetString(std::string_view key, std::string_view d) {
  return Get<std::string>(key).value_or(std::string(d));
}

bool Prefs::HasKey(std::string_view key) {
  return Loaded().values.count(key) > 0;
}

void Prefs::DeleteKey(std::string_view key) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Prefs::DeleteAll() {
  Store& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

bool Prefs::Save() {
  Store& s = Loaded();
  nlohmann::json j = {{"ints", nlohmann::json::object()},
                      {"floats", nlohmann::json::object()},
                      {"strings", nlohmann::json::object()}};
  for (auto& [key, v] : s.values) {
    if (auto* i = std::get_if<int>(&v)) j["ints"][key] = *i;
    if (auto* f = std::get_if<float>(&v)) j["floats"][key] = *f;
    if (auto* t = std::get_if<std::string>(&v)) j["strings"][key] = *t;
  }
  if (s.damaged && AtomicFile::Exists(FilePath())) {
    if (auto aside = AtomicFile::SetAside(FilePath())) {
      Log::Warning(FilePath() + ": damaged stored settings kept as " + *aside);
    } else {
      Log::Error(FilePath() + ": damaged stored settings could not be set aside; not saved");
      return false;
    }
  }
  s.damaged = false;
  std::string text;
  try {
    text = j.dump(1);
  } catch (const std::exception& e) {
    // A stored text that is not valid UTF-8 must not stop the others being saved.
    text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  bool ok = AtomicFile::WriteText(FilePath(), text);
  if (ok) s.dirty = false;
  return ok;
}

void Prefs::FlushIfChanged() {
  if (store().dirty) Save();
}

void Prefs::Forget() {
  Store& s = store();
  s.loaded = false;
  s.dirty = false;
  s.damaged = false;
  s.values.clear();
}

}  // namespace engine
