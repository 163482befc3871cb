#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Debugger.h"
#include "engine/serialization/NrbfSerializer.h"
#include "engine/storage/Resources.h"

// The one store through which every save file is read and written. Each file holds one
// envelope (a version and the record) as an MS-NRBF message. A missing or unreadable file
// reads as a fresh default record, so callers never handle a read failure; a save replaces
// the file atomically, so an interrupted or failed save leaves the previous file whole.
class FileManagerMainMenu {
 public:
  // The envelope of every save file.
  template <class T>
  struct VersionPackedSerializedData {
    float Version = 0.f;
    T Data{};

    static constexpr bool kNrbfByReference = true;
    static std::string NrbfTypeName(const engine::serialization::NrbfNames& names) {
      return "FileManagerMainMenu+VersionPackedSerializedData`1[[" +
             engine::serialization::NrbfQualifiedName<T>(names) + "]]";
    }
    template <class S, class F>
    static void NrbfFields(S& s, F&& field) {
      field("Version", s.Version);
      field("Data", s.Data);
    }
  };

  // The record that the JSON text helpers write.
  struct JsonPackager {
    float Version = 0.f;
    std::string JsonData;
  };

  // The game's own library, as its types are recorded in the stream.
  static constexpr std::string_view kLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The store, created on first use: creating it makes the "Data" folder.
  static FileManagerMainMenu& GetInstance();

  // `filePath` under the persistent data folder, unless it is there already.
  std::string AttachPersistentDataPath(const std::string& filePath) const;
  bool DoesFileExist(const std::string& filePath) const;

  // Reads the envelope of a save file. A missing file logs "<full path>: this file doesn't
  // exist" and leaves `version` as it was; a missing or unreadable file sets `data` to a new
  // default record and returns false. An unreadable file (damaged, or from a newer or foreign
  // writer) stays where it is until the first save over its path in this run, which first sets
  // it aside as "<path>.damaged" (or ".damaged.1", ...), so it is never lost.
  template <class T>
  bool DeserializeAndGetData(T& data, float& version, const std::string& filePath) {
    std::string path = AttachPersistentDataPath(filePath);
    std::vector<std::uint8_t> bytes;
    VersionPackedSerializedData<T> envelope;
    if (ReadSaveFile(path, bytes) && Decode(path, bytes, envelope)) {
      data = std::move(envelope.Data);
      version = envelope.Version;
      unreadable_.erase(path);
      return true;
    }
    NoteIfUnreadable(path);
    data = T{};
    return false;
  }

  // Reads the envelope from a shipped resource (named without extension). On failure logs
  // "null data" or "caught exception: <reason>" and leaves `data` and `version` as they were.
  template <class T>
  bool DeserializeAndGetResourcesData(T& data, float& version, const std::string& resourcePath) {
    auto asset = engine::Resources::Load(resourcePath);
    if (!asset) {
      Debugger::Log("null data");
      return false;
    }
    std::vector<std::uint8_t> bytes = asset->bytes();
    VersionPackedSerializedData<T> envelope;
    std::string error;
    if (!engine::serialization::NrbfSerializer::Deserialize(bytes, Names(), envelope, &error)) {
      Debugger::Log("caught exception: " + error);
      return false;
    }
    data = std::move(envelope.Data);
    version = envelope.Version;
    return true;
  }

  // Writes an envelope. A failure is logged and returned; the previous file stays whole.
  template <class T>
  bool SerializeAndSave(const T& data, const std::string& filePath, float version) {
    std::string path = AttachPersistentDataPath(filePath);
    VersionPackedSerializedData<T> envelope{version, data};
    std::vector<std::uint8_t> bytes;
    try {
      bytes = engine::serialization::NrbfSerializer::Serialize(envelope, Names());
    } catch (const std::exception& e) {
      Debugger::Log(path + ": the save failed (" + e.what() + "); the previous file is kept");
      return false;
    }
    return WriteSaveFile(path, bytes);
  }

  // Text helpers. Text is stored as 16-bit big-endian characters.
  bool SetBytes(const std::string& filePath, const std::vector<std::uint8_t>& bytes);
  std::optional<std::vector<std::uint8_t>> GetBytes(const std::string& filePath) const;
  bool SetString(const std::string& filePath, const std::string& text);
  std::string GetString(const std::string& filePath) const;
  bool SetJsonString(const std::string& filePath, const std::string& text, float version);
  std::string GetJsonString(const std::string& filePath) const;
  float GetJsonVersion(const std::string& filePath) const;

  // Combines character i with character (i mod 13) of HASHKEYV1 by exclusive or.
  std::string Encrypt(const std::string& data) const;
  // The MD5 digest of the text's ASCII bytes (other characters count as '?') as 32 upper-case
  // hexadecimal digits.
  static std::string CreateMD5(const std::string& input);

 private:
  FileManagerMainMenu();
  static const engine::serialization::NrbfNames& Names();
  bool ReadSaveFile(const std::string& path, std::vector<std::uint8_t>& bytes) const;
  bool WriteSaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
  void NoteIfUnreadable(const std::string& path);
  std::optional<JsonPackager> ReadJson(const std::string& filePath) const;

  template <class T>
  bool Decode(const std::string& path, const std::vector<std::uint8_t>& bytes,
              VersionPackedSerializedData<T>& envelope) const {
    std::string error;
    if (engine::serialization::NrbfSerializer::Deserialize(bytes, Names(), envelope, &error))
      return true;
    Debugger::Log(path + ": unreadable save file (" + error + ")");
    return false;
  }

  static std::unique_ptr<FileManagerMainMenu> _instance;
  static const bool registered_;
  std::string _persistentDataPath;
  std::set<std::string> unreadable_;  // full paths read as damaged and not yet set aside
};
