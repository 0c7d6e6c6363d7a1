#include <string>
#include <vector>

#include "screen/keys.hpp"
#include "sections/sections.hpp"
#include "test_support.hpp"

namespace {

// A page of Soil.DAT: a tag that is never shown, then ten lines of 60.
std::string SoilRecord(int n) {
    std::string record = "TAG!";
    for (int i = 1; i <= 10; ++i) record += Record("Soil " + std::to_string(n) + " line " + std::to_string(i), 60);
    return record;
}

struct LawnMenuTest : ::testing::Test {
    Harness h;
    ScopedWorkingDirectory dir;

    void SetUp() override { h.AsMainMenuLeftIt(); }
    bool Run(const std::vector<Key>& keys) {
        h.Term.Push(keys);
        return h.Run([&] { RunLawns(h.P); });
    }
    // The cells of row 3 from first to last all in one colour.
    ::testing::AssertionResult Row3In(int first, int last, int fg, int bg) const {
        for (int c = first; c <= last; ++c)
            if (h.Fg(3, c) != fg || h.Bg(3, c) != bg)
                return ::testing::AssertionFailure() << "row 3 column " << c << " is " << h.Fg(3, c) << " on "
                                                     << h.Bg(3, c) << ", not " << fg << " on " << bg;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(LawnMenuTest, DrawsSixBoxesWithTheirLabelsAndLightsTheFirstEntry) {
    EXPECT_FALSE(Run({}));
    EXPECT_EQ(h.Screen.ActivePage(), 1);
    EXPECT_EQ(h.Screen.VisiblePage(), 1);
    for (int k = 1; k <= 6; ++k) {
        const int left = 4 + 12 * (k - 1);
        EXPECT_EQ(h.Ch(6, left), 200) << "box " << k;
        EXPECT_EQ(h.Ch(6, left + 11), 188) << "box " << k;
        EXPECT_EQ(h.Fg(6, left), 4);
        EXPECT_EQ(h.Bg(6, left), 0);
    }
    EXPECT_TRUE(h.Shows(3, 6, "1.", 15, 4));
    EXPECT_TRUE(h.Shows(5, 7, "Grasses", 14, 0));
    EXPECT_TRUE(h.Shows(3, 18, "2.", 14, 0));
    EXPECT_TRUE(h.Shows(5, 19, "Soils", 14, 0));
    EXPECT_TRUE(h.Shows(5, 31, "Feeding", 14, 0));
    EXPECT_TRUE(h.Shows(3, 42, "4.", 14, 0));
    EXPECT_TRUE(h.Shows(5, 43, "Weeds", 14, 0));
    EXPECT_TRUE(h.Shows(5, 55, "Diseases", 14, 0));
    EXPECT_TRUE(h.Shows(3, 66, "6.", 14, 0));
    EXPECT_TRUE(h.Shows(4, 68, "MAIN", 14, 0));
    EXPECT_TRUE(h.Shows(5, 68, "MENU", 14, 0));
    // Over the top frames where the third and fourth boxes meet.
    EXPECT_TRUE(h.Shows(2, 37, "LAWNS", 14, 0));
    EXPECT_EQ(h.Ch(2, 36), 205);
    EXPECT_EQ(h.Ch(2, 42), 205);
    EXPECT_TRUE(h.Shows(7, 35, std::string("Use \x1B\x1A  Keys"), 14, 0));
    // What is left of the shadows: the sixth box's right strip and the row under the bar.
    EXPECT_TRUE(h.Shows(4, 76, "\xB0\xB0", 1, 0));
    EXPECT_EQ(h.Fg(7, 6), 1);
    EXPECT_EQ(h.Bg(7, 6), 0);
    EXPECT_EQ(h.Fg(7, 77), 1);
    EXPECT_EQ(h.Bg(7, 5), 1);
    EXPECT_EQ(h.Fg(4, 16), 4) << "box 2 covers the shadow of box 1";

    EXPECT_TRUE(Row3In(5, 13, 15, 4));
    EXPECT_TRUE(Row3In(14, 14, 4, 0));
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1);
    EXPECT_EQ(h.P.Drawing.MenuKind, 6);
}

struct ColourCell {
    int Column;
    int Fg;
    int Bg;
};

struct MoveCase {
    const char* What;
    std::vector<Key> Keys;
    int Choice;
    int LitFirst;
    int LitLast;
    std::vector<ColourCell> Around;  // cells around the spans that the moves fix
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.What; }

class LawnMenuMove : public LawnMenuTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LawnMenuMove, LightsAndPutsBackExactlyTheSpansOfTheMove) {
    const MoveCase& c = GetParam();
    EXPECT_FALSE(Run(c.Keys));
    EXPECT_EQ(h.P.Drawing.MenuChoice, c.Choice);
    EXPECT_TRUE(Row3In(c.LitFirst, c.LitLast, 15, 4));
    EXPECT_FALSE(Row3In(c.LitFirst - 1, c.LitFirst - 1, 15, 4)) << "lit one cell too far left";
    EXPECT_FALSE(Row3In(c.LitLast + 1, c.LitLast + 1, 15, 4)) << "lit one cell too far right";
    for (const ColourCell& cell : c.Around) EXPECT_TRUE(Row3In(cell.Column, cell.Column, cell.Fg, cell.Bg));
    // The texts themselves never change.
    EXPECT_EQ(h.Text(3, 6, 2), "1.");
    EXPECT_EQ(h.Text(3, 66, 2), "6.");
    EXPECT_EQ(h.Ch(3, 15), 186);
    EXPECT_TRUE(Row3In(15, 16, 4, 0)) << "frames keep their colours";
}

const std::vector<Key> kSixRights(6, Keys::Right);

INSTANTIATE_TEST_SUITE_P(
    Moves, LawnMenuMove,
    ::testing::Values(
        // Leaving entry 1 rightwards puts back all ten interior cells, 5 to 14.
        MoveCase{"right onto entry 2", {Keys::Right}, 2, 18, 25, {{5, 14, 0}, {14, 14, 0}, {17, 4, 0}, {26, 4, 0}}},
        MoveCase{"right twice", {Keys::Right, Keys::Right}, 3, 30, 37, {{17, 14, 0}, {26, 14, 0}, {29, 4, 0}}},
        MoveCase{"six rights wrap to entry 1",
                 kSixRights,
                 1,
                 5,
                 13,
                 {{14, 14, 0}, {65, 4, 0}, {66, 14, 0}, {73, 14, 0}, {74, 4, 0}}},
        // The left arrow lights entry 1 from column 6 only, and leaves column 26 alone.
        MoveCase{"right then left onto entry 1",
                 {Keys::Right, Keys::Left},
                 1,
                 6,
                 13,
                 {{5, 14, 0}, {17, 14, 0}, {25, 14, 0}, {26, 4, 0}}},
        MoveCase{"left from entry 1 wraps to entry 6",
                 {Keys::Left},
                 6,
                 66,
                 73,
                 {{5, 14, 0}, {14, 14, 0}, {65, 4, 0}, {74, 4, 0}}},
        MoveCase{"left twice",
                 {Keys::Left, Keys::Left},
                 5,
                 54,
                 61,
                 {{53, 4, 0}, {62, 4, 0}, {65, 14, 0}, {73, 14, 0}, {74, 4, 0}}},
        MoveCase{"left then right wraps to entry 1",
                 {Keys::Left, Keys::Right},
                 1,
                 5,
                 13,
                 {{14, 14, 0}, {65, 4, 0}, {66, 14, 0}, {73, 14, 0}}}));

// Any key but the two arrows takes the lit entry, a digit included.
class LawnMenuTakeKey : public LawnMenuTest, public ::testing::WithParamInterface<Key> {};

TEST_P(LawnMenuTakeKey, OpensTheLitEntryWhateverTheKey) {
    EXPECT_FALSE(Run({GetParam()}));
    EXPECT_TRUE(h.Shows(4, 43, "[ GRASSES ]", 14, 0));
}

INSTANTIATE_TEST_SUITE_P(TakeKeys, LawnMenuTakeKey,
                         ::testing::Values(Keys::Enter, Keys::Escape, Keys::Up, Keys::Down, Key{'3'}, Key{'6'},
                                           Key{'x'}, Keys::F1));

TEST_F(LawnMenuTest, SixthEntryClearsTheScreenAndReturns) {
    for (const auto& keys : {std::vector<Key>{Keys::Left, Keys::Enter},
                             std::vector<Key>{Keys::Right, Keys::Right, Keys::Right, Keys::Right, Keys::Right, '5'}}) {
        Harness fresh;
        fresh.AsMainMenuLeftIt();
        fresh.Term.Push(keys);
        EXPECT_TRUE(fresh.Run([&] { RunLawns(fresh.P); }));
        EXPECT_EQ(fresh.Term.KeysLeft(), 0u);
        // Cleared in the colours the record box leaves.
        for (const int row : {1, 3, 11, 25}) EXPECT_TRUE(fresh.Shows(row, 1, std::string(80, ' '), 3, 0)) << row;
        EXPECT_EQ(fresh.P.Drawing.TextColor, 14);
    }
}

TEST_F(LawnMenuTest, TakingAnEntryDrawsTheRecordBoxAndItsPrompt) {
    dir.WriteFile("Soil.DAT", SoilRecord(1) + SoilRecord(2));
    EXPECT_FALSE(Run({Keys::Right, Keys::Enter}));
    EXPECT_EQ(h.Ch(10, 4), 218);
    EXPECT_EQ(h.Ch(23, 75), 217);
    EXPECT_EQ(h.Fg(10, 4), 3);
    EXPECT_EQ(h.Bg(10, 4), 0);
    EXPECT_TRUE(h.Shows(24, 6, std::string(72, '\xB0'), 1, 0)) << "the bottom shadow";
    EXPECT_TRUE(h.Shows(22, 28, "Press any key to continue", 3, 0));
    EXPECT_TRUE(h.Shows(11, 11, Record("Soil 1 line 1", 60), 14, 0));
    EXPECT_TRUE(h.Shows(20, 11, Record("Soil 1 line 10", 60), 14, 0));
    EXPECT_EQ(h.P.Drawing.BoxWidth, 70);
    EXPECT_EQ(h.P.Drawing.TextColor, 14);
}

TEST_F(LawnMenuTest, AfterATopicTheMenuIsDrawnAgainWithTheFirstEntryLit) {
    std::string soil;
    for (int n = 1; n <= 7; ++n) soil += SoilRecord(n);
    dir.WriteFile("Soil.DAT", soil);
    std::vector<Key> keys{Keys::Right, Keys::Enter};
    keys.insert(keys.end(), 7, Key{' '});
    EXPECT_FALSE(Run(keys));
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1);
    EXPECT_TRUE(Row3In(5, 13, 15, 4));
    EXPECT_TRUE(Row3In(17, 17, 4, 0)) << "entry 2 is drawn afresh, not put back";
    EXPECT_TRUE(Row3In(26, 26, 4, 0));
    EXPECT_TRUE(h.Shows(3, 18, "2.", 14, 0));
    EXPECT_TRUE(h.Shows(11, 11, std::string(10, '\xB0'), 7, 1)) << "the record box is gone";
}

}  // namespace
