#pragma once

// The main window's size and splitter rules, in the units the window works in (pixels inside, twips for
// its outer size), kept apart from the widgets so that they can be checked on their own.
namespace LayoutRules {

constexpr int kMinimumTwips = 5500;
constexpr int kResetTwips = 8500;
constexpr int kSplitterWidth = 4;

int twipsToPixels(int twips, double dpi);
int pixelsToTwips(int pixels, double dpi);

// An outer side below the minimum is set back to the reset size; others are kept.
int ajustarLado(int twips);

// The splitter's left edge after a drag or a resize: too far right goes back within the window; left of
// 50 jumps to 200 (only while the window is shown and not in full-screen mode).
int ajustarSplitter(int left, int innerWidth, int border, bool visible, bool fullScreen);

} // namespace LayoutRules
