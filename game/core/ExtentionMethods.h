#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers: the short number format (1.5K, 1.2M...), decimal cuts, and texts to and from
// 16-bit big-endian bytes.
struct ExtentionMethods {
  static constexpr std::array<char, 4> MinIntArr = {'K', 'M', 'B', 'T'};

  static std::string MinimizeInt(std::int32_t value);
  static std::string MinimizeInt(std::uint32_t value);
  static std::string MinimizeInt(std::uint64_t value);
  static std::string MinimizeInt(std::int64_t value);

  // The value's text cut to `decexclusionval` characters (never rounded).
  static std::string AdjustDecimalCount(float value, int totalDecimalPoints, int decexclusionval);
  // The value's text with at most `totalDecimalPoints` fraction digits (never rounded).
  static std::string AdjustDecimalCount(float value, int totalDecimalPoints);

  // A text's UTF-16 code units as bytes, high byte first.
  static std::vector<std::uint8_t> ToByteArray(std::string_view text);
  static std::vector<std::uint8_t> ToByteArray(const std::u16string& chars);
  // Two bytes a character; an odd last byte is ignored.
  static std::u16string ToCharArray(const std::vector<std::uint8_t>& bytes);
  static std::string ByteArrayToString(const std::vector<std::uint8_t>& bytes);
  static std::string ArrayToString(const std::u16string& chars);
  // The first `count` code points of a UTF-8 text (all of it when it has fewer); never cuts
  // inside a character.
  static std::string Utf8Prefix(std::string_view text, std::size_t count);
  static std::size_t Utf8CodePointCount(std::string_view text);
  // The length of a UTF-8 text in UTF-16 code units: 1 for a letter of the basic plane, 2
  // for one beyond it (most emoji).
  static std::size_t Utf16Length(std::string_view text);

  // Returns the text unchanged; the second argument is not used.
  static std::string EncryptString(const std::string& text, const std::string& gameplayID);
};
