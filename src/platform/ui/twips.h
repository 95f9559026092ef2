#pragma once

#include <algorithm>
#include <cmath>

namespace quorvix {

inline constexpr int TwipsPerPixel = 15;

/// Lengths come from settings files, so an absurd one is held to what a screen could show.
inline int PixelsFromTwips(double twips) {
  constexpr double MaxPixels = 16000;
  return static_cast<int>(std::lround(std::clamp(twips / TwipsPerPixel, 0.0, MaxPixels)));
}

}  // namespace quorvix
