// Entering the paper list of a section: decoding a kind's main set of 1,500
// questions (about 800 KB, like the biggest sets) and deriving the section's
// questions, papers and bookmark counts, as a fraction of one frame at 30
// frames per second (budget: 1.0 for the whole entry of the screen). One
// benchmark for a passage section, whose passages are filled down, and one
// for a vocabulary section.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "exams/examPapers.h"
#include "exams/examSources.h"
#include "exams/questionSet.h"
#include "frameFraction.h"

namespace {

using nlohmann::json;

const int kPapers = 30;
// Each paper: 20 vocabulary questions, a cloze passage of 10 and five
// reading passages of 4.
const int kVocabulary = 20, kCloze = 10, kReadings = 5, kReadingQuestions = 4;

std::string text(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

std::string passage(int year, int number, int sentences) {
    std::string out = "　　";
    for (int s = 1; s <= sentences; ++s) {
        out += text({"In ", std::to_string(year), " the students of class ", std::to_string(number),
                     " wrote about sentence ", std::to_string(s),
                     ", and their teacher read every page with great care. "});
        if (s % 6 == 0) out += "\n　　";
    }
    return out;
}

json question(int year, int type, int number, const std::string& stem) {
    return {{"ZZ", year},
            {"Type", type},
            {"N", text({"e1_", std::to_string(year), "_", std::to_string(type), "_",
                        std::to_string(number)})},
            {"Q", stem},
            {"A", "an option of a few words"},
            {"B", "another option of a few words"},
            {"C", "a third option of a few words"},
            {"D", "the last option of a few words"},
            {"R", "B"}};
}

std::string bigSet() {
    json set = json::array();
    for (int paper = 0; paper < kPapers; ++paper) {
        const int year = 83 + paper;
        int number = 1;
        for (int i = 0; i < kVocabulary; ++i, ++number)
            set.push_back(question(year, 1, number,
                                   "The committee decided to _ the meeting because too few of "
                                   "its members could come on Friday."));
        for (int i = 0; i < kCloze; ++i, ++number) {
            json q = question(year, 2, number, std::to_string(i + 1));
            q["QQ"] = i == 0 ? passage(year, number, 18) : "";
            set.push_back(q);
        }
        for (int r = 0; r < kReadings; ++r)
            for (int i = 0; i < kReadingQuestions; ++i, ++number) {
                json q = question(year, 4, number,
                                  "According to the passage, what did the students learn?");
                if (i == 0) q["QQ"] = passage(year, number, 21);
                set.push_back(q);
            }
    }
    return set.dump();
}

const std::string& setText() {
    static const std::string text = bigSet();
    return text;
}

// A student who has bookmarked every seventh question.
const json& bookmarks() {
    static const json marks = [] {
        json m = json::object();
        for (int year = 83; year < 83 + kPapers; ++year)
            for (int n = 1; n <= 60; n += 7)
                for (int type : {1, 2, 4})
                    m[text({"e1_", std::to_string(year), "_", std::to_string(type), "_",
                            std::to_string(n)})] = 1;
        return m;
    }();
    return marks;
}

// What the paper list derives when it is entered.
void enterPaperList(benchmark::State& state, int type, const char* section) {
    bench::FrameFraction fraction;
    size_t papers = 0;
    for (auto _ : state) {
        fraction.time([&] {
            const app::exams::QuestionList set = app::exams::decodeQuestionSet(setText());
            const auto listed =
                app::exams::listedPapers(app::exams::sectionQuestions(set, type, section));
            int marked = 0;
            for (const auto& paper : listed)
                marked += app::exams::bookmarkCount(paper, bookmarks());
            benchmark::DoNotOptimize(marked);
            papers = listed.size();
        });
    }
    if (papers != kPapers) state.SkipWithError("the papers were not derived");
    state.counters["setKB"] = static_cast<double>(setText().size()) / 1000;
    fraction.report(state);
}

void BM_PaperListPassageSection(benchmark::State& state) {
    enterPaperList(state, 4, "閱讀測驗");
}
BENCHMARK(BM_PaperListPassageSection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaperListVocabularySection(benchmark::State& state) {
    enterPaperList(state, 1, "詞彙題");
}
BENCHMARK(BM_PaperListVocabularySection)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
