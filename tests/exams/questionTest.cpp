/*
 * Checks how question sets are decoded from JSON and what is then read from a single question: its
 * options, right answer, passage, stem and picture names. Most tests pass through one(), which
 * wraps a few fields in a one-element set and decodes it, so they also depend on the decoder. The
 * helpers under test must tell a missing field from an empty text, and a number from a text that
 * looks like one. Each table pairs the raw fields with the value expected for them.
 */
#include <gtest/gtest.h>

#include "exams/examQuestion.h"
#include "exams/questionSet.h"

using namespace app::exams;

namespace {

// The fields are pasted in as raw JSON. ZZ is added because an element without a numeric year is
// skipped, and the caller would then get the default Question instead of its fields.
Question one(const std::string& fields) {
    QuestionList set = decodeQuestionSet("[{\"ZZ\": 110, " + fields + "}]");
    return set.empty() ? Question{} : *set.front();
}

}  // namespace

TEST(QuestionSet, DecodesTheFieldsAsTheyStand) {
    const QuestionList set = decodeQuestionSet(R"([
        {"ZZ": 109, "Type": 2, "QQ": "　　A *1. day.\nNext ^line^.", "Q": 3, "A": " first\t",
         "B": "say \"hi\"", "C": null, "R": "A", "N": "e1_109_2_11", "Z": "學測", "unit": "學科能力測驗",
         "NN": 7, "T": "not a field"}
    ])");
    // Texts keep their leading spaces, tabs, stars and line breaks, since any trimming is left to
    // later readers such as stemText. Numbers are held as doubles, so Q 3 equals FieldValue(3.0).
    // A null reads the same as a field that is not there.
    ASSERT_EQ(set.size(), 1u);
    const Question& q = *set[0];
    EXPECT_EQ(q.ZZ, 109);
    EXPECT_EQ(q.Type, 2);
    EXPECT_EQ(q.QQ, FieldValue("　　A *1. day.\nNext ^line^."));
    EXPECT_EQ(q.field('Q'), FieldValue(3.0));
    EXPECT_EQ(q.field('A'), FieldValue(" first\t"));
    EXPECT_EQ(q.field('B'), FieldValue("say \"hi\""));
    EXPECT_EQ(q.field('C'), FieldValue());
    EXPECT_EQ(q.id(), "e1_109_2_11");
    EXPECT_EQ(q.NN, 0);  // set by runs only
}

TEST(QuestionSet, OddElementsAreSkippedAndAFaultKeepsWhatCameBefore) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<std::string> ids;
    };
    // A fault in the structure ends the reading: after "N" "b", which lacks its colon, the later
    // "c" is lost too. A malformed value costs only that field, so "a" survives A: tru. With 11x0
    // the lost field is the year, so "b" is skipped, and "c" is still read.
    const Case cases[] = {
        {"not an array", R"({"ZZ": 110, "N": "a"})", {}},
        {"empty", "", {}},
        {"no objects", R"([1, "two", null, [3]])", {}},
        {"year missing or not a number",
         R"([{"N": "a"}, {"ZZ": "110", "N": "b"}, {"ZZ": null, "N": "c"}, {"ZZ": 110, "N": "d"}])",
         {"d"}},
        {"a fault inside a question",
         R"([{"ZZ": 110, "N": "a"}, {"ZZ": 110, "N" "b"}, {"ZZ": 110, "N": "c"}])",
         {"a"}},
        {"a malformed value reads as missing",
         R"([{"ZZ": 110, "N": "a", "A": tru}, {"ZZ": 11x0, "N": "b"}, {"ZZ": 110, "N": "c"}])",
         {"a", "c"}},
        {"a fault between questions", R"([{"ZZ": 110, "N": "a"}, } {"ZZ": 110, "N": "b"}])", {"a"}},
        // The parser does not start on an array that is not closed.
        {"cut off", R"([{"ZZ": 110, "N": "a"}, {"ZZ": 110, "N": "b", "Q": )", {}},
        {"values of other types read as missing",
         R"([{"ZZ": 110, "N": "a", "Type": "1", "QQ": true, "A": {"x": 1}, "B": [1]}])",
         {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ids;
        for (const QuestionPtr& q : decodeQuestionSet(c.json)) {
            ids.push_back(q->id());
            // Every kept question in the table lacks a usable Type, QQ and A, either because the
            // case leaves them out or because their values have the wrong type. One set of checks
            // therefore serves all cases.
            EXPECT_FALSE(q->Type);
            EXPECT_TRUE(isEmpty(q->QQ));
            EXPECT_EQ(q->field('A'), FieldValue());
        }
        EXPECT_EQ(ids, c.ids);
    }
}

// The text "null" counts as empty only in this exact lower-case spelling. A single space and the
// number 0 are values.
TEST(Question, EmptyIsMissingNullTheEmptyTextOrTheTextNull) {
    EXPECT_TRUE(isEmpty(one(R"("N": "x")").QQ));
    EXPECT_TRUE(isEmpty(one(R"("QQ": null)").QQ));
    EXPECT_TRUE(isEmpty(one(R"("QQ": "")").QQ));
    EXPECT_TRUE(isEmpty(one(R"("QQ": "null")").QQ));
    EXPECT_FALSE(isEmpty(one(R"("QQ": " ")").QQ));
    EXPECT_FALSE(isEmpty(one(R"("QQ": "NULL")").QQ));
    EXPECT_FALSE(isEmpty(one(R"("QQ": 0)").QQ));
}

TEST(Question, OptionsRunFromAToTheFirstMissingLetterAndNeverPastL) {
    struct Case {
        const char* fields;
        std::vector<std::string> options;
    };
    // Only a missing or null letter ends the options. An empty text or the text "null" still
    // counts as one, unlike in isEmpty, so the letters after it keep their places. Without A there
    // are no options, even if B is there. Numbers are turned into text, 2.5 into "2.5".
    const Case cases[] = {
        {R"("A": "a", "B": "b", "C": "c", "D": "d")", {"a", "b", "c", "d"}},
        {R"("A": "", "B": " b\t", "C": "null")", {"", " b\t", "null"}},
        {R"("A": "a", "B": null, "C": "c")", {"a"}},
        {R"("B": "b")", {}},
        {R"("A": 1, "B": 2.5)", {"1", "2.5"}},
        // "M" would run on into the id "N": twelve options at most.
        {R"("A": "1", "B": "2", "C": "3", "D": "4", "E": "5", "F": "6", "G": "7", "H": "8",
            "I": "9", "J": "10", "K": "11", "L": "12", "M": "13", "N": "id")",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(options(one(c.fields)), c.options);
    }
}

// The index is turned into a letter, 0 to A and 1 to B, and compared with R as an exact text. A
// lower-case "a" or the number 1 in R matches nothing, and an index far past the options is simply
// not right.
TEST(Question, TheRightOptionIsTheOneWhoseLetterIsR) {
    const Question q = one(R"("A": "a", "B": "b", "C": "c", "R": "B")");
    EXPECT_FALSE(isRight(q, 0));
    EXPECT_TRUE(isRight(q, 1));
    EXPECT_FALSE(isRight(q, 99));
    EXPECT_FALSE(isRight(one(R"("A": "a", "R": "a")"), 0));
    EXPECT_FALSE(isRight(one(R"("A": "a", "R": 1)"), 0));
    EXPECT_FALSE(isRight(one(R"("A": "a")"), 0));

    // Only a bare "#" marks a question as never asked; with a space before it, it does not.
    EXPECT_TRUE(one(R"("R": "#")").neverAsked());
    EXPECT_FALSE(one(R"("R": "A")").neverAsked());
    EXPECT_FALSE(one(R"("R": " #")").neverAsked());
}

TEST(Question, PassagesAndPictureOnlyPassages) {
    struct Case {
        const char* fields;
        bool passage, pictureOnly;
    };
    // A picture-only passage is exactly one or two plain spaces. Three spaces, or one full-width
    // space, are an ordinary passage, and an empty text is no passage at all.
    const Case cases[] = {
        {R"("QQ": "　　A text.")", true, false}, {R"("QQ": " ")", true, true},
        {R"("QQ": "  ")", true, true},           {R"("QQ": "   ")", true, false},
        {R"("QQ": "　")", true, false},          {R"("QQ": "")", false, false},
        {R"("QQ": "null")", false, false},       {R"("N": "x")", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const Question q = one(c.fields);
        EXPECT_EQ(hasPassage(q), c.passage);
        EXPECT_EQ(isPictureOnlyPassage(q), c.pictureOnly);
    }
}

TEST(Question, TheStemReadsAsTextAndABlanksNumberBecomesAPromptBesideAPassage) {
    struct Case {
        const char* fields;
        const char* stem;
    };
    // One leading space is dropped, so two leave one. Beside a passage, a stem that is just a
    // number from 1 to 10, with or without 為, becomes "(n)* 為". The cases "0", "11" and "3." fall
    // outside that and stay. A stem that already has "(n)為" gets the star and a space at each such
    // place, so "(5)為何?" reads "(5)* 為何?".
    const Case cases[] = {
        {R"("Q": "He is _ tired _ hungry.")", "He is _ tired _ hungry."},
        {R"("Q": " Leading space")", "Leading space"},
        {R"("Q": "  Two spaces")", " Two spaces"},
        {R"("Q": 21)", "21"},
        {R"("Q": 3)", "3"},  // no passage, no prompt
        {R"("Q": "3為")", "3為"},
        {R"("N": "x")", ""},
        {R"("Q": null)", ""},
        {R"("Q": "null")", ""},
        {R"("QQ": "p", "Q": 3)", "(3)* 為"},
        {R"("QQ": "p", "Q": "10")", "(10)* 為"},
        {R"("QQ": "p", "Q": " 4為")", "(4)* 為"},
        {R"("QQ": "p", "Q": "11")", "11"},
        {R"("QQ": "p", "Q": "0")", "0"},
        {R"("QQ": "p", "Q": "3.")", "3."},
        {R"("QQ": "p", "Q": "(5)為何?")", "(5)* 為何?"},
        {R"("QQ": "p", "Q": "(1)為 _ ，(2)為 _")", "(1)* 為 _ ，(2)* 為 _"},
        {R"("QQ": "p")", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const Question q = one(c.fields);
        EXPECT_EQ(stemText(q), c.stem);
        // Worked on a copy: the question keeps its stem.
        EXPECT_EQ(q.field('Q'), one(c.fields).field('Q'));
    }
}

TEST(Question, PicturesAreLookedForUnderTheIdInTheOrderTheyAreTried) {
    const Question q = one(R"("N": "e5_112_2_16")");
    EXPECT_EQ(passagePictureNames(q), (std::vector<std::string>{"dataImage/e5_112_2_16_Q.PNG",
                                                                "dataImage/e5_112_2_16_Q.png",
                                                                "dataImage/e5_112_2_16_Q.jpg"}));
    EXPECT_EQ(questionPictureNames(q),
              (std::vector<std::string>{"dataImage/e5_112_2_16.PNG", "dataImage/e5_112_2_16.png",
                                        "dataImage/e5_112_2_16.jpg"}));
    // Index 2 gives the letter C. Options are tried with two endings only, without the lower-case
    // .png of the other lists. Index 12 would be a letter past L and gives no names.
    EXPECT_EQ(optionPictureNames(q, 2), (std::vector<std::string>{"dataImage/e5_112_2_16_C.PNG",
                                                                  "dataImage/e5_112_2_16_C.jpg"}));
    EXPECT_TRUE(optionPictureNames(q, 12).empty());

    // The id becomes part of a file path, so one that is empty or missing, is "..", or holds a
    // slash or backslash gives no names at all. Otherwise "../settings" would lead out of
    // dataImage.
    for (const char* id : {R"("N": "")", R"("N": "../settings")", R"("N": "a/b")", R"("N": "..")",
                           R"("N": "a\\b")", R"("Q": "no id")"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(passagePictureNames(one(id)).empty());
        EXPECT_TRUE(questionPictureNames(one(id)).empty());
        EXPECT_TRUE(optionPictureNames(one(id), 0).empty());
    }
}
