#pragma once
#include "screen/display.hpp"

// MenuKind of the main plant menu, the only menu with a hint row and hot keys.
inline constexpr float kMainPlantMenuKind = 1;

// A highlight bar (white on red) over the entries of the box drawn last, one per row from the
// second interior row; Up and Down move it with wrapping, any other key takes the entry.
// The chosen entry is left in MenuChoice.
void MenuSelector(Display& d);
