#pragma once
// A colour value shared by the shape model and the colour descriptions of
// developer output.
#include <cstdint>

// A colour as 0xRRGGBB plus an alpha where 0 is opaque and 255 clear.
struct Color {
  std::uint32_t rgb = 0;
  std::uint8_t alpha = 0;

  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t value, std::uint8_t a = 0) : rgb(value & 0xFFFFFFu), alpha(a) {}
  static constexpr Color fromRGB(int r, int g, int b) {
    return Color((std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) | std::uint32_t(b & 0xFF));
  }
  constexpr int red() const { return int((rgb >> 16) & 0xFF); }
  constexpr int green() const { return int((rgb >> 8) & 0xFF); }
  constexpr int blue() const { return int(rgb & 0xFF); }
  friend constexpr bool operator==(const Color& a, const Color& b) = default;
};

namespace Colors {
inline constexpr Color Black{0x000000};
inline constexpr Color White{0xFFFFFF};
inline constexpr Color Red{0xFF0000};
inline constexpr Color Green{0x00FF00};
inline constexpr Color Blue{0x0000FF};
inline constexpr Color Gray{0x808080};
inline constexpr Color LightGray{0xD3D3D3};
}  // namespace Colors
