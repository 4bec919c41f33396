#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba rgb(uint32_t hex, float alpha = 1.f) {
    return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

constexpr Rgba mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// f below 1 darkens towards black, above 1 lightens towards white; alpha is kept.
constexpr Rgba shade(Rgba c, float f) {
    if (f <= 1.f) return {c.r * f, c.g * f, c.b * f, c.a};
    const float t = std::min(f - 1.f, 1.f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// The soft palette every picture draws from.
namespace palette {
inline constexpr Rgba none{};
inline constexpr Rgba white = rgb(0xffffff);
inline constexpr Rgba cream = rgb(0xfff4dc);
inline constexpr Rgba ink = rgb(0x5a3a22);
inline constexpr Rgba sky = rgb(0x9ed8f5);
inline constexpr Rgba skyDeep = rgb(0x5fb4e6);
inline constexpr Rgba grass = rgb(0x9bd770);
inline constexpr Rgba grassDeep = rgb(0x6fbf4a);
inline constexpr Rgba peach = rgb(0xffc9a8);
inline constexpr Rgba pink = rgb(0xffb3c7);
inline constexpr Rgba rose = rgb(0xf57f9e);
inline constexpr Rgba lemon = rgb(0xffe27a);
inline constexpr Rgba sun = rgb(0xffc93f);
inline constexpr Rgba orange = rgb(0xffa351);
inline constexpr Rgba mint = rgb(0xa8e6cf);
inline constexpr Rgba lilac = rgb(0xc9b6f2);
inline constexpr Rgba tan = rgb(0xe8b878);
inline constexpr Rgba wood = rgb(0xd9a066);
inline constexpr Rgba brown = rgb(0xa8734a);
inline constexpr Rgba blue = rgb(0x4fa3e0);
inline constexpr Rgba red = rgb(0xf26b6b);
inline constexpr Rgba grey = rgb(0xb8c2cc);
inline constexpr Rgba shadow = rgb(0x3a2a1a, 0.25f);
inline constexpr Rgba gloss = rgb(0xffffff, 0.35f);
}  // namespace palette

}  // namespace assetgen
