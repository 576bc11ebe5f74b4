/*
 * Checks the text helpers in app::string against inputs with exact results. The two encoders are
 * not interchangeable: urlEncode turns a space into + and escapes hyphens and full stops, while
 * encodeOnlyForPath writes %20 and keeps the marks a path segment may hold.
 */
#include <gtest/gtest.h>

#include "core/strings.h"

namespace {

struct EncodeCase {
    std::string text;
    std::string encoded;
};

TEST(UrlEncode, EncodesEveryByteButLettersDigitsAndSpaces) {
    // A newline becomes the pair CR LF, and text outside ASCII is escaped byte by byte in UTF-8,
    // so 中 gives three escapes. A literal + must become %2B, or it would read as a space.
    const EncodeCase cases[] = {
        {"ice cream", "ice+cream"},
        {"T-shirt", "T%2Dshirt"},
        {"don't", "don%27t"},
        {"a.b_c", "a%2Eb%5Fc"},
        {"中", "%E4%B8%AD"},
        {"one\ntwo", "one%0D%0Atwo"},
        {"", ""},
        {"AZaz09", "AZaz09"},
        {"a+b", "a%2Bb"},
        {"100%", "100%25"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::string::urlEncode(c.text), c.encoded) << c.text;
}

TEST(UrlEncode, AbsentTextGivesAbsentResult) {
    EXPECT_FALSE(app::string::urlEncode(std::optional<std::string>{}).has_value());
    EXPECT_EQ(app::string::urlEncode(std::optional<std::string>{"a b"}), "a+b");
}

TEST(EncodeOnlyForPath, KeepsWhatAPathSegmentHolds) {
    const EncodeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"!$&'()*+,;=:@", "!$&'()*+,;=:@"},
        {"a b", "a%20b"},
        {"/?#[]%", "%2F%3F%23%5B%5D%25"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"中", "%E4%B8%AD"},
        {"\n\x7F", "%0A%7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::string::encodeOnlyForPath(c.text), c.encoded) << c.text;
}

TEST(OnlyDots, OneOrMoreFullStopsAndNothingElse) {
    for (const char* yes : {".", "..", "..."}) EXPECT_TRUE(app::string::onlyDots(yes)) << yes;
    // "%2E" is not decoded first, and 。 is not the ASCII full stop.
    for (const char* no : {"", ".a", "a.", ". .", "%2E", "。"})
        EXPECT_FALSE(app::string::onlyDots(no)) << no;
}

TEST(Starts, ComparesThePrefix) {
    EXPECT_TRUE(app::string::starts("version_Unit 1", "version_"));
    // An empty prefix matches, but one longer than the text does not.
    EXPECT_TRUE(app::string::starts("abc", ""));
    EXPECT_FALSE(app::string::starts("ab", "abc"));
    EXPECT_FALSE(app::string::starts("xabc", "abc"));
}

}  // namespace
