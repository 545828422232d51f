#pragma once

// RTF measures lengths in twips (1/1440 inch); a text document lays out in pixels at 96 per inch.
inline constexpr double kTwipsParPixel = 15.0;
// The default tab stop of RTF when a document names none: half an inch.
inline constexpr int kTabulationParDefaut = 720;
// The default size of RTF, in half-points (12 points).
inline constexpr int kDemiPointsParDefaut = 24;
