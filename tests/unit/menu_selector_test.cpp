#include "screen/menu_selector.hpp"
#include "screen/boxes.hpp"
#include "test_support.hpp"

namespace {

// A box of the given number of entries at rows 6.., interior columns 22-59, as in the main menu.
struct SelectorFixture : ::testing::Test {
    Harness h;
    void DrawMenu(int entries, float kind) {
        DrawingSettings& s = h.P.Drawing;
        s.ShadowColor = 3;
        FillBackground(h.P);
        s.BoxHeight = static_cast<float>(entries + 2);
        s.BoxWidth = 38;
        s.BoxForeground = 1;
        s.BoxBackground = 7;
        s.ShadowFlag = 1;
        s.MenuKind = kind;
        DrawBoxAt(h.P, 4, 21, 2);
        h.Screen.SetForeground(0);
        for (int n = 1; n <= entries; ++n) WriteAt(h.P, 5 + n, 30, "Entry " + std::to_string(n));
    }
    bool BarOn(int row) const { return h.Fg(row, 23) == 15 && h.Bg(row, 23) == 4 && h.Bg(row, 58) == 4; }
};

TEST_F(SelectorFixture, ArrowsMoveAndWrapAndAnyOtherKeyTakesTheEntry) {
    struct Case {
        std::vector<Key> Keys;
        int Choice;
    } cases[] = {
        {{Keys::Enter}, 1},
        {{Keys::Down, Keys::Down, Keys::Enter}, 3},
        {{Keys::Up, Keys::Escape}, 14},
        {{Keys::Up, Keys::Down, '7'}, 1},
        {{Keys::Up, Keys::Up, Keys::Right}, 13},
        {{Keys::F1}, 1},
    };
    for (const auto& c : cases) {
        DrawMenu(14, 6);
        h.Term.Push(c.Keys);
        MenuSelector(h.P);
        EXPECT_EQ(h.P.Drawing.MenuChoice, c.Choice);
        EXPECT_TRUE(BarOn(5 + c.Choice));
    }
    DrawMenu(14, 6);
    h.Term.Push({Keys::Down, Keys::Down, Keys::Down});
    for (int i = 0; i < 11; ++i) h.Term.Push(Keys::Down);
    h.Term.Push(Keys::Enter);
    MenuSelector(h.P);
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1) << "Down on the last entry wraps to the first";
}

TEST_F(SelectorFixture, ARowTheBarLeavesIsPutBackInTextColorOnBoxBackground) {
    DrawMenu(3, 6);
    h.P.Drawing.TextColor = 14;
    h.Screen.SetColor(12, 7);
    WriteAt(h.P, 7, 30, "Red one");
    h.Term.Push({Keys::Down, Keys::Down, Keys::Down, Keys::Enter});
    MenuSelector(h.P);
    for (int row : {7, 8}) EXPECT_TRUE(h.Shows(row, 23, std::string(7, ' '), 14, 7)) << row;
    EXPECT_TRUE(h.Shows(7, 30, "Red one", 14, 7));
    EXPECT_TRUE(BarOn(6));
    EXPECT_EQ(h.Bg(6, 22), 7) << "the first interior column is not part of the bar";
    EXPECT_EQ(h.Bg(6, 59), 7) << "nor the last";
    EXPECT_EQ(h.Screen.Foreground(), 15);
    EXPECT_EQ(h.Screen.Background(), 4);
    EXPECT_EQ(h.Screen.CursorRow(), 1);
    EXPECT_EQ(h.Screen.CursorColumn(), 1);
}

TEST_F(SelectorFixture, OneEntryStaysPutAndOtherMenusNeverTouchRow25) {
    DrawMenu(1, 12);
    const std::string row25 = h.Text(25, 1, 80);
    h.Term.Push({Keys::Up, Keys::Down, 'R', Keys::Enter});
    MenuSelector(h.P);
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1);
    EXPECT_TRUE(BarOn(6));
    EXPECT_EQ(h.Text(25, 1, 80), row25);
    EXPECT_EQ(h.Attr(25, 1), 0x37);
}

TEST_F(SelectorFixture, MainMenuHintsFollowTheBarAndHotKeysChooseWithoutMovingIt) {
    const struct {
        int Entry;
        const char* Hint;
        int Column;
    } hints[] = {{1, "They Flower Once A Year,Seed and Die. (Press A)", 18},
                 {2, "These Plants Bloom Every Year. (Press P)", 21},
                 {4, "Indoors and Outdoors. (Press O)", 26},
                 {9, "Plants For Healthy Living. (Press H)", 23},
                 {11, "Standards and Miniatures. (Press R)", 24},
                 {13, "Getting Rid Of Pesky Critters. (Press I)", 21},
                 {14, "Quit to DOS", 36}};
    for (const auto& hint : hints) {
        DrawMenu(14, 1);
        for (int i = 1; i < hint.Entry; ++i) h.Term.Push(Keys::Down);
        EXPECT_FALSE(h.Run([&] { MenuSelector(h.P); }));
        EXPECT_TRUE(h.Shows(25, hint.Column, hint.Hint, 15, 4)) << hint.Entry;
        EXPECT_TRUE(h.Shows(25, 1, "\xB0", 7, 3));
        EXPECT_TRUE(h.Shows(25, 80, "\xB0", 7, 3));
    }
    const std::pair<Key, int> hotKeys[] = {{'A', 1},  {'a', 1},  {'p', 2}, {'B', 3}, {'o', 4},  {'L', 5},
                                           {'s', 6},  {'T', 7},  {'c', 8}, {'H', 9}, {'g', 10}, {'r', 11},
                                           {'N', 12}, {'i', 13}, {'q', 2}, {'Z', 2}};
    for (const auto& [key, entry] : hotKeys) {
        DrawMenu(14, 1);
        h.Term.Push({Keys::Down, key});
        MenuSelector(h.P);
        EXPECT_EQ(h.P.Drawing.MenuChoice, entry) << static_cast<char>(key);
        EXPECT_TRUE(BarOn(7)) << "a hot key does not move the bar";
    }
}

}  // namespace
