#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/presentation/Texture2D.h"

// What the downloaded menu pictures share: the rule for the names that become file names, and
// decoding and encoding under fixed caps, so that neither a remote value nor a hostile file can
// write outside the data folder or exhaust memory.
namespace DownloadedImage {

inline constexpr std::size_t kMaxBytes = 10u * 1024u * 1024u;
inline constexpr int kMaxSide = 4096;

// 1 to 64 of A-Z, a-z, 0-9, '_' and '-': a name that stays inside its folder.
bool IsSafeName(std::string_view name);
// The device file of a picture: the data folder, then `prefix`, the name and `extension` with no
// separator ("HomeBG" + "Spring" + ".jpg").
std::string DevicePath(std::string_view prefix, std::string_view name, std::string_view extension);
// Null unless the bytes (at most kMaxBytes) are an image of at most kMaxSide a side.
std::shared_ptr<engine::Texture2D> Decode(const std::vector<std::uint8_t>& bytes);
// Empty when the codec fails.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const engine::Texture2D& texture);
std::optional<std::vector<std::uint8_t>> EncodePng(const engine::Texture2D& texture);
// The file's bytes, or empty when it is missing or larger than kMaxBytes.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);

}  // namespace DownloadedImage
