// The past-exam question and results screens driven through the harness: a
// stand-in for the paper list they return to, runs set up as the paper list
// hands them over, and ways to read the screen.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/widgets/scrollView.h"
#include "exams/examState.h"
#include "exams/questionSet.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace exam_quiz_screens {

using app::exams::FieldValue;
using app::exams::QuestionList;
using app::exams::QuestionPtr;

inline testing_support::HarnessOptions examOptions() {
    testing_support::HarnessOptions o;
    o.settings = {{"cambridgeDictionaryHost", "https://cam.test"},
                  {"translateHost", "https://tr.test"},
                  {"errorReportFormUrl", "https://forms.test/report"}};
    return o;
}

// Questions of a set, written as its JSON objects without the year.
inline QuestionList questions(const std::vector<std::string>& objects, double year = 110) {
    std::string json = "[";
    for (const std::string& o : objects)
        json += (json.size() > 1 ? ",{\"ZZ\":" : "{\"ZZ\":") + std::to_string(year) + "," + o + "}";
    return app::exams::decodeQuestionSet(json + "]");
}

// A vocabulary question with four options of its own words, "B" right.
inline std::string vocabulary(const std::string& id) {
    return R"("N": ")" + id + R"(", "Q": "The )" + id + R"( word is _.", "A": ")" + id +
           R"(-a", "B": ")" + id + R"(-b", "C": ")" + id + R"(-c", "D": ")" + id +
           R"(-d", "R": "B")";
}

struct ExamScreens : ::testing::Test {
    explicit ExamScreens(testing_support::HarnessOptions o = examOptions()) : h(std::move(o)) {
        testing_support::addTestScreen(h, "pastExamPage2", "pastExamPage1");
        h.engine->scenes().gotoScene("pastExamPage2");
    }

    app::exams::ExamState& exam() { return app::exams::examState(*h.app); }
    app::QuizState& quiz() { return h.app->state.quiz; }

    // What the paper list hands over before it goes to the question screen.
    // Without numbers given, the run is numbered as one paper's run list.
    void start(QuestionList run, const std::string& section = "詞彙題", FieldValue paper = 110.0,
               const std::string& kind = "學測") {
        for (size_t i = 0; i < run.size(); ++i)
            if (run[i]->NN == 0) run[i]->NN = static_cast<int>(i + 1);
        exam().select0 = kind;
        exam().select1 = section;
        exam().select2 = std::move(paper);
        exam().quizArray = std::move(run);
        // From the paper list, which has the question screen built afresh.
        if (h.scene() != "pastExamPage2") h.engine->scenes().gotoScene("pastExamPage2");
        h.engine->scenes().removeScene("pastExamQuiz");
        h.engine->scenes().gotoScene("pastExamQuiz");
        h.advance(20);
    }

    // The options shown, in their display order, without their numbers.
    std::vector<std::string> shownOptions() {
        std::vector<std::pair<int, std::string>> numbered;
        static const std::regex row(R"(^(\d+)\. ([\s\S]*)$)");
        for (const auto& t : h.visibleTexts()) {
            std::smatch m;
            if (std::regex_match(t->text(), m, row)) numbered.emplace_back(std::stoi(m[1]), m[2]);
        }
        std::sort(numbered.begin(), numbered.end());
        std::vector<std::string> out;
        for (auto& [n, text] : numbered) out.push_back(text);
        return out;
    }
    // The row text of the option `text`, whatever its display number.
    std::shared_ptr<engine::Text> optionLabel(const std::string& text) {
        for (const auto& t : h.visibleTexts()) {
            const std::string& s = t->text();
            const size_t dot = s.find(". ");
            if (dot != std::string::npos && dot > 0 && s.substr(dot + 2) == text &&
                s.find_first_not_of("0123456789") == dot)
                return t;
        }
        return nullptr;
    }
    bool tapOption(const std::string& text) {
        auto label = optionLabel(text);
        if (!label) return false;
        engine::Bounds b = label->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        return true;
    }
    // The tint of the row of option `text` (transparent when not tinted).
    engine::Color rowTint(const std::string& text) {
        auto label = optionLabel(text);
        if (!label) return {};
        const auto& row = label->parent()->children();
        return *row.front()->fill;
    }

    std::shared_ptr<engine::ScrollView> content() {
        auto* scene = h.engine->scenes().current();
        std::vector<engine::ObjectPtr> stack(scene->view().children().begin(),
                                             scene->view().children().end());
        while (!stack.empty()) {
            auto o = stack.back();
            stack.pop_back();
            if (auto v = std::dynamic_pointer_cast<engine::ScrollView>(o); v && !v->removed())
                return v;
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o))
                stack.insert(stack.end(), g->children().begin(), g->children().end());
        }
        return nullptr;
    }
    // The paths of the pictures in the question's content, in drawing order.
    std::vector<std::string> pictures() {
        std::vector<std::string> out;
        auto view = content();
        if (!view) return out;
        std::vector<engine::ObjectPtr> stack{view->content().shared_from_this()};
        while (!stack.empty()) {
            auto o = stack.front();
            stack.erase(stack.begin());
            if (auto image = std::dynamic_pointer_cast<engine::Image>(o);
                image && image->path.starts_with("dataImage/"))
                out.push_back(image->path);
            if (auto g = std::dynamic_pointer_cast<engine::Group>(o))
                stack.insert(stack.begin(), g->children().begin(), g->children().end());
        }
        return out;
    }
    std::optional<nlohmann::json> document(const std::string& name) {
        auto text = h.document(name);
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text, nullptr, false);
    }
    // Ends the run with "結束測驗" and "YES".
    void endRun() {
        ASSERT_TRUE(h.tapNamed("endQuiz"));
        h.advance(300);
        ASSERT_TRUE(h.tapNamed("YES"));
        h.advance(20);
    }

    testing_support::Harness h;
};

}  // namespace exam_quiz_screens
