/*
 * Holds two JSON objects, fetched values and defaults, and answers typed lookups from them. Each
 * getter hands Lookup the converter for its type, and Lookup tries the fetched set, then the
 * defaults, then the caller's fallback. A converter reports an unreadable value as nullopt, which
 * is what makes Lookup move on to the next level.
 */
#include "platform/RemoteConfigSet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {
nlohmann::json ObjectOrEmpty(const nlohmann::json& j) {
  return j.is_object() ? j : nlohmann::json::object();
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, so each char passes as unsigned.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::optional<int> IntFromReal(double d) {
  if (!std::isfinite(d)) return std::nullopt;
  // Cut before the range test, so 2147483647.9 still fits as 2147483647; casting an out-of-range
  // double to int would be undefined.
  d = std::trunc(d);
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(d);
}
}  // namespace

void RemoteConfigSet::SetDefaults(const nlohmann::json& defaults) {
  defaults_ = ObjectOrEmpty(defaults);
}

void RemoteConfigSet::SetFetched(const nlohmann::json& fetched) {
  fetched_ = ObjectOrEmpty(fetched);
}

std::optional<bool> RemoteConfigSet::AsBool(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0.0;
  if (v.is_string()) {
    std::string s = Lower(v.get<std::string>());
    if (s == "true" || s == "1" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "0" || s == "no" || s == "off") return false;
  }
  return std::nullopt;
}

std::optional<int> RemoteConfigSet::AsInt(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    // Unsigned values are tested before any signed read: 18446744073709551615 read as int64 would
    // wrap to -1 and pass the range test.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  if (v.is_number_float()) return IntFromReal(v.get<double>());
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    int out = 0;
    // The whole text must be used: "12abc" and "3.5" stop early and are refused, although the
    // number 3.5 gives 3.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return out;
  }
  return std::nullopt;
}

std::optional<double> RemoteConfigSet::AsDouble(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // strtod skips leading spaces by itself, so " 5" has to be refused here.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // Refuses trailing characters, as in "5x", and overflow, as in "1e999", which comes back
    // infinite.
    if (end == s.c_str() + s.size() && std::isfinite(d)) return d;
  }
  return std::nullopt;
}

std::optional<std::string> RemoteConfigSet::AsString(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number() || v.is_boolean()) return v.dump();
  return std::nullopt;
}

template <class T, class Convert>
T RemoteConfigSet::Lookup(const std::string& key, T fallback, Convert convert) const {
  for (const nlohmann::json* set : {&fetched_, &defaults_}) {
    auto it = set->find(key);
    if (it == set->end()) continue;
    // With a fetched "abc" and a default 5, GetInt fails to convert the first and returns 5.
    if (auto value = convert(*it)) return *value;
  }
  return fallback;
}

bool RemoteConfigSet::GetBool(const std::string& key, bool fallback) const {
  return Lookup(key, fallback, AsBool);
}

int RemoteConfigSet::GetInt(const std::string& key, int fallback) const {
  return Lookup(key, fallback, AsInt);
}

double RemoteConfigSet::GetDouble(const std::string& key, double fallback) const {
  return Lookup(key, fallback, AsDouble);
}

std::string RemoteConfigSet::GetString(const std::string& key, const std::string& fallback) const {
  return Lookup(key, fallback, AsString);
}

}  // namespace platform
