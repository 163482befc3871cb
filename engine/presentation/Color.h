/*
 * Holds float colours for arithmetic and 8-bit colours for pixels, with conversions between them.
 * Color's operators work channel by channel, alpha included, and do not clamp, so sums may exceed
 * 1 until Color32::From limits them to the byte range. The gamma conversions touch only the three
 * colour channels and are applied when asked for; going to or from Color32 does not change the
 * encoding.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A linear RGBA colour with float channels, as the renderer's materials and lights take it.
struct Color {
  float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

  constexpr Color() = default;
  // Alpha defaults to 1 here, whereas a default-constructed Color has alpha 0 and is fully
  // transparent.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  explicit constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  constexpr glm::vec4 ToVec4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  // Not pure yellow: green is 235/255 and blue 4/255, so it differs from Color(1, 1, 0).
  static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
  static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
  static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
  static constexpr Color grey() { return gray(); }

  // Channels blended by t clamped to [0, 1].
  static Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
  }
  // sRGB gamma to linear, per colour channel; alpha unchanged.
  Color linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
  Color gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }
  static float ToLinear(float c) {
    // A straight segment near black, then a power curve: 0.5 becomes about 0.214. Negative input
    // takes the straight branch, so pow gets no negative base.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  }
  static float ToGamma(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.f / 2.4f) - 0.055f;
  }

  friend constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
  }
  friend constexpr Color operator*(float s, const Color& c) { return c * s; }
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// An 8-bit RGBA colour, the pixel format of textures.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  static Color32 From(const Color& c) {
    auto q = [](float v) {
      // Clamping comes first so the cast cannot wrap; rounding is to nearest, with 0.5 giving
      // 127.5 and then 128.
      return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  // Passing the result to From gives back the same bytes, but 0.5 stored as 128 returns as about
  // 0.502.
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
