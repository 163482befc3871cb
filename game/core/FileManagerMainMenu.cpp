/*
 * Resolves save paths under the persistent data folder and reads and writes bytes, text and JSON
 * there. Writes end in WriteSaveFile, which first moves aside a file that an earlier typed read
 * marked in unreadable_. The text helpers are stacked: JSON goes down through SetString and
 * SetBytes to that write, and comes back up through GetBytes and GetString.
 */
#include "core/FileManagerMainMenu.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/ExtentionMethods.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/ProcessStatics.h"
#include "engine/serialization/Md5.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

std::unique_ptr<FileManagerMainMenu> FileManagerMainMenu::_instance;
// The callback destroys the store together with its unreadable_ marks; the next GetInstance builds
// a new one, so a reference must not be kept across it.
const bool FileManagerMainMenu::registered_ =
    engine::ProcessStatics::Register([] { _instance.reset(); });

FileManagerMainMenu::FileManagerMainMenu()
    : _persistentDataPath(engine::Application::persistentDataPath()) {
  std::error_code ec;
  // Filesystem errors land in ec instead of being thrown, and a folder that exists already is no
  // error. After a real failure construction still completes.
  std::filesystem::create_directories(
      std::filesystem::path(_persistentDataPath) / PlayerConstantDataMainMenu::FILEDIRECTORY, ec);
  if (ec) Debugger::Log(_persistentDataPath + ": cannot create the save folder");
  engine::AtomicFile::RemoveStaleTemporaries(
      (std::filesystem::path(_persistentDataPath) / PlayerConstantDataMainMenu::FILEDIRECTORY)
          .string());
}

void FileManagerMainMenu::NoteIfUnreadable(const std::string& path) {
  // A missing file is not marked, since there is nothing to set aside before the next save.
  if (engine::AtomicFile::Exists(path)) unreadable_.insert(path);
}

FileManagerMainMenu& FileManagerMainMenu::GetInstance() {
  if (!_instance) _instance.reset(new FileManagerMainMenu());
  return *_instance;
}

const engine::serialization::NrbfNames& FileManagerMainMenu::Names() {
  static const engine::serialization::NrbfNames names{std::string(kLibraryName)};
  return names;
}

std::string FileManagerMainMenu::AttachPersistentDataPath(const std::string& filePath) const {
  // A path already under the root comes back unchanged, so attaching twice gives the same path and
  // unreadable_ sees one key for both forms.
  if (filePath.starts_with(_persistentDataPath)) return filePath;
  return _persistentDataPath + "/" + filePath;
}

bool FileManagerMainMenu::DoesFileExist(const std::string& filePath) const {
  return engine::AtomicFile::Exists(AttachPersistentDataPath(filePath));
}

bool FileManagerMainMenu::ReadSaveFile(const std::string& path,
                                       std::vector<std::uint8_t>& bytes) const {
  if (!engine::AtomicFile::Exists(path)) {
    Debugger::Log(path + ": this file doesn't exist");
    return false;
  }
  auto read = engine::AtomicFile::Read(path);
  if (!read) {
    Debugger::Log(path + ": this file can't be read");
    return false;
  }
  bytes = std::move(*read);
  return true;
}

bool FileManagerMainMenu::WriteSaveFile(const std::string& path,
                                        const std::vector<std::uint8_t>& bytes) {
  auto unreadable = unreadable_.find(path);
  // The mark is erased only once the damaged file is moved or gone. If setting it aside fails, the
  // save is refused and the mark stays, so the next save tries again instead of overwriting the
  // data.
  if (unreadable != unreadable_.end()) {
    if (engine::AtomicFile::Exists(path)) {
      auto aside = engine::AtomicFile::SetAside(path);
      if (!aside) {
        Debugger::Log(path + ": the unreadable file could not be set aside; it is not replaced");
        return false;
      }
      Debugger::Log(path + ": the unreadable file is kept as " + *aside);
    }
    unreadable_.erase(unreadable);
  }
  if (engine::AtomicFile::Write(path, bytes)) return true;
  Debugger::Log(path + ": the save failed; the previous file is kept");
  return false;
}

bool FileManagerMainMenu::SetBytes(const std::string& filePath,
                                   const std::vector<std::uint8_t>& bytes) {
  return WriteSaveFile(AttachPersistentDataPath(filePath), bytes);
}

std::optional<std::vector<std::uint8_t>> FileManagerMainMenu::GetBytes(
    const std::string& filePath) const {
  return engine::AtomicFile::Read(AttachPersistentDataPath(filePath));
}

bool FileManagerMainMenu::SetString(const std::string& filePath, const std::string& text) {
  return SetBytes(filePath, ExtentionMethods::ToByteArray(text));
}

std::string FileManagerMainMenu::GetString(const std::string& filePath) const {
  auto bytes = GetBytes(filePath);
  return bytes ? ExtentionMethods::ByteArrayToString(*bytes) : std::string();
}

bool FileManagerMainMenu::SetJsonString(const std::string& filePath, const std::string& text,
                                        float version) {
  nlohmann::json j;
  j["Version"] = version;
  j["JsonData"] = text;
  std::string dumped;
  try {
    // dump throws on text that is not valid UTF-8; the catch turns that into a failed save before
    // any file is touched.
    dumped = j.dump();
  } catch (const nlohmann::json::exception& e) {
    Debugger::Log(AttachPersistentDataPath(filePath) + ": the save failed (" + e.what() + ")");
    return false;
  }
  return SetString(filePath, dumped);
}

std::optional<FileManagerMainMenu::JsonPackager> FileManagerMainMenu::ReadJson(
    const std::string& filePath) const {
  // With exceptions off, malformed or empty text parses to a discarded value, which is no object
  // and so gives nullopt. In an object, a missing or wrongly typed field keeps its default.
  auto j = nlohmann::json::parse(GetString(filePath), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  JsonPackager p;
  auto v = j.find("Version");
  auto d = j.find("JsonData");
  if (v != j.end() && v->is_number()) p.Version = v->get<float>();
  if (d != j.end() && d->is_string()) p.JsonData = d->get<std::string>();
  return p;
}

std::string FileManagerMainMenu::GetJsonString(const std::string& filePath) const {
  auto p = ReadJson(filePath);
  return p ? p->JsonData : std::string();
}

float FileManagerMainMenu::GetJsonVersion(const std::string& filePath) const {
  auto p = ReadJson(filePath);
  // -1 means no readable object, while 0 can also mean an object without a numeric version.
  return p ? p->Version : -1.f;
}

std::string FileManagerMainMenu::Encrypt(const std::string& data) const {
  std::string key = PlayerConstantDataMainMenu::HASHKEYV1();
  // The index i % 13 relies on this exact length: character 13 uses key[0] again. A second pass
  // with the same key gives the text back.
  if (key.size() != 13) {
    Debugger::Log("saveHashKey is not a 13-character text; the text is left as it is");
    return data;
  }
  std::string out = data;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % 13]);
  return out;
}

std::string FileManagerMainMenu::CreateMD5(const std::string& input) {
  std::string ascii;
  ascii.reserve(input.size());
  for (unsigned char c : input) {
    // UTF-8 continuation bytes match neither branch and are dropped: the two bytes C3 A9 of one
    // accented letter give a single '?', from C3.
    if (c < 0x80)
      ascii.push_back(static_cast<char>(c));
    else if ((c & 0xC0) != 0x80)
      ascii.push_back('?');  // one per character, not per byte
  }
  return engine::serialization::Md5::Hex(ascii, true);
}
