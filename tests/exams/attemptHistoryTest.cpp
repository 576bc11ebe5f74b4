// The attempt history's rules: the accuracy, the time stamp, the order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exams/attemptHistory.h"

using json = nlohmann::json;

TEST(Accuracy, RoundsUpAndShowsNoHundredWithAWrongAnswer) {
    struct Case {
        int right, wrong, percent;
    };
    // The share of right answers is rounded up: 1 of 3 is 33.3 and gives 34. Rounding alone would
    // turn 150 of 151, or 99.3, into 100, so a run with a wrong answer is held at 99. With nothing
    // answered there is no share to work out and the result is 0.
    const Case cases[] = {{0, 0, 0},  {3, 0, 100}, {0, 3, 0},   {1, 2, 34},   {2, 1, 67},
                          {1, 1, 50}, {1, 0, 100}, {99, 1, 99}, {150, 1, 99}, {100000, 0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(app::exams::accuracy(c.right, c.wrong), c.percent) << c.right << "/" << c.wrong;
}

TEST(AttemptHistory, TheTimeStampIsZeroPaddedLocalTime) {
    // The seconds are dropped, not rounded: 59 of them leave the minute at 04.
    EXPECT_EQ(app::exams::timeStamp({2027, 1, 2, 3, 4, 59}), "2027-01-02 03:04");
    EXPECT_EQ(app::exams::timeStamp({2031, 12, 31, 23, 59, 0}), "2031-12-31 23:59");
}

TEST(AttemptHistory, ANewAttemptGoesFirstAndAListOfAnotherShapeIsReplaced) {
    // The second key holds a plain number, which gives way to a fresh list; the third key used
    // below is not there yet and is added.
    json history = {{"學測_詞彙題", json::array({{{"n", 108}}})}, {"指考_詞彙題", 5}};
    app::exams::addAttempt(history, "學測_詞彙題", {{"n", 109}});
    app::exams::addAttempt(history, "指考_詞彙題", {{"n", 110}});
    app::exams::addAttempt(history, "學測_閱讀測驗", {{"n", "隨機試題"}});
    EXPECT_EQ(history, (json{{"學測_詞彙題", {{{"n", 109}}, {{"n", 108}}}},
                             {"指考_詞彙題", {{{"n", 110}}}},
                             {"學測_閱讀測驗", {{{"n", "隨機試題"}}}}}));
}

// The quick way of adding an attempt writes what decoding the history,
// adding the attempt and writing it again would; it declines every text
// that this cannot be told of.
TEST(AttemptHistory, TheAttemptWrittenIntoTheTextIsWhatTheWholeDecodeWouldGive) {
    const json record = {{"n", 109}, {"r", 2}, {"t", "2027-03-09 08:05"}, {"w", 1}};
    const std::string key = "學測_詞彙題";
    // Brackets inside strings must not pass for the list's own, and a key spelled with escapes
    // must be found as the same key, or the attempt would land in a second list.
    const char* written[] = {
        "{}",
        " { } ",
        R"({"學測_詞彙題": []})",
        R"({"學測_詞彙題":[ ]})",
        R"({"學測_詞彙題":[{"n":108,"r":1,"t":"2027-01-01 00:00","w":0}]})",
        R"({ "指考_詞彙題" : [ {"n": "隨機試題"} ] , "學測_詞彙題" : [ {"n": 1} ] })",
        R"({"指考_詞彙題": [1], "a[": "]{,"})",
        R"({"\u5b78\u6e2c_\u8a5e\u5f59\u984c": [{"n": 2}]})",  // the key, escaped
        "\n{\"學測_閱讀測驗\": []}\n",
    };
    for (const char* text : written) {
        SCOPED_TRACE(text);
        json whole = json::parse(text);
        app::exams::addAttempt(whole, key, record);
        auto quick = app::exams::withAttemptFirst(text, key, record);
        ASSERT_TRUE(quick);
        // Both sides are compared decoded, so spacing in the text may differ.
        EXPECT_EQ(json::parse(*quick), whole);
    }
    // A key whose value is no list is declined, although addAttempt would replace that value. So
    // are a repeated key, broken or cut-off JSON, a second value after the first and a byte that
    // is not UTF-8.
    const char* declined[] = {
        "",
        "[]",
        "null",
        R"({"學測_詞彙題": 5})",
        R"({"學測_詞彙題": {"n": 1}})",
        R"({"學測_詞彙題": [], "學測_詞彙題": []})",
        R"({"學測_詞彙題": [1 2]})",
        R"({"學測_詞彙題": [)",
        R"({"a": 1} {"b": 2})",
        "{\"a\": \"\xff\"}",
    };
    for (const char* text : declined) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(app::exams::withAttemptFirst(text, key, record));
    }
}
