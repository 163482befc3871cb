/*
 * Shortens numbers for display and converts text between UTF-8, UTF-16 and big-endian bytes. The
 * MinimizeInt overloads reduce their value to a magnitude and hand it to Shorten, which divides by
 * thousands and lets AdjustDecimalCount cut the digits. The byte conversions go through UTF-16 in
 * both directions, so ByteArrayToString undoes ToByteArray for valid text. The prefix and count
 * helpers walk the UTF-8 lead bytes directly without converting.
 */
#include "core/ExtentionMethods.h"

#include <algorithm>
#include <cstdio>

namespace {

// The float in general format with at most 7 significant digits.
std::string General(float value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

// The magnitude-and-sign core shared by every overload.
std::string Shorten(std::uint64_t m, bool negative) {
  // The sign is added after the cut so that it does not use up one of the three characters: -1500
  // gives "-1.5K", while cutting "-1.5" itself would leave "-1".
  std::string sign = negative ? "-" : "";
  if (m < 1000) return sign + ExtentionMethods::AdjustDecimalCount(static_cast<float>(m), 1, 3);
  std::uint64_t current = m, q = 0;
  float fraction = 0.f;
  int steps = 0;
  for (;;) {
    q = current / 1000;
    std::uint64_t r = current % 1000;
    // Carries the lower digits along as a fraction. For 1234567 the first pass leaves 567 and the
    // second 0.567 + 234 = 234.567 with q = 1; the result 1.234567 is cut to "1.2" and two steps
    // select M.
    fraction = fraction / 1000.f + static_cast<float>(r);
    ++steps;
    if (current <= 999999) break;
    current = q;
  }
  std::string text =
      sign + ExtentionMethods::AdjustDecimalCount(fraction / 1000.f + static_cast<float>(q), 1, 3);
  if (steps <= static_cast<int>(ExtentionMethods::MinIntArr.size()))
    text += ExtentionMethods::MinIntArr[static_cast<std::size_t>(steps - 1)];
  return text;
}

// Splits the code point into six-bit groups behind a lead byte that tells the length: U+00E9
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    char32_t c = 0xFFFD;
    // The lead byte's top bits give the length: 110 means two bytes, 1110 three, 11110 four. A
    // continuation byte matches none of them and gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // The length check keeps the loop below from reading past the end when the last sequence is
    // cut short.
    if (n == 0 || i + n > s.size()) {
      ++i;  // a stray byte becomes the replacement character
    } else {
      // The mask removes the length bits: for three bytes 0x7F >> 3 = 0x0F keeps the low four.
      c = n == 1 ? b : (b & (0x7F >> n));
      for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += n;
    }
    if (c >= 0x10000) {
      // Beyond the basic plane a character needs a surrogate pair: U+1F600 leaves 0xF600, which
      // gives D83D and DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      // A surrogate without its partner has no valid UTF-8 form, so the replacement character
      // takes its place.
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace

std::string ExtentionMethods::MinimizeInt(std::int32_t value) {
  // The magnitude is taken in 64 bits so the most negative value does not overflow.
  std::int64_t v = value;
  return Shorten(static_cast<std::uint64_t>(v < 0 ? -v : v), v < 0);
}

std::string ExtentionMethods::MinimizeInt(std::uint32_t value) {
  return Shorten(value, false);
}
std::string ExtentionMethods::MinimizeInt(std::uint64_t value) {
  return Shorten(value, false);
}

std::string ExtentionMethods::MinimizeInt(std::int64_t value) {
  // Negative values stay below 1000 and print whole.
  if (value < 1000) return AdjustDecimalCount(static_cast<float>(value), 1, 3);
  return Shorten(static_cast<std::uint64_t>(value), false);
}

std::string ExtentionMethods::AdjustDecimalCount(float value, int totalDecimalPoints,
                                                 int decexclusionval) {
  std::string s = General(value);
  std::size_t dot = s.find('.');
  // Here totalDecimalPoints is just a switch: zero or less returns the text uncut, and larger
  // values do not change the length.
  if (dot == std::string::npos || totalDecimalPoints <= 0) return s;
  std::string integer = s.substr(0, dot);
  std::string text = integer + ".";
  // With the dot the limit is already reached, so the fraction is dropped: 12.345 with a limit of
  // 3 gives "12", not "12.".
  if (static_cast<int>(text.size()) >= decexclusionval) return integer;
  for (std::size_t i = dot + 1; i < s.size() && static_cast<int>(text.size()) < decexclusionval;
       ++i)
    text += s[i];
  return text;
}

std::string ExtentionMethods::AdjustDecimalCount(float value, int totalDecimalPoints) {
  std::string s = General(value);
  std::size_t dot = s.find('.');
  if (dot == std::string::npos || totalDecimalPoints <= 0) return s;
  // substr stops at the end of the text, so 2.5 with three places stays "2.5" without padding;
  // 3.14159 with two gives "3.14".
  return s.substr(0, dot + 1) + s.substr(dot + 1, static_cast<std::size_t>(totalDecimalPoints));
}

std::vector<std::uint8_t> ExtentionMethods::ToByteArray(std::string_view text) {
  return ToByteArray(Utf8ToUtf16(text));
}

std::vector<std::uint8_t> ExtentionMethods::ToByteArray(const std::u16string& chars) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(chars.size() * 2);
  for (char16_t c : chars) {
    // The order is fixed by the shifts and not by the machine: 'A' gives 00 41 on any platform.
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
  }
  return bytes;
}

std::u16string ExtentionMethods::ToCharArray(const std::vector<std::uint8_t>& bytes) {
  std::u16string chars;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    chars += static_cast<char16_t>((bytes[i] << 8) | bytes[i + 1]);
  return chars;
}

std::string ExtentionMethods::ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
  return Utf16ToUtf8(ToCharArray(bytes));
}

std::string ExtentionMethods::ArrayToString(const std::u16string& chars) {
  return Utf16ToUtf8(chars);
}

std::string ExtentionMethods::EncryptString(const std::string& text, const std::string&) {
  return text;
}

namespace {
// Length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
  // A stray byte counts as 1 and not 0, because the loops below advance by this value and would
  // otherwise hang.
  return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
}
}  // namespace

std::string ExtentionMethods::Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  // The clamp keeps i within the text when its last sequence is cut short.
  for (std::size_t n = 0; n < count && i < text.size(); ++n)
    i = std::min(text.size(), i + SequenceLength(static_cast<unsigned char>(text[i])));
  return std::string(text.substr(0, i));
}

std::size_t ExtentionMethods::Utf8CodePointCount(std::string_view text) {
  std::size_t n = 0;
  // A cut-off last sequence counts as one; i may then pass the end, but it is not used to read
  // again.
  for (std::size_t i = 0; i < text.size(); ++n)
    i += SequenceLength(static_cast<unsigned char>(text[i]));
  return n;
}

std::size_t ExtentionMethods::Utf16Length(std::string_view text) {
  return Utf8ToUtf16(text).size();
}
