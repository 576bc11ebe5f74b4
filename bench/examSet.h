// A big past-exam main set for the benchmarks: 30 papers of 50 questions,
// 1,500 in all (about 800 KB, like the biggest sets), and a student's
// bookmarks on it.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace exam_set {

using nlohmann::json;

// Both the set and the bookmarks loop over this count, with years running from 83 to 112, and
// benchmarks check their row or paper counts against it.
inline constexpr int kPapers = 30;
// Each paper: 20 vocabulary questions, a cloze passage of 10 and five
// reading passages of 4.
inline constexpr int kVocabulary = 20, kCloze = 10, kReadings = 5, kReadingQuestions = 4;

// The views may point into temporaries such as std::to_string results, which live until the call's
// full expression ends; the returned string owns its copy.
inline std::string text(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

inline std::string passage(int year, int number, int sentences) {
    std::string out = "　　";
    for (int s = 1; s <= sentences; ++s) {
        out += text({"In ", std::to_string(year), " the students of class ", std::to_string(number),
                     " wrote about sentence ", std::to_string(s),
                     ", and their teacher read every page with great care. "});
        // A new indented paragraph starts after every sixth sentence, so 21 sentences give three
        // paragraphs of six and a last one of three.
        if (s % 6 == 0) out += "\n　　";
    }
    return out;
}

// The id in N joins year, type and number, as in "e1_83_4_31". bookmarks() builds its keys in the
// same form, so the two must change together.
inline json question(int year, int type, int number, const std::string& stem) {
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

inline std::string bigSet() {
    json set = json::array();
    for (int paper = 0; paper < kPapers; ++paper) {
        const int year = 83 + paper;
        // Runs on through the whole paper, keeping ids unique: vocabulary takes 1 to 20, cloze 21
        // to 30 and reading 31 to 50.
        int number = 1;
        for (int i = 0; i < kVocabulary; ++i, ++number)
            set.push_back(question(year, 1, number,
                                   "The committee decided to _ the meeting because too few of "
                                   "its members could come on Friday."));
        for (int i = 0; i < kCloze; ++i, ++number) {
            json q = question(year, 2, number, std::to_string(i + 1));
            // Only the first cloze question carries the passage; the other nine hold an empty QQ.
            q["QQ"] = i == 0 ? passage(year, number, 18) : "";
            set.push_back(q);
        }
        for (int r = 0; r < kReadings; ++r)
            for (int i = 0; i < kReadingQuestions; ++i, ++number) {
                json q = question(year, 4, number,
                                  "According to the passage, what did the students learn?");
                // The later three questions of a reading passage have no QQ key at all, unlike the
                // cloze ones.
                if (i == 0) q["QQ"] = passage(year, number, 21);
                set.push_back(q);
            }
    }
    return set.dump();
}

// Built on the first call and kept until the program ends, so later calls return the same string
// without rebuilding it.
inline const std::string& setText() {
    static const std::string text = bigSet();
    return text;
}

// A student who has bookmarked every seventh question.
inline const json& bookmarks() {
    // Numbers 1, 8, 15 up to 57 are marked under all three types, but a key meets a question only
    // where type and number agree: 1, 8 and 15 for type 1, 22 and 29 for type 2, 36, 43 and 50 for
    // type 4. That makes eight matches a paper.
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

}  // namespace exam_set
