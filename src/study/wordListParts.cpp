/*
 * Builds the parts a unit's word list screen is put together from, working on the shared AppState
 * instead of keeping state of its own. The words come from the unit that `levelSelect1` names,
 * counted from 1. From there a row leads to the word card through `levelSelect2`, and the title
 * bar leads to the quiz menu through `quizWords`. The sort popup only reports the order picked;
 * sorting and storing it are left to the caller's `choose`.
 */
#include "study/wordListParts.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "study/studyList.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const char* kOrderLabels[] = {"基本排序", "以書籤為優先", "依熟悉度排序"};
const double kPopupY = 220;

}  // namespace

// The record is compared as a double before the cast, so 2.5 gives 0 and is not cut to 2; a
// missing record gives 0 too.
int storedOrder(const App& app) {
    double v = app.records.number("sequence").value_or(0);
    return v == 1 || v == 2 || v == 3 ? static_cast<int>(v) : 0;
}

bool takeWords(AppState& s, const std::string& scene) {
    s.study.wordList = scene;
    const bool review = s.study.reviewMode;
    if (review) {
        s.shell.previousPage = "gameover";
    } else if (!s.study.reloadMode) {
        s.study.showWords = unitWords(s);
    }
    // Cleared in review mode as well, so a sort choice spares the list in showWords from being
    // replaced for one build only.
    s.study.reloadMode = false;
    return review;
}

WordList unitWords(AppState& s) {
    auto& units = s.study.allShowWords;
    // The test for less than 1 has to come first: 0 would pass the size test, and 0 - 1 as a
    // size_t wraps to a huge index.
    if (s.study.levelSelect1 < 1 || static_cast<size_t>(s.study.levelSelect1) > units.size())
        return {};
    return units.unit(static_cast<size_t>(s.study.levelSelect1) - 1);
}

const WordRecord* unitFirst(const AppState& s) {
    const auto& units = s.study.allShowWords;
    if (s.study.levelSelect1 < 1 || static_cast<size_t>(s.study.levelSelect1) > units.size())
        return nullptr;
    // The pointer is borrowed from the book's units; callers neither own nor free it.
    return &units.first(static_cast<size_t>(s.study.levelSelect1) - 1);
}

void unitTitle(App& app, engine::Group& g, const std::string& label, const std::string& subtitle) {
    const LayoutState& l = app.state.layout;
    const bool twoLines = !subtitle.empty();
    // Two lines fill the bar of a 16:9 phone; on the lower bar of a taller
    // one they shrink with it, so that both stay on it.
    const double scale = twoLines ? std::min(1.0, l.a / kPhoneAspect) : 1;
    // `at` is a fraction of the bar's height: on a bar 50 high, 0.28 puts the line's centre 14
    // below the bar's top and 0.72 puts it 36 below.
    auto line = [&](const std::string& text, double at, double size) {
        auto t = app.engine.newText(g, text, 45, l.topBgY0 + l.topBgY * at, Font::systemBold(),
                                    size * scale);
        t->anchorX = 0;
        t->fill = Color::grey(1);
        return t;
    };
    line(label, twoLines ? 0.28 : 0.5, 14);
    if (twoLines) line(subtitle, 0.72, 12)->alpha = 0.85;
}

std::shared_ptr<engine::TableView> wordRows(
    App& app, engine::Group& view, size_t rows,
    std::function<void(engine::Group& row, size_t index, double height)> render) {
    const AppState& s = app.state;
    return studyList(app, view,
                     {.top = s.layout.topBgY0 + s.layout.topBgY,
                      .bottom = 480 - s.layout.bottomHeight,
                      .rows = rows,
                      .render = std::move(render),
                      .open = [&app](size_t index) {
                          // Rows count from 0 but `levelSelect2` from 1, so row 0 stores 1. It is
                          // set before the scene change, so that the card finds it.
                          app.state.study.levelSelect2 = static_cast<int>(index) + 1;
                          app.engine.scenes().gotoScene("words1");
                      }});
}

std::string unitScrollKey(const AppState& s) {
    // The underscore keeps the two numbers apart: book 1 with unit 12 gives "1_12", book 11 with
    // unit 2 gives "11_2".
    return "levelYYYYY" + std::to_string(s.shell.levelSelect) + "_" +
           std::to_string(s.study.levelSelect1);
}

void rowTouchArea(App& app, engine::Group& row, double height) {
    auto area = app.engine.newRect(row, 160, height / 2, 320, height - 1);
    area->fill = Color{1, 1, 1, 0};
    // The row owns the area and the area its listener, so a strong pointer back to the row would
    // keep all three alive for good. The row's listener is looked up at each touch, so it may be
    // set after this call; without one the touch is not taken.
    std::weak_ptr<engine::DisplayObject> weakRow = row.shared_from_this();
    area->setTouchListener([weakRow](const TouchEvent& ev) {
        auto r = weakRow.lock();
        return r && r->touchListener() && r->touchListener()(ev);
    });
}

void openQuiz(App& app, const WordList& words) {
    // The list is const but its records are not: Num is written into the records the caller's list
    // points to, and the copy below shares them.
    for (size_t i = 0; i < words.size(); ++i) words[i]->Num = static_cast<int>(i) + 1;
    app.state.study.quizWords = words;
    app.engine.scenes().gotoScene("quiz0");
}

engine::GroupPtr sortPopup(App& app, engine::Group& view, const SortPopupLook& look,
                           std::function<void(int)> choose) {
    auto& e = app.engine;
    const AppState& s = app.state;
    const ThemeState& t = s.theme;
    auto popup = e.newGroup(view);

    // Takes every touch; one that ends outside the three buttons (on the
    // panel too) closes the popup.
    auto cover = e.newRect(*popup, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.5};
    // Weak, because the popup owns the cover that holds this listener. The lock keeps the group
    // alive while it removes itself.
    std::weak_ptr<engine::Group> weakPopup = popup;
    cover->setTouchListener([weakPopup](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Ended)
            if (auto p = weakPopup.lock()) p->removeSelf();
        return true;
    });

    const double panelHeight = 180 * s.layout.a, radius = 10;
    const double top = kPopupY - panelHeight / 2, bandHeight = 36 * s.layout.a;
    auto panel = e.newRoundedRect(*popup, 160, kPopupY, 220, panelHeight, radius);
    if (look.band) {
        panel->fill = Color::grey(1);
        // The band follows the panel's rounded top corners: a rounded shape
        // whose lower corners the clip cuts away.
        auto band = e.newGroup(*popup);
        // With a = 1 the band's shape runs from 130 to 176 and the clip ends at 166, so the 10
        // units that hold the lower rounded corners are cut off.
        band->clip = engine::Bounds{50, top, 270, top + bandHeight};
        e.newRoundedRect(*band, 160, top + (bandHeight + radius) / 2, 220, bandHeight + radius,
                         radius)
            ->fill = t.color(0.18);
    } else {
        // The 32nd root lifts a channel close to 1: 0.2 becomes about 0.95 and 0.5 about 0.98,
        // while 0 stays 0.
        panel->fill = Color{std::pow(t.rgb1, 1 / 32.0), std::pow(t.rgb2, 1 / 32.0),
                            std::pow(t.rgb3, 1 / 32.0), 1};
        panel->stroke = Color::grey(0.7);
        panel->strokeWidth = 1;
    }
    auto title = e.newText(*popup, "排序方式", 160, top + bandHeight / 2, Font::systemBold(),
                           look.titleSize);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(0.15);
    title->alpha = 0.85;

    const int stored = storedOrder(app);
    for (int order = 1; order <= 3; ++order) {
        // Order 2 sits 15 x a below the panel's centre, to make room for the title, and the others
        // 50 x a either side of it: 185, 235 and 285 when a is 1.
        const double y = kPopupY + 15 * s.layout.a + (order - 2) * 50 * s.layout.a;
        // Drawn before its button and 2 units larger each way, so it shows as a rim around it. A
        // stored order of 0 matches no button.
        if (order == stored)
            e.newImage(*popup, "image1/coverBtnS.png", 160, y, 157, 33 * s.layout.a)->tint =
                t.color();
        engine::Button::make(e, *popup,
                             {.x = 160,
                              .y = y,
                              .width = 155,
                              .height = 31 * s.layout.a,
                              .defaultFile = "image1/coverBtn.png",
                              .overFile = "image1/coverBtn1.png",
                              .label = kOrderLabels[order - 1],
                              .font = Font::systemBold(),
                              .fontSize = look.labelSize,
                              .labelDefault = t.color(0.95),
                              .labelOver = t.color(0.95),
                              .onRelease = [choose, order](const TouchEvent&) { choose(order); }});
    }
    return popup;
}

}  // namespace app
