// The compiled-in exam data as the app reads it, and the pictures the build
// draws for it into the bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "exams/examPapers.h"
#include "exams/examSections.h"
#include "exams/examSources.h"

using namespace app::exams;

namespace {

// Every question of every section, after the fill-downs.
QuestionList allQuestions() {
    QuestionList all;
    for (const Section& s : sectionList()) {
        QuestionList questions = sectionQuestions(s.kind, s.name);
        all.insert(all.end(), questions.begin(), questions.end());
    }
    return all;
}

std::filesystem::path bundle() {
    return LEXICON_BUNDLE_DIR;
}

// True as soon as one of the candidate names is a file in the bundle; an empty list gives false.
bool exists(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::filesystem::exists(bundle() / name)) return true;
    return false;
}

// Cuts the buffer to the count really read, so a file that is shorter or cannot be opened gives a
// shorter or empty string instead of padding zeros.
std::string head(const std::filesystem::path& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    return text.substr(0, static_cast<size_t>(in.gcount()));
}

}  // namespace

TEST(ShippedExams, EverySectionListsTwoPapersOrMoreOfAnswerableQuestions) {
    for (const Section& s : sectionList()) {
        SCOPED_TRACE(s.kind + " " + s.name);
        // A section without a source ends the whole test here, while the EXPECT checks below let
        // the loops go on and report further failures.
        ASSERT_TRUE(sourceOf(s.kind, s.name));
        const std::vector<Paper> papers = listedPapers(sectionQuestions(s.kind, s.name));
        EXPECT_GE(papers.size(), 2u);
        for (const Paper& paper : papers) {
            const QuestionList run = runList(paper);
            EXPECT_FALSE(run.empty()) << paper.year;
            for (const QuestionPtr& q : run) {
                SCOPED_TRACE(q->id());
                const size_t count = options(*q).size();
                size_t right = 0;
                // A bool adds 0 or 1, so no right option leaves 0 and two leave 2; both miss the
                // single one required below, as does a question without options.
                for (size_t i = 0; i < count; ++i) right += isRight(*q, i);
                EXPECT_EQ(right, 1u);
                EXPECT_FALSE(passagePictureNames(*q).empty());  // a plain id
            }
        }
    }
}

TEST(ShippedExams, EveryPictureBelongsToAQuestionAndOnlyTheDecoyIsNeverTried) {
    const std::filesystem::path folder = bundle() / "dataImage";
    std::set<std::string> files;
    // The folder prefix is kept in each entry because the name functions' results are looked up in
    // this set as they stand.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.insert("dataImage/" + entry.path().filename().string());

    // What the question screen shows: the first name of each list that exists.
    std::map<std::string, std::string> shown;  // file -> kind of picture
    // Names are compared as text, so ".PNG" and ".png" stay different even on a file system that
    // ignores case. A file found again for another kind keeps its first kind, since emplace does
    // not overwrite.
    auto look = [&](const std::vector<std::string>& names, const std::string& kind) {
        for (const std::string& name : names)
            if (files.count(name)) {
                shown.emplace(name, kind);
                return;
            }
    };
    for (const QuestionPtr& q : allQuestions()) {
        if (hasPassage(*q)) look(passagePictureNames(*q), "passage");
        look(questionPictureNames(*q), "question");
        for (size_t i = 0; i < options(*q).size(); ++i) look(optionPictureNames(*q, i), "option");
    }

    std::set<std::string> neverShown;
    for (const std::string& file : files)
        if (!shown.count(file)) neverShown.insert(file);
    // Set equality works both ways: a second unused picture fails, and so does the decoy being
    // shown or missing from the folder.
    EXPECT_EQ(neverShown, std::set<std::string>{"dataImage/e5_111_1_3_A.png"});

    // Each kind of picture in each form the screen tries.
    std::set<std::string> forms;
    // A passage file ending in ".PNG" becomes "passage.PNG"; rfind takes the last dot, so earlier
    // dots in a name do no harm.
    for (const auto& [file, kind] : shown) forms.insert(kind + file.substr(file.rfind('.')));
    EXPECT_EQ(forms,
              (std::set<std::string>{"passage.PNG", "passage.png", "passage.jpg", "question.PNG",
                                     "question.png", "question.jpg", "option.PNG", "option.jpg"}));

    // The files are what their names say.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string magic = head(bundle() / file, 4);
        if (file.ends_with(".jpg"))
            EXPECT_EQ(magic.substr(0, 3), "\xFF\xD8\xFF");
        else
            EXPECT_EQ(magic, "\x89PNG");
    }
}

TEST(ShippedExams, APictureOnlyPassageOpensWithItsPicture) {
    size_t groups = 0;
    for (const Section& s : sectionList()) {
        const QuestionList questions = sectionQuestions(s.kind, s.name);
        for (size_t i = 0; i < questions.size(); ++i) {
            const Question& q = *questions[i];
            // Only the first of neighbouring picture-only questions is examined: if questions 4, 5
            // and 6 are such, 4 counts as one group and the others are skipped. The comparison
            // starts afresh in each section.
            if (!isPictureOnlyPassage(q) || (i > 0 && isPictureOnlyPassage(*questions[i - 1])))
                continue;
            ++groups;
            EXPECT_TRUE(exists(passagePictureNames(q))) << q.id();
        }
    }
    // Without this minimum the test would pass even if no question were picture-only and the loop
    // checked nothing.
    EXPECT_GE(groups, 2u);
}
