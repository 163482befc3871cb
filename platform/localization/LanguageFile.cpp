/*
 * Turns a folder of JSON term files into language tables. LoadFolder sorts the paths, reads each
 * file and hands its text to Parse, which checks the fields in turn and gives up at the first that
 * fails. Both report through Reject, so a bad file costs only its own language.
 */
#include "platform/localization/LanguageFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

namespace {
namespace fs = std::filesystem;

// The nullopt lets Parse log and leave in one statement; LoadFolder uses the log alone.
std::optional<LanguageTable> Reject(const std::string& fileName, const std::string& why) {
  engine::Log::Error("localization file " + fileName + " skipped: " + why);
  return std::nullopt;
}

bool NonEmptyText(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}
}  // namespace

std::optional<LanguageTable> LanguageFile::Parse(std::string_view text,
                                                 const std::string& fileName) {
  auto parsed = engine::ParseBoundedJson(text);
  if (!parsed) return Reject(fileName, "not valid JSON");
  nlohmann::json root = std::move(*parsed);
  if (!root.is_object()) return Reject(fileName, "not a JSON object");
  if (!NonEmptyText(root, "name")) return Reject(fileName, "field \"name\" is not a text");
  if (!NonEmptyText(root, "code")) return Reject(fileName, "field \"code\" is not a text");
  LanguageTable table;
  table.language = {root["name"].get<std::string>(), root["code"].get<std::string>()};
  // For "hi.json" the stem is "hi", and the code must equal it exactly, case included.
  if (fs::path(fileName).stem().string() != table.language.code)
    return Reject(fileName, "field \"code\" does not match the file's name");
  auto terms = root.find("terms");
  if (terms == root.end() || !terms->is_object())
    return Reject(fileName, "field \"terms\" is not an object");
  for (const auto& [term, value] : terms->items()) {
    // One term of another type drops the whole table; an empty text is kept, and
    // LanguageTable::Find treats it as missing.
    if (!value.is_string()) return Reject(fileName, "term \"" + term + "\" is not a text");
    table.terms.emplace(term, value.get<std::string>());
  }
  return table;
}

std::vector<LanguageTable> LanguageFile::LoadFolder(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that cannot be opened sets ec and the loop never starts; an error midway ends the
  // walk with the files found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; sorting fixes both the table order and which duplicate wins.
  std::sort(files.begin(), files.end());

  std::vector<LanguageTable> tables;
  for (const auto& path : files) {
    std::string fileName = path.filename().string();
    auto text = engine::AtomicFile::ReadText(path.string());
    if (!text) {
      Reject(fileName, "cannot be read");
      continue;
    }
    auto table = Parse(*text, fileName);
    if (!table) continue;
    // Comparing names is enough: each code equals its file's stem, and stems differ within one
    // folder.
    bool taken = std::any_of(tables.begin(), tables.end(), [&](const LanguageTable& t) {
      return t.language.name == table->language.name;
    });
    if (taken) {
      Reject(fileName, "language \"" + table->language.name + "\" is listed twice");
      continue;
    }
    tables.push_back(std::move(*table));
  }
  return tables;
}

}  // namespace platform
