/*
 * Converts between twips and pixels at a given dpi, with 1440 twips to the inch, and clamps a
 * window side or the splitter edge to the limits named in the header.
 */
#include "shell/layoutrules.h"

#include <cmath>

namespace LayoutRules {

int twipsToPixels(int twips, double dpi)
{
    // At 96 dpi, 1440 twips give 96 pixels; lround rounds halves away from zero.
    return int(std::lround(twips * dpi / 1440.0));
}

int pixelsToTwips(int pixels, double dpi)
{
    return int(std::lround(pixels * 1440.0 / dpi));
}

int ajustarLado(int twips)
{
    return twips < kMinimumTwips ? kResetTwips : twips;
}

int ajustarSplitter(int left, int innerWidth, int border, bool visible, bool fullScreen)
{
    if (innerWidth - 21 - (left + kSplitterWidth) < 12)
        left = innerWidth - (2 * border + 84);
    if (visible && !fullScreen && left < 50)
        left = 200;
    return left;
}

} // namespace LayoutRules
