#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stored settings: int, float and string values by key, kept in "prefs.json" in the persistent
// data folder. Loaded on first use; written atomically at the end of any frame that changed
// them (a crash loses at most that frame). A damaged file (cut short, a damaged byte, an entry
// of the wrong type, nesting beyond a few levels) keeps every entry that still reads; the
// damaged file itself is set aside as "prefs.json.damaged" (or ".damaged.1", ...) before the
// next save writes over it. A key holds one type; reading it as another gives the default.
class Prefs {
 public:
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static bool Save();
  static void FlushIfChanged();
  // Drops what is in memory without saving, so the next read loads the file again.
  static void Forget();
  static std::string FilePath();
};

}  // namespace engine
