// The border plants' slide show: one page per whole record of the border file, then the
// suggestion box, one key each.
#include "flowers_test_support.hpp"
#include "sections/sections.hpp"

namespace {

// A page whose ten lines read "Page <n> line <k>", each padded to 44.
std::string BorderPage(int n) {
    std::string page;
    for (int k = 1; k <= 10; ++k) page += Record("Page " + std::to_string(n) + " line " + std::to_string(k), 44);
    return page;
}

std::string BorderPages(int count) {
    std::string bytes;
    for (int n = 1; n <= count; ++n) bytes += BorderPage(n);
    return bytes;
}

bool ShowsSuggestions(const Harness& h) {
    return h.Shows(6, 8, "Try These", 15, 0) && h.Shows(7, 10, "*****", 15, 0) &&
           h.Shows(8, 7, "Ageratum - Blue,Pink,White", 15, 0) && h.Shows(15, 7, "Pansies - Various ", 15, 0) &&
           h.Shows(19, 7, "Zinnia - Various", 15, 0);
}

struct KeyCountCase {
    const char* What;
    std::string Bytes;
    int PageKeys;  // keys before the suggestion box
};

void PrintTo(const KeyCountCase& c, std::ostream* os) { *os << c.What; }

class FlowersBorderKeys : public ::testing::TestWithParam<KeyCountCase> {};

TEST_P(FlowersBorderKeys, TakesOneKeyPerWholeRecordAndOneForTheSuggestions) {
    const int pages = GetParam().PageKeys;
    {
        // One key short: the section is still waiting, on the suggestion box.
        ScopedWorkingDirectory dir;
        dir.WriteFile("Border.Dat", GetParam().Bytes);
        Harness h;
        h.AsMainMenuLeftIt();
        for (int i = 0; i < pages; ++i) h.Term.Push(Keys::Enter);
        ASSERT_FALSE(h.Run([&] { RunBorderPlants(h.P); }));
        EXPECT_TRUE(ShowsSuggestions(h));
        EXPECT_FALSE(h.P.File.IsOpen());
    }
    ScopedWorkingDirectory dir;
    dir.WriteFile("Border.Dat", GetParam().Bytes);
    Harness h;
    h.AsMainMenuLeftIt();
    for (int i = 0; i <= pages; ++i) h.Term.Push('x');
    EXPECT_TRUE(h.Run([&] { RunBorderPlants(h.P); }));
    EXPECT_EQ(h.Term.KeysLeft(), 0u);
}

const KeyCountCase kKeyCountCases[] = {
    {"three records", BorderPages(3), 3},
    {"one record", BorderPages(1), 1},
    {"an empty file", "", 0},
    {"a file one byte short of a record", BorderPages(1).substr(0, 439), 0},
    {"two records and a part", BorderPages(3).substr(0, 900), 2},
};

INSTANTIATE_TEST_SUITE_P(File, FlowersBorderKeys, ::testing::ValuesIn(kKeyCountCases));

TEST(FlowersBorder, FramesThePageAndShowsEachLineOfTheFirstRecord) {
    ScopedWorkingDirectory dir;
    dir.WriteFile("Border.Dat", BorderPages(3));
    Harness h;
    h.AsMainMenuLeftIt();
    ASSERT_FALSE(h.Run([&] { RunBorderPlants(h.P); }));
    EXPECT_TRUE(h.Shows(2, 34, "[BORDER PLANTS]", 14, 4));
    EXPECT_EQ(h.Ch(2, 10), 218);  // single frame, rows 2 to 23, columns 10 to 71, no shadow
    EXPECT_EQ(h.Ch(23, 71), 217);
    EXPECT_TRUE(h.Shows(24, 12, std::string(62, '\xB0'), 7, 1));
    EXPECT_EQ(h.Ch(4, 15), 213);  // the page box, rows 4 to 20, columns 15 to 66
    EXPECT_EQ(h.Ch(20, 66), 190);
    EXPECT_TRUE(h.Shows(18, 40, "Press <Return> to Continue", 12, 1));
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(h.Shows(6 + k, 20, Record("Page 1 line " + std::to_string(k), 44), 14, 1)) << "line " << k;
    EXPECT_EQ(h.Screen.ActivePage(), 1);
    EXPECT_EQ(h.Screen.VisiblePage(), 1);
}

TEST(FlowersBorder, EachPageOverwritesThePreviousOneCompletely) {
    ScopedWorkingDirectory dir;
    dir.WriteFile("Border.Dat", Record(std::string(440, 'x'), 440) + Record("short", 440));
    Harness h;
    h.AsMainMenuLeftIt();
    h.Term.Push(Keys::Enter);
    ASSERT_FALSE(h.Run([&] { RunBorderPlants(h.P); }));
    EXPECT_TRUE(h.Shows(7, 20, Record("short", 44), 14, 1));
    for (int row = 8; row <= 16; ++row) EXPECT_TRUE(h.Shows(row, 20, std::string(44, ' '), 14, 1));
}

TEST(FlowersBorder, SuggestionBoxCoversTheLeftOfTheLastPage) {
    ScopedWorkingDirectory dir;
    dir.WriteFile("Border.Dat", BorderPages(2));
    Harness h;
    h.AsMainMenuLeftIt();
    h.Term.Push({Keys::Enter, Keys::Enter});
    ASSERT_FALSE(h.Run([&] { RunBorderPlants(h.P); }));
    EXPECT_TRUE(ShowsSuggestions(h));
    EXPECT_EQ(h.Ch(5, 5), 213);  // rows 5 to 21, columns 5 to 36, white on black
    EXPECT_EQ(h.Ch(21, 36), 190);
    EXPECT_EQ(h.Fg(5, 5), 15);
    EXPECT_EQ(h.Bg(5, 5), 0);
    EXPECT_EQ(h.Attr(10, 37), 0);  // its shadow: colour 0 on black
    // The rest of the last page and the prompt stay beside it.
    EXPECT_TRUE(h.Shows(7, 39, Record("Page 2 line 1", 44).substr(19), 14, 1));
    EXPECT_TRUE(h.Shows(18, 40, "Press <Return> to Continue", 12, 1));
}

TEST(FlowersBorder, MissingFileGivesTheNoticeThenTheSuggestions) {
    ScopedWorkingDirectory dir;
    Harness h;
    h.AsMainMenuLeftIt();
    ASSERT_FALSE(h.Run([&] { RunBorderPlants(h.P); }));
    EXPECT_NE(h.Text(11, 1, 80).find("Cannot read Border.Dat"), std::string::npos);

    Harness after;
    after.AsMainMenuLeftIt();
    after.Term.Push(Keys::Enter);
    ASSERT_FALSE(after.Run([&] { RunBorderPlants(after.P); }));
    EXPECT_TRUE(ShowsSuggestions(after));

    Harness leaving;
    leaving.AsMainMenuLeftIt();
    leaving.Term.Push({Keys::Enter, Keys::Enter});
    EXPECT_TRUE(leaving.Run([&] { RunBorderPlants(leaving.P); }));
}

}  // namespace
