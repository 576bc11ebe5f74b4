#include "study/words.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "study/studyList.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const char* kOrderLabels[] = {"基本排序", "以書籤為優先", "依熟悉度排序"};
const double kPopupY = 220;

// The order in "sequence", or 0 when it holds none of the three.
int storedOrder(const App& app) {
    double v = app.records.number("sequence").value_or(0);
    return v == 1 || v == 2 || v == 3 ? static_cast<int>(v) : 0;
}

}  // namespace

void sortWords(WordList& words, int order) {
    auto byNo = [](const WordPtr& a, const WordPtr& b) { return a->No < b->No; };
    switch (order) {
        case 1:
            std::stable_sort(words.begin(), words.end(), byNo);
            break;
        case 2:
            std::stable_sort(words.begin(), words.end(), [&](const WordPtr& a, const WordPtr& b) {
                return a->save != b->save ? a->save > b->save : byNo(a, b);
            });
            break;
        case 3:
            std::stable_sort(words.begin(), words.end(), [&](const WordPtr& a, const WordPtr& b) {
                return a->memory != b->memory ? a->memory < b->memory : byNo(a, b);
            });
            break;
        default:
            break;
    }
}

Words::Words(App& app) : Screen(app, {.back = Back::to("level")}) {}

void Words::leaving() {
    app_.state.study.reloadTime = 0;
}

void Words::build() {
    AppState& s = app_.state;
    const bool review = s.study.reviewMode;
    if (review) {
        s.shell.previousPage = "gameover";
    } else if (!s.study.reloadMode) {
        auto& units = s.study.allShowWords;
        s.study.showWords =
            s.study.levelSelect1 >= 1 && static_cast<size_t>(s.study.levelSelect1) <= units.size()
                ? units.unit(s.study.levelSelect1 - 1)
                : WordList{};
    }
    s.study.reloadMode = false;

    studyBackground(app_, view());
    addTitle(review);

    // Both maps are read once for the whole list; every row's markers are
    // drawn from these readings (they only show state here: a touch belongs
    // to the row, and a marker reads its map afresh only when tapped).
    memoryMap_ = memoryBtn::readMap(app_);
    saveMap_ = saveBtn::readMap(app_);
    for (const WordPtr& w : s.study.showWords) {
        w->memory = memoryBtn::check(*memoryMap_, w->A).value_or(4);
        w->save = saveBtn::check(*saveMap_, w->A) ? 1 : 0;
    }
    const int order = storedOrder(app_);
    if (s.study.reloadTime < 1 && (order == 2 || order == 3)) {
        sortWords(s.study.showWords, order);
        app_.saveRecord("sequence", order);
        ++s.study.reloadTime;
    }
    words_ = s.study.showWords;

    list_ = studyList(app_, view(),
                      {.top = s.layout.topBgY0 + s.layout.topBgY,
                       .bottom = 480 - s.layout.bottomHeight,
                       .rows = words_.size(),
                       .render = [this](engine::Group& row, size_t index,
                                        double height) { renderRow(row, index, height); },
                       .open =
                           [this](size_t index) {
                               app_.state.study.levelSelect2 = static_cast<int>(index) + 1;
                               app_.engine.scenes().gotoScene("words1");
                           }});
    addTitleButtons();
    keepScrollPosition(list_, "levelYYYYY" + std::to_string(s.shell.levelSelect) + "_" +
                                  std::to_string(s.study.levelSelect1));
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
}

void Words::addTitle(bool review) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    if (review) {
        addTopBar(app_, "錯誤複習", 160, view());
        return;
    }
    addTopBar(app_, "", 160, view());
    // The title belongs to the unit: it is read from the unit's first record
    // in book order, whatever order the list is in.
    const auto& units = s.study.allShowWords;
    if (s.study.levelSelect1 < 1 || static_cast<size_t>(s.study.levelSelect1) > units.size())
        return;
    const WordRecord& first = units.first(s.study.levelSelect1 - 1);
    const std::string label = first.title0.empty() ? "Unit " + unitText(first.Unit) : first.title0;
    const bool twoLines = !first.title.empty();
    auto line = [&](const std::string& text, double at, double size) {
        auto t = e.newText(view(), text, 45, s.layout.topBgY0 + s.layout.topBgY * at,
                           Font::systemBold(), size);
        t->anchorX = 0;
        t->fill = Color::grey(1);
        return t;
    };
    line(label, twoLines ? 0.28 : 0.5, 14);
    if (twoLines) line(first.title, 0.72, 12)->alpha = 0.85;
}

void Words::addTitleButtons() {
    titleBarButton(
        app_, view(), "image/btnExam123.png", 300, 1, [this] { openQuiz(); }, "quizButton");
    titleBarButton(
        app_, view(), "image1/sequence.png", 260, 0.8, [this] { openSortPopup(); }, "sortButton");
}

void Words::renderRow(engine::Group& row, size_t index, double height) {
    auto& e = app_.engine;
    if (index >= words_.size()) return;
    const WordRecord& w = *words_[index];
    const double middle = height / 2;

    memoryBtn::showBtn(app_, w.A, row, 305, middle, memoryMap_);
    auto heart = saveBtn::showBtn(app_, w.A, row, 270, middle, saveMap_);
    if (w.save != 1) heart->alpha = 0;
    rowSeparator(app_, row, height);
    auto word = e.newText(row, w.A, 14, middle, Font::systemBold(), 15, 310);
    word->anchorX = 0;
    word->alpha = 0.85;
    word->fill = listInk(app_.state);

    // Above the markers, so that every touch on the row reaches the row.
    auto area = e.newRect(row, 160, middle, 320, height - 1);
    area->fill = Color{1, 1, 1, 0};
    std::weak_ptr<engine::DisplayObject> weakRow = row.shared_from_this();
    area->setTouchListener([weakRow](const TouchEvent& ev) {
        auto r = weakRow.lock();
        return r && r->touchListener() && r->touchListener()(ev);
    });
}

void Words::openQuiz() {
    for (size_t i = 0; i < words_.size(); ++i) words_[i]->Num = static_cast<int>(i) + 1;
    app_.state.study.quizWords = words_;
    app_.engine.scenes().gotoScene("quiz0");
}

void Words::openSortPopup() {
    if (auto open = sortPopup_.lock(); open && !open->removed()) return;
    auto& e = app_.engine;
    const AppState& s = app_.state;
    auto popup = e.newGroup(view());
    sortPopup_ = popup;

    // Takes every touch; one that ends outside the three buttons (on the
    // panel too) closes the popup.
    auto cover = e.newRect(*popup, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.5};
    std::weak_ptr<engine::Group> weakPopup = popup;
    cover->setTouchListener([weakPopup](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Ended)
            if (auto p = weakPopup.lock()) p->removeSelf();
        return true;
    });

    const double panelHeight = 180 * s.layout.a, radius = 10;
    const double top = kPopupY - panelHeight / 2, bandHeight = 36 * s.layout.a;
    e.newRoundedRect(*popup, 160, kPopupY, 220, panelHeight, radius)->fill = Color::grey(1);
    // The band follows the panel's rounded top corners: a rounded shape
    // whose lower corners the clip cuts away.
    auto band = e.newGroup(*popup);
    band->clip = engine::Bounds{50, top, 270, top + bandHeight};
    e.newRoundedRect(*band, 160, top + (bandHeight + radius) / 2, 220, bandHeight + radius, radius)
        ->fill = s.theme.color(0.18);
    auto title = e.newText(*popup, "排序方式", 160, top + bandHeight / 2, Font::systemBold(), 16);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(0.15);
    title->alpha = 0.85;

    for (int order = 1; order <= 3; ++order)
        addSortButton(*popup, order, kPopupY + 15 * s.layout.a + (order - 2) * 50 * s.layout.a);
}

void Words::addSortButton(engine::Group& popup, int order, double y) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    if (order == storedOrder(app_))
        e.newImage(popup, "image1/coverBtnS.png", 160, y, 157, 33 * s.layout.a)->tint =
            s.theme.color();
    engine::Button::make(e, popup,
                         {.x = 160,
                          .y = y,
                          .width = 155,
                          .height = 31 * s.layout.a,
                          .defaultFile = "image1/coverBtn.png",
                          .overFile = "image1/coverBtn1.png",
                          .label = kOrderLabels[order - 1],
                          .font = Font::systemBold(),
                          .fontSize = 16,
                          .labelDefault = s.theme.color(0.95),
                          .labelOver = s.theme.color(0.95),
                          .onRelease = [this, order](const TouchEvent&) { chooseOrder(order); }});
}

void Words::chooseOrder(int order) {
    AppState& s = app_.state;
    sortWords(s.study.showWords, order);
    app_.saveRecord("sequence", order);
    s.study.reloadMode = true;
    // The rebuild counts as leaving: the list keeps its scroll position.
    rebuild();
}

}  // namespace app
