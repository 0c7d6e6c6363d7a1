#include "app/program_flow.hpp"

std::string Quit(Program& p) {
    p.Drawing.ShadowColor = 1;
    FillBackground(p);
    p.Screen.SetForeground(15);
    CenterText(p, 10, "VERDOLANTHIMARUS");
    CenterText(p, 11, "Version 1.4");
    WaitKey(p);
    p.Drawing.ShadowColor = 0;
    FillBackground(p);
    p.Screen.Clear();
    p.Screen.Present();
    return p.Screen.RunCommandInterpreter();
}
