// The vocabulary papers the build adds to 學測's vocabulary section from the
// example sentences of the senior high school word book (tools/examVocabulary):
// their rules, their ids, and the random test they give the section.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>

#include "exams/examPapers.h"
#include "exams/examRuns.h"
#include "exams/examSources.h"
#include "vocabularyQuestions.h"

using namespace app::exams;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

json readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return json::parse(in);
}

const std::string kSource = LEXICON_SOURCE_DIR;

const json& shippedBook() {
    static const json book = readJson(kSource + "/bundle/data/高中核心單字.json");
    return book;
}

const json& shippedParts() {
    static const json parts = readJson(kSource + "/bundle/data/parts_of_speech.json");
    return parts;
}

const json& shippedAlsoFit() {
    static const json alsoFit = readJson(kSource + "/tools/examVocabulary/alsoFit.json");
    return alsoFit;
}

// The questions of `book`, with what the shipped list of the words that
// also fit says of the sentences and words that the book still holds.
ordered_json made(const json& book) {
    std::set<json> words;
    for (const json& record : book) words.insert(record["A"]);
    json alsoFit = json::object();
    for (const json& record : book)
        for (const auto& [key, sentence] : record.items()) {
            if (!shippedAlsoFit().contains(sentence)) continue;
            alsoFit[sentence] = json::array();
            for (const json& word : shippedAlsoFit()[sentence])
                if (words.count(word)) alsoFit[sentence].push_back(word);
        }
    return vocabulary::vocabularyQuestions({book, shippedParts(), alsoFit});
}

std::vector<std::string> optionsOf(const ordered_json& q) {
    std::vector<std::string> options;
    for (const char* letter : {"A", "B", "C", "D", "E"})
        if (q.contains(letter)) options.push_back(q[letter]);
    return options;
}

std::string rightOption(const ordered_json& q) {
    return q[q["R"].get<std::string>()];
}

// The parts of speech of a word, in any order.
std::set<std::string> partsOf(const std::string& word) {
    std::set<std::string> parts;
    const std::string text = shippedParts().value(word, "");
    for (size_t from = 0;;) {
        const size_t at = text.find("；", from);
        parts.insert(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + std::string("；").size();
    }
}

}  // namespace

TEST(VocabularyPapers, TheSeniorHighRandomTestIsCutAtFifty) {
    const std::vector<Paper> papers = listedPapers(sectionQuestions("學測", "詞彙題"));
    size_t asked = 0;
    std::set<std::string> ids;
    for (const Paper& paper : papers)
        for (const QuestionPtr& q : runList(paper)) {
            ++asked;
            ids.insert(q->id());
        }
    EXPECT_GT(asked, kRandomTestSize);
    for (const ordered_json& q : made(shippedBook())) EXPECT_TRUE(ids.count(q["N"])) << q["N"];

    std::mt19937 random(20240601);
    const QuestionList run = buildRun(papers, 0, false, json::object(), "詞彙題", random);
    EXPECT_EQ(run.size(), kRandomTestSize);
}

// Bookmarks and the attempt history key on the ids: they come from each
// sentence alone, the same on every run, however the book is ordered and
// whatever else it holds.
TEST(VocabularyPapers, IdsAreUniqueAndStayTheSameFromBuildToBuild) {
    const ordered_json first = made(shippedBook());
    ASSERT_GT(first.size(), kRandomTestSize);
    EXPECT_EQ(made(shippedBook()).dump(), first.dump());

    json reversed = shippedBook();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(made(reversed).dump(), first.dump());

    std::map<std::string, ordered_json> byId;
    for (const ordered_json& q : first) byId.emplace(q["N"], q);
    EXPECT_EQ(byId.size(), first.size());

    // Half of the book gives fewer questions and other wrong options, but
    // each question it still gives keeps its id.
    json half = json::array();
    for (size_t k = 0; k < shippedBook().size(); k += 2) half.push_back(shippedBook()[k]);
    const ordered_json fewer = made(half);
    EXPECT_LT(fewer.size(), first.size());
    for (const ordered_json& q : fewer) {
        SCOPED_TRACE(q["Q"].get<std::string>());
        ASSERT_TRUE(byId.count(q["N"]));
        EXPECT_EQ(byId[q["N"]]["Q"], q["Q"]);
        EXPECT_EQ(rightOption(byId[q["N"]]), rightOption(q));
    }

    // Ids that a student's bookmarks may hold since the papers first shipped.
    const std::map<std::string, std::string> pinned = {
        {"We should protect the _.", "e1_104_1_32991"},
        {"Cooking is a useful _.", "e1_108_1_12068"},
        {"A: How can I _ my writing?\nB: Write a little every day.", "e1_106_1_93951"},
    };
    for (const auto& [stem, id] : pinned) {
        auto q = std::find_if(first.begin(), first.end(),
                              [&](const ordered_json& q) { return q["Q"] == stem; });
        ASSERT_NE(q, first.end()) << stem;
        EXPECT_EQ((*q)["N"], id) << stem;
    }
}

// Each stem with its right option is the book's sentence; no other option
// makes a sentence of the book, and all four are words of the book with the
// answer's parts of speech.
TEST(VocabularyPapers, EachQuestionHasFourDistinctOptionsAndExactlyOneIsItsAnswer) {
    std::map<std::string, std::string> wordOfSentence;
    for (const json& record : shippedBook())
        for (int n = 1; n <= 6; ++n)
            if (record.contains("s" + std::to_string(n)))
                wordOfSentence[record["s" + std::to_string(n)]] = record["A"];
    const std::regex id(R"(e1_(\d+)_1_\d{5})");

    for (const ordered_json& q : made(shippedBook())) {
        const std::string stem = q["Q"];
        SCOPED_TRACE(stem);
        std::smatch m;
        const std::string n = q["N"];
        ASSERT_TRUE(std::regex_match(n, m, id));
        EXPECT_EQ(std::stoi(m[1]), q["ZZ"].get<int>());
        EXPECT_EQ(q["Type"], 1);
        ASSERT_EQ(std::count(stem.begin(), stem.end(), '_'), 1);

        const std::vector<std::string> options = optionsOf(q);
        ASSERT_EQ(options.size(), 4u);
        EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u);
        size_t answers = 0;
        for (const std::string& option : options) {
            std::string sentence = stem;
            sentence.replace(sentence.find('_'), 1, "*" + option + "*");
            auto it = wordOfSentence.find(sentence);
            if (it == wordOfSentence.end() || it->second != option) continue;
            ++answers;
            EXPECT_EQ(option, rightOption(q));
        }
        EXPECT_EQ(answers, 1u);
        for (const std::string& option : options)
            EXPECT_EQ(partsOf(option), partsOf(rightOption(q))) << option;
    }
}

// A word record of unit `unit` with the example sentence `sentence`.
json record(int unit, const std::string& word, const std::string& sentence = "") {
    json r = {{"Unit", unit}, {"A", word}};
    if (!sentence.empty()) r["s1"] = sentence;
    return r;
}

// Which sentences give a question, and which words may stand beside its
// answer. Each case has exactly three words that may, or one fewer because
// of the rule it shows, which then leaves the sentence without a question.
TEST(VocabularyPapers, TheRulesOfTheSentencesAndOfTheOtherOptions) {
    const json nouns = {{"desk", "名詞"}, {"chair", "名詞"}, {"cup", "名詞"},
                        {"lamp", "名詞"}, {"map", "名詞"},   {"apple", "名詞"},
                        {"egg", "名詞"},  {"ink", "名詞"},   {"owl", "名詞"}};
    json mixedParts = nouns;
    mixedParts["desk"] = "名詞；動詞";
    for (const char* word : {"cup", "lamp", "map"}) mixedParts[word] = "動詞；名詞";
    json mapAlsoVerb = nouns;
    mapAlsoVerb["map"] = "名詞；動詞";
    auto book = [](const std::string& sentence, int unitOfMap = 2) {
        return json::array({record(1, "desk", sentence), record(1, "chair"), record(2, "cup"),
                            record(2, "lamp"), record(unitOfMap, "map")});
    };
    const std::string onTheDesk = "Put it on the *desk*.";
    const std::set<std::string> deskCupLampMap = {"desk", "cup", "lamp", "map"};
    const std::set<std::string> none;
    const json noList = json::object();
    const struct {
        const char* what;
        json book, parts, alsoFit;
        std::set<std::string> options;
    } cases[] = {
        {"the answer and three nouns of another unit", book(onTheDesk), nouns, noList,
         deskCupLampMap},
        {"parts of speech in another order are the same", book(onTheDesk), mixedParts, noList,
         deskCupLampMap},
        {"a word of the answer's unit", book(onTheDesk, 1), nouns, noList, none},
        {"a word of other parts of speech", book(onTheDesk), mapAlsoVerb, noList, none},
        {"a word the sentence holds", book("Put the map on the *desk*."), nouns, noList, none},
        {"a word that fits too", book(onTheDesk), nouns, json{{onTheDesk, {"map"}}}, none},
        {"after a, words that begin with a consonant", book("I need a *desk*."), nouns, noList,
         deskCupLampMap},
        {"after an, only words that begin with a vowel",
         json::array({record(1, "apple", "I ate an *apple* today."), record(2, "egg"),
                      record(2, "ink"), record(2, "owl"), record(2, "cup")}),
         nouns, noList, std::set<std::string>{"apple", "egg", "ink", "owl"}},
        {"a word beginning with a vowel after a",
         json::array({record(1, "desk", "I need a *desk*."), record(2, "cup"), record(2, "lamp"),
                      record(2, "egg")}),
         nouns, noList, none},
        {"a capital", book("*Desk* lamps are cheap."), nouns, noList, none},
        {"a longer word", book("The *desk*s are new."), nouns, noList, none},
        {"a second mark", book("The *desk* and the *chair* are new."), nouns, noList, none},
        {"a blank", book("Sit at the *desk* or _ there."), nouns, noList, none},
        {"italics", book("A ^tall^ *desk*."), nouns, noList, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ordered_json questions =
            vocabulary::vocabularyQuestions({c.book, c.parts, c.alsoFit});
        if (c.options.empty()) {
            EXPECT_TRUE(questions.empty());
            continue;
        }
        ASSERT_EQ(questions.size(), 1u);
        const std::vector<std::string> options = optionsOf(questions[0]);
        EXPECT_EQ(std::set<std::string>(options.begin(), options.end()), c.options);
    }
}

TEST(VocabularyPapers, ABookOrListThatCannotBeUsedStopsTheBuild) {
    const json book = json::parse(R"([{"Unit": 1, "A": "desk", "s1": "On the *desk*."},
        {"Unit": 2, "A": "pen"}, {"Unit": 2, "A": "ink"}, {"Unit": 2, "A": "cup"}])");
    const json parts =
        json::parse(R"({"desk": "名詞", "pen": "名詞", "ink": "名詞", "cup": "名詞"})");
    const struct {
        const char* what;
        json book, alsoFit;
    } cases[] = {
        {"a book that is no array", json::object(), json::object()},
        {"a listed sentence the book gives no question of", book,
         json::parse(R"({"Under the *desk*.": ["pen"]})")},
        {"a listed word that is no word of the book", book,
         json::parse(R"({"On the *desk*.": ["lamp"]})")},
        {"a list that is no object", book, json::array()},
    };
    for (const auto& c : cases)
        EXPECT_THROW(vocabulary::vocabularyQuestions({c.book, parts, c.alsoFit}),
                     vocabulary::Unusable)
            << c.what;
    EXPECT_EQ(vocabulary::vocabularyQuestions({book, parts, json::object()}).size(), 1u);
}
