#include "engine/storage/Prefs.h"

#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
struct Store {
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, Value, std::less<>> values;
};
Store& store() {
  static Store s;
  return s;
}

Store& Loaded() {
  Store& s = store();
  if (s.loaded) return s;
  s.loaded = true;
  s.values.clear();
  auto text = AtomicFile::ReadText(Prefs::FilePath());
  if (!text) return s;
  try {
    auto j = nlohmann::json::parse(*text);
    for (auto& [key, entry] : j.at("ints").items()) s.values[key] = entry.get<int>();
    for (auto& [key, entry] : j.at("floats").items()) s.values[key] = entry.get<float>();
    for (auto& [key, entry] : j.at("strings").items()) s.values[key] = entry.get<std::string>();
  } catch (const std::exception& e) {
    Log::Warning("stored settings unreadable, starting empty: " + std::string(e.what()));
    s.values.clear();
  }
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
  s.values.clear();
}

}  // namespace engine
