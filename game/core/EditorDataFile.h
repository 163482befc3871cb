#pragma once

#include <climits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// One authored data file (JSON, under the data root). Every read names the field it wants and
// the fallback to use: a missing file, a value of the wrong type or outside its range is
// reported with the file's name and the field's path, and the fallback is returned, so a bad
// file never stops the game.
class EditorDataFile {
 public:
  // Reads `fileName` (relative to the data root). A missing or unparsable file is reported and
  // reads as empty.
  explicit EditorDataFile(std::string fileName);

  bool loaded() const { return loaded_; }
  const std::string& fileName() const { return fileName_; }
  const nlohmann::json& root() const { return root_; }

  // The member `key` of `parent`; `where` is the parent's path for reports ("" for the root).
  int Int(const nlohmann::json& parent, const std::string& where, std::string_view key,
          int fallback, int min = INT_MIN, int max = INT_MAX) const;
  float Float(const nlohmann::json& parent, const std::string& where, std::string_view key,
              float fallback, float min = -1e9f, float max = 1e9f) const;
  bool Bool(const nlohmann::json& parent, const std::string& where, std::string_view key,
            bool fallback) const;
  std::string Text(const nlohmann::json& parent, const std::string& where, std::string_view key,
                   const std::string& fallback) const;
  // The member `key` of `parent` when it is an object or array of that kind, else null (reported
  // when `required`).
  const nlohmann::json* Object(const nlohmann::json& parent, const std::string& where,
                               std::string_view key, bool required = true) const;
  const nlohmann::json* Array(const nlohmann::json& parent, const std::string& where,
                              std::string_view key, bool required = true) const;

  // Logs "<file>: field <path> <why>".
  void Report(const std::string& path, std::string_view why) const;
  static std::string Join(const std::string& where, std::string_view key);

 private:
  const nlohmann::json* Find(const nlohmann::json& parent, const std::string& where,
                             std::string_view key) const;

  std::string fileName_;
  nlohmann::json root_ = nlohmann::json::object();
  bool loaded_ = false;
};
