/*
 * Exercises a key-value store that keeps one file per key in a directory, together with the number
 * parser and the name check for save temporaries. The fixture gives each test an empty directory
 * of its own; tests then go through saveRecord and loadRecord, and several also read the raw
 * bytes, so a wrong format on disk can't hide behind a reader that undoes it. The parser and the
 * name check work on strings alone and run without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/files.h"
#include "core/records.h"

namespace fs = std::filesystem;

namespace {

class RecordsTest : public ::testing::Test {
protected:
    // The path joins gtest's seed and the test's name, so tests of this fixture don't share files.
    // The seed can repeat between runs, so whatever an aborted run left there is removed before
    // the directory is made.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("records-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string fileText(const std::string& name) {
        // Binary mode keeps line ends untranslated, so the comparison sees the stored bytes. A
        // file that can't be opened reads as an empty string.
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

TEST_F(RecordsTest, NeverSavedKeyReadsZeroAndCreatesItsFile) {
    app::Records r(dir.string());
    EXPECT_EQ(r.loadRecord("sequence"), "0");
    ASSERT_TRUE(fs::exists(dir / "sequence"));
    EXPECT_EQ(fileText("sequence"), "0");
    EXPECT_EQ(r.loadRecord("sequence"), "0");
}

TEST_F(RecordsTest, NumbersAreWrittenInTheirShortestFourteenDigitForm) {
    app::Records r(dir.string());
    // Fourteen significant digits, with trailing zeros dropped. 123456789012345 has fifteen
    // digits, so it takes an exponent, and its final 5 is an exact tie that rounds to the even 4.
    // Negative zero must lose its sign, which a plain %g format would keep.
    const std::pair<double, const char*> cases[] = {
        {0.905, "0.905"},
        {2.0, "2"},
        {1.0 / 3, "0.33333333333333"},
        {0, "0"},
        {-3, "-3"},
        {0.92, "0.92"},
        {1e20, "1e+20"},
        {123456789012345.0, "1.2345678901234e+14"},
        {-0.0, "0"},
    };
    for (auto [value, text] : cases) {
        r.saveRecord("n", value);
        EXPECT_EQ(r.loadRecord("n"), text) << value;
        EXPECT_EQ(fileText("n"), text);
    }
}

TEST_F(RecordsTest, TextsAreStoredUnchangedAndReplaceEarlierValues) {
    app::Records r(dir.string());
    r.saveRecord("student_name", "");
    EXPECT_EQ(r.loadRecord("student_name"), "");
    r.saveRecord("x", 5);
    r.saveRecord("x", "文字");
    EXPECT_EQ(r.loadRecord("x"), "文字");
    r.saveRecord("x", 0.5);
    EXPECT_EQ(r.loadRecord("x"), "0.5");
}

TEST_F(RecordsTest, FormedKeysWithChineseAndSpacesAreFileNames) {
    app::Records r(dir.string());
    r.saveRecord("version_高中 單字 Unit 1", 3);
    EXPECT_EQ(r.loadRecord("version_高中 單字 Unit 1"), "3");
    EXPECT_TRUE(fs::exists(dir / "version_高中 單字 Unit 1"));
}

// The temporary of a save takes only the start of the name, so a key as
// long as the file system allows is saved like any other.
TEST_F(RecordsTest, AKeyAsLongAsAFileNameMayBeIsSaved) {
    app::Records r(dir.string());
    // 8 bytes of prefix, 240 of x and two characters of 3 bytes each in UTF-8 make 254, just under
    // the usual limit of 255 bytes for a name.
    const std::string key = "version_" + std::string(240, 'x') + "單字";
    ASSERT_EQ(key.size(), 254u);
    r.saveRecord(key, 3);
    EXPECT_EQ(fileText(key), "3");
    EXPECT_EQ(r.loadRecord(key), "3");
}

TEST(SaveTemporaries, AreKnownByTheirNameAlone) {
    // A match needs a leading dot and, at the very end, the marker with two numbers joined by a
    // dash. In "..saving-1-0" the leading dot is the marker's own first one. An absent or empty
    // number, or text after the second, refuses the name.
    const std::pair<const char*, bool> cases[] = {
        {".memory.json..saving-4711-3", true},
        {".單字..saving-1-0", true},
        {"..saving-1-0", true},
        {"memory.json..saving-1-0", false},
        {".memory.json..saving-1", false},
        {".memory.json..saving--1", false},
        {".memory.json..saving-1-", false},
        {".memory.json..saving-1-2.tmp", false},
        {".memory.json.1.2.tmp", false},
        {"", false},
    };
    for (auto [name, temporary] : cases) EXPECT_EQ(app::isSaveTemporary(name), temporary) << name;
}

TEST_F(RecordsTest, KeysThatNameAPathReadZeroAndSaveNothing) {
    app::Records r(dir.string());
    fs::create_directories(dir / "sub");
    // Refused keys are dropped silently: the save raises nothing, and the load gives the same "0"
    // as a key never saved.
    for (std::string key : {"../escaped", "sub/inner", "a\\b", "..", ".", "", "line\nbreak"}) {
        r.saveRecord(key, "9");
        EXPECT_EQ(r.loadRecord(key), "0") << key;
    }
    // This path lies outside the fixture's directory, so TearDown would not clear it.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escaped"));
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

TEST_F(RecordsTest, SavesLeaveNoTemporaryFilesBehind) {
    app::Records r(dir.string());
    for (int i = 0; i < 5; ++i) r.saveRecord("k", i);
    r.loadRecord("fresh");
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fresh", "k"}));
}

TEST(ParseNumber, AcceptsPlainNumbersOnly) {
    // Blanks around a number are allowed, but the rest must be used up whole. The words nan and
    // inf are refused although strtod reads them, and "0x" needs at least one digit.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0", 0.0},           {"0.905", 0.905},      {" 2 ", 2.0},          {"-3", -3.0},
        {"1e3", 1000.0},      {"0x10", 16.0},        {"", std::nullopt},    {"abc", std::nullopt},
        {"1a", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"0x", std::nullopt},
    };
    for (auto [text, value] : cases) EXPECT_EQ(app::parseNumber(text), value) << text;
}

TEST(ParseNumber, KeepsEveryPlainFormAndRefusesWhatNoTypeHolds) {
    // The largest hexadecimal case fills 64 bits; as a double it rounds to 2 to the power 64, as
    // does the literal beside it. One more digit is refused. Underflow and overflow are told
    // apart: 1e-400 gives 0, 1e400 gives nothing.
    const std::pair<const char*, std::optional<double>> cases[] = {
        // Forms a plain number may take.
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E3", 1000.0},
        {"-0x10", -16.0},
        {"+0x10", 16.0},
        {"0X1f", 31.0},
        {"\t7\n", 7.0},
        {"0xFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"1e-400", 0.0},  // too small only rounds to 0
        // A sign or a space after "0x", and other letters.
        {"0x-1", std::nullopt},
        {"0x 5", std::nullopt},
        {"0x+5", std::nullopt},
        {"0x1g", std::nullopt},
        {"0x1.8", std::nullopt},
        // Beyond every double, or beyond 64 bits.
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"0x10000000000000000", std::nullopt},
    };
    for (auto [text, value] : cases) EXPECT_EQ(app::parseNumber(text), value) << text;
}

TEST_F(RecordsTest, ANumberThatIsNotFiniteIsNeverWritten) {
    app::Records r(dir.string());
    // A good value comes first, so the loop can show that a refused save leaves the old one in
    // place.
    r.saveRecord("version_Book", 5);
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        r.saveRecord("version_Book", bad);
        EXPECT_EQ(fileText("version_Book"), "5") << bad;
    }
    EXPECT_EQ(r.number("version_Book"), 5.0);
}

}  // namespace
