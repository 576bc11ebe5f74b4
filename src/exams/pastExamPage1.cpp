/*
 * Lets the user choose an exam kind and then a section, and leaves both in the shared ExamState,
 * where the paper list picks them up. The constructor settles the kind before anything is drawn.
 * build() lays down the fixed parts once, while showKind() fills a holder group that each tab tap
 * empties and fills again from select0. A tap on a section stores it, remembers it as the last one
 * of its kind and changes the scene.
 */
#include "exams/pastExamPage1.h"

#include <cmath>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "exams/examList.h"
#include "exams/examSections.h"
#include "exams/examState.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

// A map from exam kind to the section last opened in it, used to tint that row.
const char* kLastSections = "pastExamSelect1.json";
const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// The label is only shown; the kind is what is stored and compared. They differ even apart from
// spaces: "國中會考" stands for the kind "國中教育會考".
struct Tab {
    const char* label;
    const char* kind;
};
const Tab kTabs[] = {{"學 測", "學測"}, {"指 考", "指考"}, {"國中會考", "國中教育會考"}};

const double kTabHeight = 36;  // x a

}  // namespace

PastExamPage1::PastExamPage1(App& app) : Screen(app, {.back = Back::to("level0")}) {
    exams::ExamState& es = exams::examState(app);
    const std::string stored = app.loadRecord("pastExamSelect0");
    // A kind the section list does not name (a damaged record) reads as the
    // default kind; only a record never written is written.
    es.select0 = exams::chosenKind(exams::sectionList(), stored);
    if (stored == "0") app.saveRecord("pastExamSelect0", es.select0);
}

void PastExamPage1::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    exams::examState(app_).rowLabelSize = 14.6 * s.layout.ipadScale;

    exams::examBackground(app_, view());

    // The settings gear lies under the title bar, and the back arrow covers
    // its button whole: a tap there goes home.
    auto gear = e.newGroup(view());
    const double barY = s.layout.topBgY0 + s.layout.topBgY / 2;
    e.newImage(*gear, "image/btnSetting.png", 22, barY, 24, 24 * s.layout.a);
    invisibleButton(app_, *gear, 22, barY, 44, s.layout.topBgY, [this] {
        app_.engine.scenes().gotoScene("setting");
    })->name = "btnSetting";

    // The holder is created before the title bar and keeps its place in the drawing order, so tabs
    // and rows rebuilt later still lie under the bar.
    kindHolder_ = e.newGroup(view());
    showKind();

    addTopBar(app_, "考古題", 160, view());
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
}

void PastExamPage1::showKind() {
    // Loops over a copy of the child list, because removeSelf() changes the list itself.
    for (const auto& old : std::vector(kindHolder_->children())) old->removeSelf();
    auto container = app_.engine.newGroup(*kindHolder_);
    addMenu1(*container);
    addSections(*container);
}

void PastExamPage1::addMenu1(engine::Group& group) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const std::string& chosen = exams::examState(app_).select0;
    const double bg = s.theme.mainBgColor;
    const double h = kTabHeight * s.layout.a, y = s.layout.topBgY0 + s.layout.topBgY + h / 2;
    // Three tabs share the width of 320, so each is about 106.7 wide, with centres near 53.3, 160
    // and 266.7.
    const double w = 320.0 / std::size(kTabs);

    e.newRect(group, 160, y, 320, h)->fill = Color::grey(0.5, 0.4);
    // The background of the chosen tab. It stays hidden when select0 matches none of the tabs.
    auto under = e.newRect(group, w / 2, y, w, h);
    under->fill = Color::grey(bg);
    under->isVisible = false;
    under->name = "chosenTab";

    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const Tab tab = kTabs[i];
        const double x = w / 2 + i * w;
        const bool isChosen = chosen == tab.kind;
        if (isChosen) {
            under->x = x;
            under->isVisible = true;
        }
        // The chosen tab's face is almost clear, so that the rectangle under it shows through.
        const Color face = isChosen ? Color{1, 1, 1, 0.01} : s.theme.color(0.7);
        engine::Button::make(
            e, group,
            {.x = x,
             .y = y,
             .width = w,
             .height = h,
             .shape = engine::ButtonOptions::Shape::Rect,
             .fillDefault = face,
             .fillOver = face,
             .onRelease = [this,
                           kind = std::string(tab.kind)](const TouchEvent&) { chooseKind(kind); },
             // A touch that slides sideways belongs to the row.
             .onEvent =
                 [](const TouchEvent& t) {
                     return t.phase == TouchEvent::Phase::Moved && std::abs(t.x - t.xStart) > 10;
                 }})
            ->name = std::string("tab") + tab.kind;
        auto shadow = e.newText(group, tab.label, x + 1, y + 1, Font::systemBold(), 12.5);
        // Shadow and label swap brightness with the background: on 0 the shadow is 0.2 and the
        // label 0.8, on 1 it is the other way round.
        shadow->fill = isChosen ? Color::grey(std::abs(0.2 - bg)) : Color::grey(0.5);
        auto label = e.newText(group, tab.label, x, y, Font::systemBold(), 12.5);
        label->fill = isChosen ? Color::grey(std::abs(0.8 - bg)) : Color::grey(1);
    }
}

void PastExamPage1::addSections(engine::Group& group) {
    const AppState& s = app_.state;
    const exams::ExamState& es = exams::examState(app_);
    sections_ = exams::sectionsOf(exams::sectionList(), es.select0);

    const nlohmann::json last = loadJsonMap(app_, kLastSections);
    // A missing entry, or one that is not a string, counts as no mark; get<std::string>() on
    // another type would throw.
    auto mark = last.find(es.select0);
    const std::string marked =
        mark != last.end() && mark->is_string() ? mark->get<std::string>() : std::string();

    // The list numbers its rows "一" to "十": a kind has no more sections.
    if (sections_.size() > std::size(kNumerals)) sections_.resize(std::size(kNumerals));
    // Stays empty when the remembered section is no longer among the rows.
    std::optional<size_t> tinted;
    for (size_t i = 0; i < sections_.size(); ++i)
        if (sections_[i] == marked) tinted = i;
    // The callbacks run after this method has returned, so they read the sections_ member and not
    // a local list. The cut above also keeps kNumerals[index] within its ten entries; index 0
    // gives "一、" and the section.
    exams::examList(app_, group,
                    {.top = s.layout.topBgY0 + s.layout.topBgY + kTabHeight * s.layout.a,
                     .rows = sections_.size(),
                     .tinted = tinted,
                     .render =
                         [this](engine::Group& row, size_t index, double height) {
                             exams::rowLabel(
                                 app_, row, std::string(kNumerals[index]) + "、" + sections_[index],
                                 height);
                         },
                     .open = [this](size_t index) { openSection(sections_.at(index)); }});
}

// The argument is a string held by the tapped tab's handler, and showKind() takes that tab down,
// so both uses of it come first. showKind() also reads select0, which must be set by then.
void PastExamPage1::chooseKind(const std::string& kind) {
    exams::examState(app_).select0 = kind;
    app_.saveRecord("pastExamSelect0", kind);
    showKind();
}

void PastExamPage1::openSection(const std::string& section) {
    exams::ExamState& es = exams::examState(app_);
    es.select1 = section;
    // The whole map is read back and one key replaced, so the other kinds keep their last
    // sections.
    nlohmann::json last = loadJsonMap(app_, kLastSections);
    last[es.select0] = section;
    saveJsonMap(app_, kLastSections, last);
    app_.engine.scenes().gotoScene("pastExamPage2");
}

}  // namespace app
