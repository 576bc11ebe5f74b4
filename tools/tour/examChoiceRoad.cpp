#include "tour.h"

namespace tour {

namespace {

// A student who has practised 學測's vocabulary: last choices, bookmarks on
// two papers and three attempts.
testing_support::HarnessOptions practised(testing_support::HarnessOptions options) {
    options.settings["testAccountName"] = "tour";
    options.settings["testAccountPassword"] = "tour";
    options.documents["pastExamSelect1.json"] = R"({"學測": "詞彙題", "指考": "篇章結構"})";
    options.documents["pastExamSelect2.json"] = R"({"學測詞彙題": 2})";
    options.documents["pastExam.json"] = R"({"e1_112_1_1": 1, "e1_112_1_3": 1, "e1_110_1_31": 1})";
    options.documents["pastExamStatistics.json"] = R"({"學測_詞彙題": [
        {"n": 110, "w": 1, "r": 4, "t": "2027-03-04 18:05"},
        {"n": "隨機試題", "w": 3, "r": 9, "t": "2027-03-02 07:41"},
        {"n": 112, "w": 0, "r": 3, "t": "2027-02-27 21:30"}]})";
    return options;
}

void choiceScreens(Tour& tour, testing_support::Harness& h, const std::string& look) {
    h.tapText("學 測");
    tour.shot(h, "pastExamPage1-" + look);
    h.tapText("指 考");
    tour.shot(h, "pastExamPage1-指考-" + look);
    h.tapText("學 測");
    h.tapText("一、詞彙題");
    tour.shot(h, "pastExamPage2-" + look);
    h.tapNamed("statisticsIcon");
    tour.shot(h, "pastExamStatistics-" + look);
}

}  // namespace

// From the home screen's side menu into the past exams: the kinds and their
// sections, a section's papers with bookmarks, its attempts; light, then dark.
void examChoiceRoad(Tour& tour) {
    testing_support::Harness h(practised(tour.options));
    h.textInputs.at(h.textInputs.size() - 2)->type("tour");
    h.textInputs.back()->type("tour");
    h.tapText("登入");
    h.tapNamed("menuButton");
    h.advance(300);  // the menu slides in
    h.tapText("考古題");
    choiceScreens(tour, h, "light");

    // A section whose papers nobody has tried: the icon is dimmed.
    h.backKey();
    h.advance(10);
    h.backKey();
    h.advance(10);
    h.tapText("二、綜合測驗(克漏字)");
    tour.shot(h, "pastExamPage2-noAttempts");

    auto& state = h.app->state;
    state.theme.mainBgColor = 0.095;
    h.system.setBackgroundGrey(state.theme.mainBgColor);
    h.engine->scenes().gotoScene("pastExamPage1");
    choiceScreens(tour, h, "dark");
}

}  // namespace tour
