#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/StbImageCodec.h"
#include "platform/testing/ImageCodecDouble.h"

using namespace platform;

namespace {

// The seed is fixed, so equal arguments give equal bytes and sizes can be compared between runs.
// The plain pattern is i * 7 modulo 256, which also varies alpha: byte 3, the first alpha, is 21.
// The noisy pattern compresses badly, which makes differences in quality visible in the encoded
// size.
Image Make(int w, int h, bool noisy = false) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < img.rgba.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    img.rgba[i] = noisy ? static_cast<std::uint8_t>(seed >> 16) : static_cast<std::uint8_t>(i * 7);
  }
  return img;
}

Image Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Image img;
  img.width = w;
  img.height = h;
  for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
  return img;
}

TEST(StbImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
  StbImageCodec codec;
  Image img = Make(3, 2);
  auto png = codec.EncodePng(img);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ((*png)[1], 'P');
  auto back = codec.Decode(*png);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, img.rgba);
}

TEST(StbImageCodec, JpegRoundTripKeepsSizeAndColourAndQualityMatters) {
  StbImageCodec codec;
  auto jpg = codec.EncodeJpeg(Solid(16, 8, 200, 40, 90), 90);
  ASSERT_TRUE(jpg.has_value());
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  auto back = codec.Decode(*jpg);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 16);
  EXPECT_EQ(back->height, 8);
  // JPEG is lossy, so even a single flat colour may come back slightly off; 6 steps per channel
  // are allowed.
  EXPECT_NEAR(back->rgba[0], 200, 6);
  EXPECT_NEAR(back->rgba[1], 40, 6);
  EXPECT_NEAR(back->rgba[2], 90, 6);
  EXPECT_EQ(back->rgba[3], 255);  // JPEG has no alpha: opaque

  Image noisy = Make(32, 32, true);
  auto low = codec.EncodeJpeg(noisy, 10);
  auto high = codec.EncodeJpeg(noisy, 100);
  ASSERT_TRUE(low && high);
  EXPECT_LT(low->size(), high->size());
  // Out-of-range qualities are clamped, not refused.
  auto zero = codec.EncodeJpeg(noisy, 0);
  auto huge = codec.EncodeJpeg(noisy, 500);
  ASSERT_TRUE(zero && huge);
  // Byte equality pins the clamp range to 1 to 100: 0 must encode exactly as 1 does, and 500
  // exactly as 100.
  EXPECT_EQ(*zero, *codec.EncodeJpeg(noisy, 1));
  EXPECT_EQ(*huge, *high);
}

TEST(StbImageCodec, DamagedOrForeignBytesAreAFailure) {
  StbImageCodec codec;
  auto png = *codec.EncodePng(Make(8, 8, true));
  auto jpg = *codec.EncodeJpeg(Make(8, 8, true), 80);
  std::vector<std::uint8_t> garbage(300);
  // The pattern starts 0, 31, 62, so it opens with neither the PNG nor the JPEG signature.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 31);
  std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", garbage},
      {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
      {"png cut in half", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
      {"jpeg header only", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 20)},
      {"gif (not accepted)", gif},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(codec.Decode(c.bytes).has_value());
  }
}

TEST(StbImageCodec, AJpegHuffmanTableOfMoreThan256CodesIsRefused) {
  StbImageCodec codec;
  auto jpg = *codec.EncodeJpeg(Make(8, 8, true), 80);
  ASSERT_TRUE(codec.Decode(jpg).has_value());
  // A table of 300 codes (45 of 15 bits, 255 of 16), ahead of the file's own tables, which
  // replace it: the decoder would build it past the end of its 256 slots and go on.
  std::vector<std::uint8_t> table = {0xFF, 0xC4, 0x01, 0x3F, 0x00};
  // The sixteen counts, one per code length from 1 to 16 bits: fourteen zeros, then 45 and 255.
  // The segment length 0x013F is 319, that is 2 length bytes, 1 table id, 16 counts and 300
  // symbols.
  table.insert(table.end(), 14, 0);
  table.insert(table.end(), {45, 255});
  table.insert(table.end(), 300, 0);
  std::vector<std::uint8_t> bad(jpg.begin(), jpg.begin() + 2);  // after the start marker
  bad.insert(bad.end(), table.begin(), table.end());
  bad.insert(bad.end(), jpg.begin() + 2, jpg.end());
  EXPECT_FALSE(codec.Decode(bad).has_value());
  // A table of exactly 256 codes is one the decoder holds.
  table[2] = 0x01;
  // The length becomes 0x0113, or 275 = 2 + 1 + 16 + 256. The 15-bit count drops from 45 to 1, so
  // 1 + 255 gives 256 codes, and the resize cuts the symbols to match. All three edits must agree
  // or the segment is malformed.
  table[3] = 0x13;
  table[5 + 14] = 1;
  table.resize(5 + 16 + 256);
  std::vector<std::uint8_t> full(jpg.begin(), jpg.begin() + 2);
  full.insert(full.end(), table.begin(), table.end());
  full.insert(full.end(), jpg.begin() + 2, jpg.end());
  EXPECT_TRUE(codec.Decode(full).has_value());
}

// Writes big-endian width and height into a real PNG's header chunk.
std::vector<std::uint8_t> ForgeSize(std::vector<std::uint8_t> png, std::uint32_t w,
                                    std::uint32_t h) {
  // In a PNG the width starts at byte 16, after the 8-byte signature and the header chunk's 4-byte
  // length and 4-byte type; the height follows at 20. 60000 is written as 00 00 EA 60.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
  }
  return png;
}

TEST(StbImageCodec, OversizedImagesAreRefusedBeforeDecoding) {
  StbImageCodec codec;
  // 60000 x 60000 would need 14 GB of pixels: refused from the header alone.
  auto png = *codec.EncodePng(Make(4, 4));
  EXPECT_FALSE(codec.Decode(ForgeSize(png, 60000, 60000)).has_value());
  EXPECT_FALSE(codec.Decode(ForgeSize(png, 0x7fffffff, 1)).has_value());

  // The default limits: 8192 pixels a side.
  StbImageCodec roomy(ImageLimits{1u << 30, 1 << 20, 1 << 20, 1u << 30});
  // A codec with wider limits has to make this file, because encoding applies the limits as well.
  auto wide = roomy.EncodePng(Make(8193, 1));
  ASSERT_TRUE(wide.has_value());
  EXPECT_FALSE(codec.Decode(*wide).has_value());
  EXPECT_TRUE(codec.Decode(*roomy.EncodePng(Make(8192, 1))).has_value());
}

TEST(StbImageCodec, LimitsAreExactBoundaries) {
  StbImageCodec big;
  // The limits are 2000 input bytes, 64 pixels on each side and 100 pixels in total. So 10 x 10 is
  // just allowed, while 11 x 10 has legal sides but 110 pixels.
  StbImageCodec tight(ImageLimits{2000, 64, 64, 100});
  struct Case {
    int w, h;
    bool ok;
  } cases[] = {{64, 1, true},  {65, 1, false}, {1, 64, true},
               {1, 65, false}, {10, 10, true}, {11, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    auto png = big.EncodePng(Make(c.w, c.h));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(tight.Decode(*png).has_value(), c.ok);
    EXPECT_EQ(tight.EncodePng(Make(c.w, c.h)).has_value(), c.ok);
  }
  // Input bytes: a noisy image that compresses badly is over 2000 bytes.
  auto large = big.EncodePng(Make(8, 8, true));
  ASSERT_TRUE(large.has_value());
  // At 8 x 8 the image is within the side and pixel limits, so the byte count alone decides
  // between 2001 and 2000.
  std::vector<std::uint8_t> padded = *large;
  padded.resize(2001, 0);
  ASSERT_TRUE(big.Decode(padded).has_value());  // trailing bytes alone do not spoil it
  EXPECT_FALSE(tight.Decode(padded).has_value());
  padded.resize(2000);
  EXPECT_TRUE(tight.Decode(padded).has_value());  // exactly at the byte cap
}

TEST(StbImageCodec, InconsistentImagesAreNotEncoded) {
  StbImageCodec codec;
  Image empty;
  Image shortPixels = Make(4, 4);
  shortPixels.rgba.pop_back();
  // The product of -2 and -2 is positive and matches the 16 bytes held, so comparing the buffer
  // size with the product is not enough: the sign has to be checked too.
  Image negative = Make(2, 2);
  negative.width = -2;
  negative.height = -2;
  for (const Image* img : {&empty, &shortPixels, &negative}) {
    EXPECT_FALSE(codec.EncodePng(*img).has_value());
    EXPECT_FALSE(codec.EncodeJpeg(*img, 75).has_value());
  }
}

TEST(ImageCodecDouble, ScriptsResultsRecordsCallsAndThrowsWhenTold) {
  ImageCodecDouble codec;
  std::vector<std::uint8_t> bytes = {1, 2, 3};
  EXPECT_FALSE(codec.Decode(bytes).has_value());
  codec.decodeResult = Solid(2, 2, 1, 2, 3);
  auto img = codec.Decode(bytes);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 2);
  EXPECT_EQ(codec.decoded().size(), 2u);
  EXPECT_EQ(codec.decoded()[1], bytes);

  EXPECT_TRUE(codec.EncodeJpeg(*img, 75).has_value());
  codec.encodeResult.reset();
  EXPECT_FALSE(codec.EncodePng(*img).has_value());
  // The call that returned nothing is recorded too, so the log holds two entries.
  ASSERT_EQ(codec.encoded().size(), 2u);
  EXPECT_TRUE(codec.encoded()[0].jpeg);
  EXPECT_EQ(codec.encoded()[0].quality, 75);
  EXPECT_FALSE(codec.encoded()[1].jpeg);

  codec.throwOnDecode = true;
  codec.throwOnEncode = true;
  EXPECT_THROW(codec.Decode(bytes), std::runtime_error);
  EXPECT_THROW(codec.EncodePng(*img), std::runtime_error);
}

}  // namespace
