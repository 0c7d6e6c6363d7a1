#pragma once
#include "screen/display.hpp"

// A framed box of BoxHeight x BoxWidth interior cells, frame and interior in BoxForeground on
// BoxBackground, with a shadow when ShadowFlag is set. Styles: 1 double, 2 single, 3 double
// sides with single top and bottom, 4 single sides with double top and bottom, any other
// value a frame of blanks.
void DrawBoxAt(Display& d, float top, float left, float style);
void DrawCenteredBox(Display& d);
