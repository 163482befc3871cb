/*
 * Checks the shortening of numbers to a K, M, B or T form, the cutting of decimals, the conversion
 * between UTF-8 and 16-bit text bytes, and the choice of name pools by language code. Digits are
 * cut and not rounded, both in the short forms and in the decimals. The tests call static
 * functions and constants and share no state.
 */
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/ExtentionMethods.h"

// One decimal is shown when a single digit stands before it and something is left over: 1050 gives
// 1.0K, but 1000 gives 1K and 12345 gives 12K. The suffixes end at T, so 10^15 gives a bare 1.
TEST(ExtentionMethods, ShortNumberFormat) {
  struct Case {
    std::uint64_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1K"},
      {1050, "1.0K"},
      {1500, "1.5K"},
      {1999, "1.9K"},
      {12345, "12K"},
      {999999, "999K"},
      {1234567, "1.2M"},
      {1000000000, "1B"},
      {1000000000000ull, "1T"},
      {1000000000000000ull, "1"},
      {18446744073709551615ull, "18"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtentionMethods::MinimizeInt(c.value), c.text) << c.value;
    // The 32-bit overload must agree, but only where the value fits, since the cast would cut a
    // larger one.
    if (c.value <= UINT32_MAX) {
      EXPECT_EQ(ExtentionMethods::MinimizeInt(static_cast<std::uint32_t>(c.value)), c.text);
    }
  }
}

TEST(ExtentionMethods, SignedForms) {
  // Spelling out the type picks the overload. The 32-bit one shortens the magnitude and puts the
  // minus in front.
  EXPECT_EQ(ExtentionMethods::MinimizeInt(std::int32_t{-1500}), "-1.5K");
  EXPECT_EQ(ExtentionMethods::MinimizeInt(std::int32_t{-999}), "-999");
  // The most negative 32-bit value: 2147483648 shortens to 2.1B.
  EXPECT_EQ(ExtentionMethods::MinimizeInt(std::int32_t{INT32_MIN}), "-2.1B");
  // The 64-bit signed form shortens only values from 1000 up.
  EXPECT_EQ(ExtentionMethods::MinimizeInt(std::int64_t{-5000}), "-5000");
  EXPECT_EQ(ExtentionMethods::MinimizeInt(std::int64_t{1234567}), "1.2M");
}

TEST(ExtentionMethods, DecimalCuts) {
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(1.5f, 1, 3), "1.5");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(12.345f, 1, 3), "12");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(999.999f, 1, 3), "999");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(1.999f, 1, 3), "1.9");
  // A count of 0 leaves the decimals uncut, and a count above the digits present, as in the last
  // case, adds no zeros.
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(2.75f, 0, 3), "2.75");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(3.0f, 1), "3");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(2.75f, 0), "2.75");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(2.75f, 1), "2.7");
  EXPECT_EQ(ExtentionMethods::AdjustDecimalCount(3.25f, 5), "3.25");
}

TEST(ExtentionMethods, SixteenBitTextBytes) {
  // Two bytes make one unit, so five bytes give two units and the odd last byte is dropped.
  EXPECT_EQ(ExtentionMethods::ToCharArray({0, 'a', 0, 'b', 7}).size(), 2u);
  auto bytes = ExtentionMethods::ToByteArray(std::string_view("Ab"));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 'A', 0, 'b'}));
  // The emoji lies above U+FFFF, so it has to survive as a surrogate pair.
  for (std::string text : {"", "plain", "नमस्ते", "Ünïcødé 😀 mix"})
    EXPECT_EQ(ExtentionMethods::ByteArrayToString(ExtentionMethods::ToByteArray(text)), text);
  EXPECT_EQ(ExtentionMethods::EncryptString("secret", "id"), "secret");
}

TEST(Constants, NamePoolsByLanguageCode) {
  EXPECT_EQ(Constants::PlayersName.size(), 10u);
  EXPECT_EQ(Constants::OpponetsName.size(), 50u);
  EXPECT_EQ(Constants::UzbekNames.size(), 20u);
  EXPECT_EQ(Constants::BurmeseNames.size(), 20u);
  for (const char* code : {"my", "uz"}) {
    // For these two codes a list of 20 is split in half: entries 0 to 9 are the mates and 10 to 19
    // the opponents.
    auto [mates, opponents] = Constants::NamePools(code);
    const auto& list = std::string(code) == "my" ? Constants::BurmeseNames : Constants::UzbekNames;
    ASSERT_EQ(mates.size(), 10u);
    ASSERT_EQ(opponents.size(), 10u);
    EXPECT_EQ(mates.front(), list[0]);
    EXPECT_EQ(opponents.front(), list[10]);
    EXPECT_EQ(opponents.back(), list[19]);
  }
  auto [mates, opponents] = Constants::NamePools("en");
  EXPECT_EQ(mates, Constants::PlayersName);
  EXPECT_EQ(opponents, Constants::OpponetsName);
}
