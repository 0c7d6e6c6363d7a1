#include <gtest/gtest.h>

#include "data/compiler/source_compiler.hpp"

namespace {

ReferenceFileInfo Layout() {
    // A small layout: a short field and a run of three lines of ten.
    return {"Test.DAT", 35, 2, {{"name", 0, 5}, {"text", 5, 10, 3}}};
}

CompileResult Compile(const std::string& source) { return CompileSource(Layout(), source, "Test.DAT.txt"); }

TEST(DataCompiler, WrapsParagraphsAtWordsAndPadsEveryField) {
    const auto result = Compile(
        "# two records\n"
        "== 1 first\nname: Ash\ntext: one two three four\ntext: five\n"
        "== 2\nname: Oak\ntext:   indented line\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Records, 2);
    EXPECT_EQ(result.Bytes.substr(0, 35), "Ash  one two   three fourfive      ");
    EXPECT_EQ(result.Bytes.substr(35), "Oak    indentedline                ");
}

TEST(DataCompiler, MapsTextToCodePage437) {
    const auto result = Compile(
        "== 1\nname: 60\xC2\xB0"
        "F\ntext: caf\xC3\xA9\n== 2\nname: x\ntext: y\n");
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Bytes.substr(0, 4),
              "60\xF8"
              "F");
    EXPECT_EQ(result.Bytes.substr(5, 4), "caf\x82");
}

struct FaultCase {
    const char* What;
    std::string Source;
    std::string Expected;  // a part of the error text
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.What; }

class DataCompilerFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DataCompilerFault, NamesThePlaceAtFault) {
    const auto result = Compile(GetParam().Source);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find(GetParam().Expected), std::string::npos) << result.Error;
}

const std::string kSecond = "== 2\nname: b\ntext: c\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, DataCompilerFault,
    ::testing::Values(
        FaultCase{"short field too long", "== 1\nname: Maple\ntext: a\n== 2\nname: toolong\ntext: c\n",
                  "Test.DAT.txt:5: record 2, field name: \"toolong\" is 7 characters; the field holds 5"},
        FaultCase{"word longer than a line", "== 1\nname: a\ntext: extraordinarily\n" + kSecond,
                  "record 1, field text: the word \"extraordinarily\" is longer than a line of 10"},
        FaultCase{"too many lines", "== 1\nname: a\ntext: aaaa bbbb cccc dddd eeee ffff gggg\n" + kSecond,
                  "record 1, field text: the text needs 4 lines of 10; the field has 3"},
        FaultCase{"character outside code page 437", "== 1\nname: a\ntext: \xE2\x80\x9Cquoted\n" + kSecond,
                  "Test.DAT.txt:3: record 1, field text: character U+201C has no code page 437 form"},
        FaultCase{"tab character", "== 1\nname: a\ntext: a\tb\n" + kSecond, "character U+9 has no code page 437 form"},
        FaultCase{"short file", "== 1\nname: a\ntext: b\n", "the file has 1 records; its list offers 2"},
        FaultCase{"missing field", "== 1\nname: a\n" + kSecond, "record 1, field text: missing"},
        FaultCase{"empty field", "== 1\nname:\ntext: b\n" + kSecond, "record 1, field name: is empty"},
        FaultCase{"unknown key", "== 1\nname: a\ncolour: red\ntext: b\n" + kSecond,
                  "field colour: this file has no field"},
        FaultCase{"records out of order", "== 1\nname: a\ntext: b\n== 3\nname: b\ntext: c\n",
                  "record 3 follows record 1"},
        FaultCase{"field before a record", "name: a\n", "a field before the first"},
        FaultCase{"invalid UTF-8", "== 1\nname: a\xFF\ntext: b\n" + kSecond, "not valid UTF-8"}),
    [](const auto& info) {
        std::string name = info.param.What;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
