#include "screen/menu_selector.hpp"

#include <cctype>
#include <cmath>
#include <string>

namespace {

struct MainMenuHint {
    const char* Text;
    char HotKey;  // 0: none
};

// Hints and hot keys of the main plant menu, by entry.
constexpr MainMenuHint kHints[14] = {
    {"They Flower Once A Year,Seed and Die. (Press A)", 'A'},
    {"These Plants Bloom Every Year. (Press P)", 'P'},
    {"Making A Frame For Your Garden. (Press B)", 'B'},
    {"Indoors and Outdoors. (Press O)", 'O'},
    {"Secrets To A Good Looking Lawn. (Press L)", 'L'},
    {"Maintaining Shrubs and Bushes. (Press S)", 'S'},
    {"The Beauty Of Flowering Trees. (Press T)", 'T'},
    {"Growing Cacti and Indoor Plants. (Press C)", 'C'},
    {"Plants For Healthy Living. (Press H)", 'H'},
    {"Carpeting The Ground With Plants. (Press G)", 'G'},
    {"Standards and Miniatures. (Press R)", 'R'},
    {"Growing New Plants From Old. (Press N)", 'N'},
    {"Getting Rid Of Pesky Critters. (Press I)", 'I'},
    {"Quit to DOS", 0},
};

struct Bar {
    int FirstColumn;
    int LastColumn;
};

void Recolor(Display& d, const Bar& bar, int row, int fg, int bg) {
    std::string text;
    for (int column = bar.FirstColumn; column <= bar.LastColumn; ++column)
        text.push_back(static_cast<char>(d.Screen.CharAt(row, column)));
    d.Screen.Locate(row, bar.FirstColumn);
    d.Screen.SetColor(fg, bg);
    d.Screen.Write(text);
}

void ShowHint(Display& d, int choice) {
    const int under = d.Screen.CharAt(25, 1);
    d.Screen.SetColor(7, RoundHalfEven(d.Drawing.ShadowColor));
    WriteAt(d, 25, 1, std::string(kColumns, static_cast<char>(under)));
    d.Screen.SetColor(15, 4);
    if (choice >= 1 && choice <= 14) CenterText(d, 25, kHints[choice - 1].Text);
}

int HotKeyEntry(Key key) {
    if (IsExtended(key) || key > 127) return 0;
    const char upper = static_cast<char>(std::toupper(key));
    for (int entry = 1; entry <= 14; ++entry)
        if (kHints[entry - 1].HotKey != 0 && kHints[entry - 1].HotKey == upper) return entry;
    return 0;
}

}  // namespace

void MenuSelector(Display& d) {
    DrawingSettings& s = d.Drawing;
    const int top = RoundHalfEven(s.LastBoxTop);
    const int inner = RoundHalfEven(s.LastBoxInnerLeft);
    const int entries = std::max(1, static_cast<int>(std::floor(s.BoxHeight)) - 2);
    const int firstRow = top + 2;
    const int lastRow = firstRow + entries - 1;
    const Bar bar{inner + 1, inner + static_cast<int>(std::floor(s.BoxWidth)) - 2};
    const bool mainMenu = s.MenuKind == kMainPlantMenuKind;
    auto putBack = [&](int row) { Recolor(d, bar, row, RoundHalfEven(s.TextColor), RoundHalfEven(s.BoxBackground)); };
    auto highlight = [&](int row) { Recolor(d, bar, row, 15, 4); };

    int barRow = firstRow;
    s.MenuChoice = 1;
    highlight(barRow);
    for (;;) {
        if (mainMenu) ShowHint(d, static_cast<int>(s.MenuChoice));
        d.Screen.Locate(1, 1);
        const Key key = d.Screen.ReadKey();
        if (key == Keys::Up) {
            --barRow;
            if (barRow < firstRow) {
                putBack(firstRow);
                barRow = lastRow;
            } else {
                putBack(barRow + 1);
            }
        } else if (key == Keys::Down) {
            ++barRow;
            if (barRow > lastRow) {
                putBack(lastRow);
                barRow = firstRow;
            } else {
                putBack(barRow - 1);
            }
        } else {
            if (mainMenu) {
                if (const int entry = HotKeyEntry(key)) s.MenuChoice = static_cast<float>(entry);
            }
            d.Screen.SetColor(15, 4);
            d.Screen.Locate(1, 1);
            return;
        }
        s.MenuChoice = static_cast<float>(barRow - top - 1);
        highlight(barRow);
    }
}
