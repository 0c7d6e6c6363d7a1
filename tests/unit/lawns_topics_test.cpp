#include <string>
#include <vector>

#include "screen/keys.hpp"
#include "sections/lawns/lawn_topics.hpp"
#include "sections/sections.hpp"
#include "test_support.hpp"

namespace {

const std::string kShade(1, '\xB0');

// ---- the soils, feeding and weeds pages ----

// Line i of page n. Odd pages fill their lines with '#', even ones with blanks, so that a line
// written short of its full width would leave the page before showing through.
std::string PageLine(int n, int i) {
    std::string line = "R" + std::to_string(n) + " L" + std::to_string(i);
    line.resize(60, n % 2 == 1 ? '#' : ' ');
    return line;
}

std::string PagesFile(int records) {
    std::string bytes;
    for (int n = 1; n <= records; ++n) {
        bytes += "TAG!";
        for (int i = 1; i <= 10; ++i) bytes += PageLine(n, i);
    }
    return bytes;
}

struct SeriesCase {
    const char* What;
    int Entry;  // on the lawn menu bar
    const char* File;
    int Records;
    int Foreground;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.What; }

class LawnSeriesTopic : public ::testing::TestWithParam<SeriesCase> {
protected:
    ScopedWorkingDirectory dir;

    // Takes the topic's entry on the lawn menu, then presses a key `pages` times.
    bool RunWithKeys(Harness& h, int pages) {
        h.AsMainMenuLeftIt();
        h.Term.Push(std::vector<Key>(static_cast<size_t>(GetParam().Entry - 1), Keys::Right));
        h.Term.Push(Keys::Enter);
        h.Term.Push(std::vector<Key>(static_cast<size_t>(pages), Key{' '}));
        return h.Run([&] { RunLawns(h.P); });
    }
};

TEST_P(LawnSeriesTopic, ShowsItsFixedRunOfPagesAKeyAfterEach) {
    const SeriesCase& c = GetParam();
    // More pages in the file than the topic shows: the count is the topic's, not the file's.
    dir.WriteFile(c.File, PagesFile(9));

    Harness last;
    EXPECT_FALSE(RunWithKeys(last, c.Records - 1));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(last.Shows(10 + i, 11, PageLine(c.Records, i), c.Foreground, 0)) << "line " << i;
    EXPECT_EQ(last.Ch(21, 11), ' ') << "an eleventh line";
    EXPECT_TRUE(last.Shows(22, 28, "Press any key to continue", 3, 0));

    Harness done;
    EXPECT_FALSE(RunWithKeys(done, c.Records));
    EXPECT_TRUE(done.Shows(2, 37, "LAWNS", 14, 0)) << "the last key leads back to the lawn menu";
    EXPECT_TRUE(done.Shows(11, 11, kShade, 7, 1));
}

INSTANTIATE_TEST_SUITE_P(Topics, LawnSeriesTopic,
                         ::testing::Values(SeriesCase{"soils", 2, "Soil.DAT", 7, 14},
                                           SeriesCase{"feeding", 3, "Feed.DAT", 5, 11},
                                           SeriesCase{"weeds", 4, "Weed.DAT", 4, 9}));

TEST(LawnSeries, ShortFileStillAsksForEveryPageAndShowsBlanks) {
    ScopedWorkingDirectory dir;
    dir.WriteFile("weed.dat", PagesFile(1));  // any letter case is found
    Harness three;
    three.Term.Push(std::vector<Key>(3, Key{' '}));
    EXPECT_FALSE(three.Run([&] { ShowLawnSeries(three.P, LawnSeries::Weeds); }));
    EXPECT_TRUE(three.Shows(11, 11, std::string(60, ' '), 9, 0)) << "a page past the end is blank";

    Harness four;
    four.Term.Push(std::vector<Key>(4, Key{' '}));
    EXPECT_TRUE(four.Run([&] { ShowLawnSeries(four.P, LawnSeries::Weeds); }));
    EXPECT_EQ(four.Term.KeysLeft(), 0u);
}

// ---- the diseases list ----

std::string DiseaseLine(int r) { return Record("Disease line " + std::to_string(r), 60); }

struct DiseaseCase {
    int Records;
    int Keys;  // keys the list waits for
};

void PrintTo(const DiseaseCase& c, std::ostream* os) { *os << c.Records << " records"; }

class LawnDiseaseList : public ::testing::TestWithParam<DiseaseCase> {
protected:
    ScopedWorkingDirectory dir;

    bool RunWithKeys(Harness& h, int keys) {
        std::string bytes;
        for (int r = 1; r <= GetParam().Records; ++r) bytes += DiseaseLine(r);
        dir.WriteFile("Disease.dat", bytes);
        // A screen of shade around the list shows every cell it writes.
        h.P.Drawing.ShadowColor = 0;
        FillBackground(h.P);
        h.Term.Push(std::vector<Key>(static_cast<size_t>(keys), Key{' '}));
        return h.Run([&] { ShowDiseaseList(h.P); });
    }
};

TEST_P(LawnDiseaseList, PagesTenLinesOnRows11To20) {
    const DiseaseCase& c = GetParam();
    Harness h;
    EXPECT_TRUE(RunWithKeys(h, c.Keys));
    EXPECT_EQ(h.Term.KeysLeft(), 0u);
    for (int row = 1; row <= 25; ++row) {
        const int j = row - 10;  // the row of the page, 1 to 10
        if (j < 1 || j > 10 || j > c.Records) {
            EXPECT_TRUE(h.Shows(row, 1, std::string(80, '\xB0'), 7, 0)) << "row " << row << " is not the list's";
            continue;
        }
        const int last = j + 10 * ((c.Records - j) / 10);  // the last record that fell on this row
        EXPECT_TRUE(h.Shows(row, 11, DiseaseLine(last), 10, 0)) << "row " << row;
        EXPECT_TRUE(h.Shows(row, 1, std::string(10, '\xB0'), 7, 0));
        EXPECT_TRUE(h.Shows(row, 71, std::string(10, '\xB0'), 7, 0));
    }
}

class LawnDiseasePauses : public LawnDiseaseList {};

TEST_P(LawnDiseasePauses, WaitsAfterEachFullPage) {
    const DiseaseCase& c = GetParam();
    Harness h;
    EXPECT_FALSE(RunWithKeys(h, c.Keys - 1));
    // It stops on the page that the last key would end.
    for (int j = 1; j <= 10; ++j)
        EXPECT_TRUE(h.Shows(10 + j, 11, DiseaseLine(10 * (c.Keys - 1) + j), 10, 0)) << "row " << 10 + j;
}

const DiseaseCase kPagedLists[] = {
    {10, 1}, {25, 2}, {50, 5}, {55, 5}, {60, 5},  // no key after the sixtieth line of a list that ends there
    {70, 7},                                      // a longer list keeps paging inside the box
    {95, 9},
};

INSTANTIATE_TEST_SUITE_P(Counts, LawnDiseaseList,
                         ::testing::Values(DiseaseCase{0, 0}, DiseaseCase{7, 0}, kPagedLists[0], kPagedLists[1],
                                           kPagedLists[2], kPagedLists[3], kPagedLists[4], kPagedLists[5],
                                           kPagedLists[6]));
INSTANTIATE_TEST_SUITE_P(Counts, LawnDiseasePauses, ::testing::ValuesIn(kPagedLists));

TEST(LawnDiseases, MissingFileGivesTheNoticeAndNoLines) {
    ScopedWorkingDirectory dir;
    Harness waiting;
    EXPECT_FALSE(waiting.Run([&] { ShowDiseaseList(waiting.P); }));
    EXPECT_NE(waiting.Text(11, 1, 80).find("Cannot read Disease.dat"), std::string::npos);
    Harness h;
    h.Term.Push(Key{' '});
    EXPECT_TRUE(h.Run([&] { ShowDiseaseList(h.P); }));
    EXPECT_EQ(h.Term.Reads(), 1);
    EXPECT_EQ(h.Text(11, 1, 80).find("Cannot read"), std::string::npos) << "the notice is gone after its key";
    EXPECT_EQ(h.Text(12, 11, 10), std::string(10, ' '));
}

// ---- the grasses screen ----

std::string GrassHeading(int n) { return Record("Heading of grass " + std::to_string(n), 44); }
std::string GrassLine(int n, int i) { return Record("Grass " + std::to_string(n) + " line " + std::to_string(i), 44); }

std::string GrassFile() {
    std::string bytes;
    for (int n = 1; n <= 9; ++n) {
        bytes += GrassHeading(n);
        for (int i = 1; i <= 8; ++i) bytes += GrassLine(n, i);
    }
    return bytes;
}

const char* const kGrassEntries[] = {" Bluegrass", " Ryegrass",  " Fescues",      " Bent Grass",  " Zoysia",
                                     " Bermuda",   " Centipede", " St.Augustine", " Bahia Grass", " *LAWN MENU*"};

struct GrassesTest : ::testing::Test {
    ScopedWorkingDirectory dir;
    Harness h;

    void SetUp() override {
        h.AsMainMenuLeftIt();
        h.P.Drawing.MenuKind = 6;  // as the lawn menu leaves it
        dir.WriteFile("Grass.DAT", GrassFile());
    }
    bool Run(const std::vector<Key>& keys) {
        h.Term.Push(keys);
        return h.Run([&] { ShowGrasses(h.P); });
    }
    ::testing::AssertionResult ListShownWithBarOnFirstEntry() const {
        if (!h.Shows(9, 7, Record("Bluegrass", 13), 15, 4)) return h.Shows(9, 7, Record("Bluegrass", 13), 15, 4);
        for (int e = 2; e <= 10; ++e)
            if (!h.Shows(8 + e, 6, kGrassEntries[e - 1], 14, 0)) return h.Shows(8 + e, 6, kGrassEntries[e - 1], 14, 0);
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GrassesTest, DrawsTheListBesideAnEmptyRecordBox) {
    EXPECT_FALSE(Run({}));
    EXPECT_TRUE(h.Shows(4, 43, "[ GRASSES ]", 14, 0));
    EXPECT_TRUE(h.Shows(7, 9, "[ SPECIE ]", 14, 0));
    EXPECT_TRUE(h.Shows(21, 8, "Use\x18\x19keys", 10, 0));
    EXPECT_TRUE(ListShownWithBarOnFirstEntry());
    EXPECT_TRUE(h.Shows(9, 6, " ", 14, 0)) << "the bar starts one column in";
    EXPECT_TRUE(h.Shows(9, 20, " ", 3, 0)) << "and ends one column short";
    // Record box: style 4 at rows 7-20, columns 24-73; list box: style 1 at columns 5-21.
    EXPECT_EQ(h.Ch(7, 24), 213);
    EXPECT_EQ(h.Ch(20, 73), 190);
    EXPECT_EQ(h.Ch(7, 5), 201);
    EXPECT_EQ(h.Ch(20, 21), 188);
    EXPECT_EQ(h.Fg(7, 24), 3);
    EXPECT_TRUE(h.Shows(9, 25, std::string(48, ' '), 3, 0));
    EXPECT_TRUE(h.Shows(25, 1, std::string(80, '\xB0'), 7, 1)) << "no hint row in this menu";
}

struct GrassChoice {
    std::vector<Key> Keys;
    int Grass;
};

class GrassesChoice : public GrassesTest, public ::testing::WithParamInterface<GrassChoice> {};

TEST_P(GrassesChoice, ShowsTheChosenRecordBesideTheList) {
    const int n = GetParam().Grass;
    EXPECT_FALSE(Run(GetParam().Keys));
    EXPECT_TRUE(h.Shows(9, 29, GrassHeading(n), 15, 0));
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(h.Shows(10 + i, 27, GrassLine(n, i), 10, 0)) << "line " << i;
    EXPECT_TRUE(h.Shows(10, 25, std::string(48, ' '), 3, 0));
    EXPECT_TRUE(h.Shows(19, 25, std::string(48, ' '), 3, 0));
    EXPECT_TRUE(h.Shows(4, 43, "[ GRASSES ]", 14, 0)) << "the list stays";
}

INSTANTIATE_TEST_SUITE_P(Choices, GrassesChoice,
                         ::testing::Values(GrassChoice{{Keys::Enter}, 1},
                                           GrassChoice{{Keys::Down, Keys::Down, Keys::Enter}, 3},
                                           GrassChoice{{Keys::Up, Keys::Up, Key{'x'}}, 9}));

TEST_F(GrassesTest, AKeyAfterARecordDrawsTheListAgainWithTheBarOnBluegrass) {
    EXPECT_FALSE(Run({Keys::Down, Keys::Down, Keys::Enter, Key{' '}}));
    EXPECT_TRUE(ListShownWithBarOnFirstEntry());
    EXPECT_TRUE(h.Shows(9, 25, std::string(48, ' '), 3, 0)) << "the record is gone";
    EXPECT_TRUE(h.Shows(11, 25, std::string(48, ' '), 3, 0));
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1);
}

TEST_F(GrassesTest, LawnMenuEntryReturns) {
    EXPECT_TRUE(Run({Keys::Up, Keys::Enter}));
    EXPECT_EQ(h.Term.KeysLeft(), 0u);
    EXPECT_EQ(h.P.Drawing.MenuChoice, 10);
}

TEST_F(GrassesTest, FromTheLawnMenuAndBackTheMenuIsDrawnAnew) {
    h.Term.Push({Keys::Enter, Keys::Down, Keys::Enter, Key{' '}, Keys::Up, Keys::Enter});
    EXPECT_FALSE(h.Run([&] { RunLawns(h.P); }));
    EXPECT_TRUE(h.Shows(2, 37, "LAWNS", 14, 0));
    EXPECT_TRUE(h.Shows(3, 5, " 1.      ", 15, 4));
    EXPECT_EQ(h.P.Drawing.MenuChoice, 1);
}

TEST_F(GrassesTest, MissingFileGivesTheNoticeThenTheList) {
    std::filesystem::remove(dir.Path() / "Grass.DAT");
    Harness notice;
    notice.AsMainMenuLeftIt();
    notice.P.Drawing.MenuKind = 6;
    notice.Term.Push({Keys::Enter});
    EXPECT_FALSE(notice.Run([&] { ShowGrasses(notice.P); }));
    EXPECT_NE(notice.Text(11, 1, 80).find("Cannot read Grass.DAT"), std::string::npos);
    notice.Term.Push({Keys::Enter, Key{' '}});
    EXPECT_FALSE(notice.Run([&] { ShowGrasses(notice.P); }));
    EXPECT_EQ(notice.Text(11, 1, 80).find("Cannot read"), std::string::npos) << "the notice is gone after its key";
    EXPECT_TRUE(notice.Shows(18, 27, std::string(44, ' '), 3, 0)) << "no record lines";

    EXPECT_FALSE(Run({Keys::Enter, Key{' '}, Key{' '}}));
    EXPECT_TRUE(ListShownWithBarOnFirstEntry());
}

}  // namespace
