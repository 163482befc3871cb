#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The values a remote-configuration client answers from: the fetched set over the defaults the
// game set. A lookup takes the fetched value, else the default-set value, else the caller's
// fallback. A value that cannot be read as the asked type (a text "abc" asked as an int, an
// array, null) counts as missing at its level, so a bad remote value never beats a default.
//
// Conversions: a bool is read from a bool, a number (non-zero is true) or a text
// ("true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off", any case); an int from an integer in
// range, a finite real number (cut toward zero) or a text holding a whole integer; a double
// from a number or a text holding a finite number; a text from a text, a number or a bool.
class RemoteConfigSet {
 public:
  // Both take a JSON object; anything else leaves an empty set.
  void SetDefaults(const nlohmann::json& defaults);
  void SetFetched(const nlohmann::json& fetched);
  void ClearFetched() { fetched_ = nlohmann::json::object(); }

  bool GetBool(const std::string& key, bool fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  double GetDouble(const std::string& key, double fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;

  const nlohmann::json& defaults() const { return defaults_; }
  const nlohmann::json& fetched() const { return fetched_; }

  static std::optional<bool> AsBool(const nlohmann::json& v);
  static std::optional<int> AsInt(const nlohmann::json& v);
  static std::optional<double> AsDouble(const nlohmann::json& v);
  static std::optional<std::string> AsString(const nlohmann::json& v);

 private:
  template <class T, class Convert>
  T Lookup(const std::string& key, T fallback, Convert convert) const;

  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json fetched_ = nlohmann::json::object();
};

}  // namespace platform
