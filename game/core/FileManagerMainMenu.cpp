#include "core/FileManagerMainMenu.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/ProcessStatics.h"
#include "engine/serialization/Md5.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"

namespace {

// UTF-8 text to 16-bit big-endian characters, and back (an odd last byte is ignored, a lone
// surrogate reads as U+FFFD).
std::vector<std::uint8_t> ToUtf16BigEndian(const std::string& text) {
  std::vector<std::uint8_t> out;
  auto put = [&](std::uint32_t u) {
    out.push_back(static_cast<std::uint8_t>(u >> 8));
    out.push_back(static_cast<std::uint8_t>(u & 0xff));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<std::uint8_t>(text[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (c < 0x80)
      cp = c;
    else if ((c >> 5) == 0x6)
      cp = c & 0x1F, len = 2;
    else if ((c >> 4) == 0xE)
      cp = c & 0x0F, len = 3;
    else if ((c >> 3) == 0x1E)
      cp = c & 0x07, len = 4;
    if (len > 1) {
      if (i + len > text.size()) {
        cp = 0xFFFD;
        len = text.size() - i;
      } else {
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
      }
    }
    i += len;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp > 0xFFFF ? 0xFFFD : cp);
    }
  }
  return out;
}

void AppendUtf8(std::string& s, std::uint32_t cp) {
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string FromUtf16BigEndian(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  std::size_t n = bytes.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t u = (bytes[2 * i] << 8) | bytes[2 * i + 1];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      std::uint32_t low = (bytes[2 * i + 2] << 8) | bytes[2 * i + 3];
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(s, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    AppendUtf8(s, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  return s;
}

}  // namespace

std::unique_ptr<FileManagerMainMenu> FileManagerMainMenu::_instance;
const bool FileManagerMainMenu::registered_ =
    engine::ProcessStatics::Register([] { _instance.reset(); });

FileManagerMainMenu::FileManagerMainMenu()
    : _persistentDataPath(engine::Application::persistentDataPath()) {
  std::error_code ec;
  std::filesystem::create_directories(
      std::filesystem::path(_persistentDataPath) / PlayerConstantDataMainMenu::FILEDIRECTORY, ec);
  if (ec) Debugger::Log(_persistentDataPath + ": cannot create the save folder");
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
                                        const std::vector<std::uint8_t>& bytes) const {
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
  return SetBytes(filePath, ToUtf16BigEndian(text));
}

std::string FileManagerMainMenu::GetString(const std::string& filePath) const {
  auto bytes = GetBytes(filePath);
  return bytes ? FromUtf16BigEndian(*bytes) : std::string();
}

bool FileManagerMainMenu::SetJsonString(const std::string& filePath, const std::string& text,
                                        float version) {
  nlohmann::json j;
  j["Version"] = version;
  j["JsonData"] = text;
  std::string dumped;
  try {
    dumped = j.dump();
  } catch (const nlohmann::json::exception& e) {
    Debugger::Log(AttachPersistentDataPath(filePath) + ": the save failed (" + e.what() + ")");
    return false;
  }
  return SetString(filePath, dumped);
}

std::optional<FileManagerMainMenu::JsonPackager> FileManagerMainMenu::ReadJson(
    const std::string& filePath) const {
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
  return p ? p->Version : -1.f;
}

std::string FileManagerMainMenu::Encrypt(const std::string& data) const {
  std::string key = PlayerConstantDataMainMenu::HASHKEYV1();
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
    if (c < 0x80)
      ascii.push_back(static_cast<char>(c));
    else if ((c & 0xC0) != 0x80)
      ascii.push_back('?');  // one per character, not per byte
  }
  return engine::serialization::Md5::Hex(ascii, true);
}
