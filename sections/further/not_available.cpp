#include "screen/boxes.hpp"
#include "sections/sections.hpp"

void ShowSectionNotAvailable(Program& p, std::string_view title) {
    DrawingSettings& s = p.Drawing;
    p.Screen.SelectPages(1, 1);
    s.ShadowColor = 3;
    FillBackground(p);
    s.BoxHeight = 5;
    s.BoxWidth = 44;
    s.BoxForeground = 1;
    s.BoxBackground = 7;
    s.ShadowFlag = 1;
    DrawBoxAt(p, 9, 17, 2);
    p.Screen.SetColor(1, 7);
    CenterText(p, 11, title);
    p.Screen.SetForeground(0);
    CenterText(p, 12, "This section is not available yet.");
    p.Screen.SetForeground(4);
    CenterText(p, 14, "Press any key to continue");
    WaitKey(p);
}
