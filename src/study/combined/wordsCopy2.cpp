/*
 * Builds the combined word list screen and answers its touches. build() reads the settings and
 * picks the words, then makes the autoplay, the table and the title bar; the table calls renderRow
 * for a row, which draws both faces and notes their handles in that row's entry in rows_. Later
 * actions such as a tap, a mode change, a bookmark or an autoplay flip work through these entries
 * and pass over rows whose content has been removed. Indexes into words_ and rows_ start at 0,
 * while the autoplay counts rows from 1. The shared flag isHeartPress makes the rows ignore a
 * touch that belongs to something lying on them.
 */
#include "study/combined/wordsCopy2.h"

#include <algorithm>
#include <cmath>

#include "lib/btn.h"
#include "lib/label.h"
#include "lib/libWebView.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "study/combined/combinedList.h"
#include "study/combined/settingRecords.h"
#include "study/combined/wordPool.h"
#include "study/studyList.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;
using Face = engine::FlipFaces::Face;

namespace {

// Milliseconds handed to armTouchGuard once a heart, a look-up button or the note popup has used a
// touch, so that the row beneath does not act on it too.
const double kGuardMs = 30;
// The title bar's button centres lie 35 apart, which is also each button's width (kButtonStep), so
// neighbouring touch areas meet without overlapping: 160 ends at 177.5, where 195 begins.
const double kCustomX = 160, kModeX = 195, kPlayX = 230, kSettingsX = 265, kQuizX = 300;
const double kHeartX = 293, kButtonStep = 35;

// A missing record gives 0, and so does a value that is not finite or is 1e9 or more in size,
// because casting a double that does not fit an int is undefined. A fraction is cut off: 2.7 gives
// 2.
int unitRecord(const App& app, const std::string& key) {
    double v = app.records.number(key).value_or(0);
    return std::isfinite(v) && std::abs(v) < 1e9 ? static_cast<int>(v) : 0;
}

// Makes a text smaller by a point while `tooBig` holds, at most `steps` times.
template <typename TooBig>
void shrink(engine::Text& text, int steps, TooBig tooBig) {
    // The test runs before each step, so a text that already fits keeps its size. After the last
    // step the text may still be too big: with 10 steps, 18.5 goes no lower than 8.5.
    for (int i = 0; i < steps && tooBig(text); ++i) text.setFontSize(text.size() - 1);
}

// A button that hands a touch moving up or down to the list beneath it, as
// the rows themselves do.
engine::ButtonOptions rowButton(const std::shared_ptr<engine::TableView>& list) {
    // The caller fills in place, size and pictures. Whoever needs an onEvent of its own must wrap
    // this one, as the heart does, or a drag that begins on the button no longer scrolls the list.
    engine::ButtonOptions o;
    o.onEvent = engine::handOverTo(list);
    return o;
}

}  // namespace

WordsCopy2::WordsCopy2(App& app) : WordsCopy2(app, CombinedLook{}) {}

WordsCopy2::WordsCopy2(App& app, CombinedLook look)
    : Screen(app, {.back = Back::to("level"), .alsoRemove = {"page07", "gameover"}}),
      look_(std::move(look)) {
    // The flag lives in the app's state and outlasts a screen; left set from before, it would make
    // rowTouched ignore the rows.
    app.state.shell.isHeartPress = false;
}

// The order counts: bookmarks and familiarity come before the words chosen with them, the words
// before the title's count and the table's rows, and the autoplay before the play button and row
// touches that call it.
void WordsCopy2::build() {
    AppState& s = app_.state;
    s.study.wordList = name();
    book_ = s.shell.levelSelect;
    review_ = s.study.reviewMode;
    const std::string& mode = s.study.page05Mode;
    displayMode_ = choiceRecord(app_, "page07_mode1", 1, 3, 1);
    const int order = choiceRecord(app_, "page07_mode2", 1, 3, 1);
    magnifier_ = buttonShown(app_, "page07_mode3");
    heart_ = buttonShown(app_, "page07_mode4");
    imageSearch_ = buttonShown(app_, "page07_mode5");
    familiarityDot_ = buttonShown(app_, "page07_mode10");

    ListRequest request{.mode = mode, .unit = s.study.select1, .order = order};
    if (mode == "custom") {
        // A custom unit that cannot be loaded becomes an empty list, which also replaces whatever
        // an earlier visit left in the shared state.
        s.study.customWordsArray = loadCustomUnit(app_, book_).value_or(std::vector<int>{});
        request.custom = s.study.customWordsArray;
    }
    // The results screen hands the missed words over in showWords; each is a
    // record this list gave the quiz, carrying its word number.
    if (review_) {
        // The review list is made present even when no words follow, which keeps an empty review
        // distinct from no review. showWords has to be read here, before it is overwritten with
        // this screen's own words.
        request.review.emplace();
        for (const WordPtr& w : s.study.showWords) request.review->push_back(w->Num);
    }
    // The hearts read and change this copy of the bookmark list; nothing
    // writes the file while the list is made, so the list reads it too.
    bookmarks_ = BookmarkList::load(app_, book_);
    familiarity_ = FamiliarityMap::load(app_, book_);
    words_ = combinedWords(bookWords(app_, book_), request, *bookmarks_, *familiarity_);
    s.study.showWords = words_;

    const std::string bookText = std::to_string(book_);
    const std::string title =
        combinedTitle({.mode = mode,
                       .unit = s.study.select1,
                       .count = words_.size(),
                       .review = review_,
                       .firstUnit = unitRecord(app_, "customUnit1_" + bookText),
                       .lastUnit = unitRecord(app_, "customUnit2_" + bookText),
                       .savedPrefix = look_.savedTitle});

    studyBackground(app_, view());
    ReadAloudList& readList = *this;
    readAloud_ = std::make_unique<ReadAloud>(app_, lifetime(), readList, look_.readAloud);
    const double a = s.layout.a, top = s.layout.topBgY0 + s.layout.topBgY;
    // renderRow works out the same height for itself; change both together, or the faces no longer
    // sit in the middle of their rows.
    const double rowHeight = 66 * a * s.layout.ipadScale;
    list_ = engine::TableView::make(
        app_.engine, view(),
        {.left = 0,
         .top = top,
         .width = 320,
         .height = std::max(0.0, 480 - s.layout.bottomHeight - top),
         .hideBackground = true,
         .onRowRender = [this](const engine::RowEvent& e) { renderRow(*e.row, e.index); },
         .onRowTouch =
             [this](const engine::RowTouchEvent& e) {
                 using Phase = engine::RowTouchEvent::Phase;
                 if (e.phase == Phase::Release || e.phase == Phase::Tap) rowTouched(e.index);
             }});
    // Rows go in without content, which renderRow supplies. Both row colours have alpha 0, so the
    // study background shows through.
    for (size_t i = 0; i < words_.size(); ++i)
        list_->insertRow({.rowHeight = rowHeight,
                          .rowColor = {Color{1, 1, 1, 0}, Color{1, 1, 1, 0}},
                          .lineColor = std::nullopt});
    addTitleBar(title);
    if (words_.empty()) addEmptyHints();
    backBtn(
        app_,
        [this](const TouchEvent&) {
            // review_ is the value taken in build(), since leaving() clears the shared flag. A
            // review goes back to the results it came from.
            app_.engine.scenes().gotoScene(review_ ? "gameover" : "level");
        },
        view());
}

// The autoplay ends first, while the list it drives still stands; the null checks cover a screen
// left before build() made these parts. The scroll position is saved in the normal mode only, per
// book and unit: book 3, unit 5 goes to "page05Y_3_5".
void WordsCopy2::leaving() {
    AppState& s = app_.state;
    if (readAloud_) readAloud_->end();
    s.study.reviewMode = false;
    if (s.study.page05Mode == "normal" && list_ && !list_->removed())
        app_.saveRecord("page05Y_" + std::to_string(book_) + "_" + std::to_string(s.study.select1),
                        list_->contentOffsetY());
}

void WordsCopy2::addTitleBar(const std::string& title) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "", 160, view());
    auto text =
        e.newText(view(), title, 42, l.topBgY0 + l.topBgY / 2, Font{"Helvetica-Bold"}, 14, 142);
    text->anchorX = 0;
    text->fill = Color::grey(1);
    // The title wraps at 142 wide, so a long one grows in height rather than width. It loses half
    // a point at a time until it fits the bar, at most 20 times, which takes 14 down to 4.
    for (int i = 0; i < 20 && text->height() > l.topBgY; ++i) text->setFontSize(text->size() - 0.5);

    if (app_.state.study.page05Mode == "custom")
        addTitleButton(
            "images/customIcon.png", kCustomX, [this] { app_.engine.scenes().gotoScene("custom"); },
            "customButton");
    addTitleButton(
        "images/turn1.png", kModeX, [this] { nextDisplayMode(); }, "displayModeButton");
    // The picture is kept so that showPlaying can swap it when the autoplay starts or stops, also
    // when it stops without this button.
    playIcon_ = addTitleButton(
        "image/play.png", kPlayX, [this] { readAloud_->toggle(); }, "playButton");
    // A review offers "bookmark all" in the place of the settings button, and its quiz icon is
    // only a half-faded picture with no button over it.
    if (review_) {
        addTitleButton(
            "images/bt_add_heart_off2.png", kSettingsX, [this] { askBookmarkAll(); },
            "bookmarkAllButton");
        const double y = l.topBgY0 + l.topBgY / 2;
        e.newImage(view(), "image/btnExam123.png", kQuizX, y, 24, 24 * l.a)->alpha = 0.5;
    } else {
        addTitleButton(
            "image/btnSetting.png", kSettingsX,
            [this] { app_.engine.scenes().gotoScene("page07"); }, "settingsButton");
        addTitleButton(
            "image/btnExam123.png", kQuizX, [this] { openQuiz(); }, "quizButton");
    }
}

// Icon and touch area are separate objects: the picture is 24 wide, the button over it 35 wide and
// as tall as the bar. The picture is returned, not the button, so a caller can change the icon
// while the button stays as it is.
std::shared_ptr<engine::Image> WordsCopy2::addTitleButton(const std::string& icon, double x,
                                                          std::function<void()> onRelease,
                                                          const std::string& name) {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    const double y = l.topBgY0 + l.topBgY / 2;
    auto image = e.newImage(view(), icon, x, y, 24, 24 * l.a);
    image->name = icon;
    auto button = engine::Button::make(
        e, view(),
        {.x = x,
         .y = y,
         .width = kButtonStep,
         .height = l.topBgY,
         .defaultFile = "image/no.png",
         .overFile = "image/no1.png",
         .onRelease = [onRelease = std::move(onRelease)](const TouchEvent&) { onRelease(); }});
    button->name = name;
    return image;
}

void WordsCopy2::addEmptyHints() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double barY = s.layout.topBgY0 + s.layout.topBgY / 2;
    const double below = s.layout.topBgY0 + s.layout.topBgY;
    const bool custom = s.study.page05Mode == "custom";
    if (look_.emptyCover) {
        // Takes no touch: the title bar's buttons under it keep working.
        e.newRect(view(), 160, 240, 320, 480)->fill = Color{0, 0, 0, 0.3};
        // Drawn after the cover, so the icon the arrow points at is not dimmed with the rest.
        e.newImage(view(), "images/customIcon.png", kCustomX, barY, 24, 24 * s.layout.a);
    } else if (!custom) {
        // Without the cover the hints appear in the custom mode alone, where the title bar has the
        // button they point at.
        return;
    }
    const Color ink = look_.emptyCover ? Color::grey(1) : listInk(s);
    auto arrow = e.newImage(view(), "images/upArrow1.png", kCustomX, below + 28 * s.layout.a, 24,
                            30 * s.layout.a);
    // The white arrow reads on the dark cover; without the cover it lies on
    // the list's background and takes the hints' ink.
    if (!look_.emptyCover) arrow->tint = ink;
    const Font font = look_.boldHints ? Font::systemBold() : Font::system();
    auto first = e.newText(view(), "不想從A開始背嗎", kCustomX, below + 60 * s.layout.a, font,
                           look_.hintSize);
    auto second = e.newText(view(), "請點選此可從範圍內隨機挑選單字", kCustomX,
                            below + 80 * s.layout.a, font, look_.secondHintSize);
    for (const auto& t : {first, second}) {
        t->align = engine::Text::Align::Center;
        t->fill = ink;
    }
}

// Runs again for the same index when a row is redrawn. The entry is therefore reset first, so that
// no handle to the old texts, heart or faces remains.
void WordsCopy2::renderRow(engine::Group& rowGroup, size_t index) {
    if (index >= words_.size()) return;
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const WordRecord& w = *words_[index];
    const double height = 66 * s.layout.a * s.layout.ipadScale;

    Row& row = rows_[index];
    row = Row{};
    row.index = index;
    // Kept so that askBookmarkAll can draw the row again into the same table group.
    row.table = std::static_pointer_cast<engine::Group>(rowGroup.shared_from_this());
    // All that the row shows lies in a group of its own, so it can be removed in one go while the
    // table's row group stays.
    row.content = e.newGroup(rowGroup);
    if (familiarityDot_) {
        if (auto level = familiarity_->level(w.Num)) {
            // One colour for each familiarity level, counted from 1: level 1 is red, 2 yellow, 3
            // green.
            static const Color kDots[] = {
                {1, 0.35, 0.35, 0.425}, {0.83, 0.83, 0, 0.51}, {0, 0.8, 0, 0.34}};
            auto dot = e.newCircle(*row.content, 311, 7 * s.layout.a, 4.25);
            dot->yScale = s.layout.a;
            dot->fill = kDots[*level - 1];
        }
    }
    auto front = addFrontFace(row, w, height);
    auto back = addBackFace(row, w, height);
    row.faces = engine::FlipFaces(e, front, back);
    // Comes last, as it needs the faces and the handles that addFrontFace has stored in the entry.
    applyLook(row);
}

// Word and meaning are laid at the same spot, and applyLook shows one of them. The group's origin
// is the middle of the row, so y = 0 is centred and -height / 2 + 9 is 9 below the top edge.
engine::GroupPtr WordsCopy2::addFrontFace(Row& row, const WordRecord& w, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double scale = s.layout.ipadScale;
    auto front = e.newGroup(*row.content);
    front->y = height / 2;
    const Color ink = listInk(s);

    auto number = e.newText(*front, std::to_string(row.index + 1) + ".", 5, -height / 2 + 9,
                            Font::system(), 11);
    number->anchorX = 0;
    number->fill = ink;
    number->alpha = 0.57;

    auto word = e.newText(*front, cleanWord(w.A), 16, 0, Font::system(), 18.5 * scale);
    word->anchorX = 0;
    word->fill = ink;
    shrink(*word, 10, [](const engine::Text& t) { return t.width() > 200; });
    row.word = word;

    // Each hidden button gives the meaning 40 more width: 180 with all three shown, 260 with two
    // hidden, 300 with none shown.
    const int hidden = !magnifier_ + !imageSearch_ + !heart_;
    auto meaning = e.newText(*front, w.C, 16, 0, Font::system(), 14.2 * scale, 180 + 40 * hidden);
    meaning->anchorX = 0;
    meaning->fill = ink;
    shrink(*meaning, 10, [height](const engine::Text& t) { return t.height() > 0.7 * height; });
    row.meaning = meaning;
    // A meaning with "*" is drawn by label2 as separate pieces instead. The plain text is still
    // made first, because its shrunk size sets theirs; then it is removed and the group takes its
    // place in row.meaning, so that applyLook shows or hides the pieces together.
    if (w.C.find('*') != std::string::npos) {
        auto chars = e.newGroup(*front);
        for (auto& c : label2(app_, w.C, meaning->size(), 0, 200, true)) {
            c->fill = Color{ink.r, ink.g, ink.b, 1};
            chars->insert(c);
        }
        meaning->removeSelf();
        row.meaning = chars;
    }
    addRowButtons(row, *front, w);
    return front;
}

// Buttons are placed from the right, and x moves on only past a button that is made, so a hidden
// one leaves no gap. With all three they lie at 293, 258 and 223; without the heart the image
// search moves to 293.
void WordsCopy2::addRowButtons(Row& row, engine::Group& front, const WordRecord& w) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    const std::string word = cleanWord(w.A);
    double x = kHeartX;
    if (heart_) {
        // This grey heart stays as it is; colourHeart fades the coloured one above it in and out.
        if (look_.heartOnGrey) {
            auto grey = e.newImage(front, "images/bt_add_heart_off.png", x, 0, 30, 25.2 * a);
            grey->tint = Color::grey(0.75);
            grey->alpha = 0.66;
        }
        engine::ButtonOptions o = rowButton(list_);
        o.x = x;
        o.width = 30;
        o.height = 25.2 * a;
        o.defaultFile = o.overFile = "images/bt_add_heart_off.png";
        // Wraps the hand-over set by rowButton, which is captured before onEvent is replaced. The
        // guard goes up as the press begins, so the row does not turn under the heart; a cancelled
        // touch lowers it at once, and an ended one leaves that to the timed guard.
        o.onEvent = [this, handOver = o.onEvent](const TouchEvent& ev) {
            bool& guard = app_.state.shell.isHeartPress;
            if (ev.phase == TouchEvent::Phase::Began) guard = true;
            if (ev.phase == TouchEvent::Phase::Cancelled) guard = false;
            if (ev.phase == TouchEvent::Phase::Ended) armTouchGuard(app_, kGuardMs);
            return handOver(ev);
        };
        const int number = w.Num;
        o.onRelease = [this, number](const TouchEvent&) { toggleBookmark(number); };
        auto heart = engine::Button::make(e, front, std::move(o));
        heart->name = "heartButton";
        row.heart = heart;
        x -= kButtonStep;
    }
    // Shares x with the code around it, so each call moves the next button along. The release
    // handler outlives this method and so holds its own copies of the word and of the opener.
    auto lookUp = [&](const std::string& icon, const std::string& name, auto open) {
        engine::ButtonOptions o = rowButton(list_);
        o.x = x;
        o.width = 24;
        o.height = 24 * a;
        o.defaultFile = o.overFile = icon;
        o.onRelease = [this, word, open](const TouchEvent&) {
            open(word);
            armTouchGuard(app_, kGuardMs);
        };
        auto button = engine::Button::make(e, front, std::move(o));
        button->name = name;
        x -= kButtonStep;
    };
    if (imageSearch_)
        lookUp("images/imageIcon.png", "imageSearchButton",
               [this](const std::string& wd) { webGoogleImage(app_, wd, &view()); });
    if (magnifier_)
        lookUp("images/magnifier.png", "magnifierButton",
               [this](const std::string& wd) { webDictionary(app_, wd, &view()); });
}

engine::GroupPtr WordsCopy2::addBackFace(const Row& row, const WordRecord& w, double height) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double scale = s.layout.ipadScale, a = s.layout.a;
    auto back = e.newGroup(*row.content);
    back->y = height / 2;
    const Color ink = listInk(s);

    const double wordY = -0.22 * height;
    auto word = e.newText(*back, cleanWord(w.A), 16, wordY, Font::system(), 17 * scale);
    word->anchorX = 0;
    word->fill = ink;
    // Starts 8 after the measured end of the word, so the word must be made first: a word 60 wide
    // puts the phonetic at 84.
    if (given(w.B)) {
        auto phonetic = e.newText(*back, "[" + w.B + "]", 16 + word->width() + 8, wordY,
                                  Font{"Times"}, 15.2 * scale);
        phonetic->anchorX = 0;
        phonetic->fill = Color{0, 0.4, 0.3, 1};
    }
    auto meaning = e.newText(*back, w.C, 16, 0.18 * height, Font::system(), 14.25 * scale, 275);
    meaning->anchorX = 0;
    meaning->fill = ink;
    shrink(*meaning, 10, [height](const engine::Text& t) { return t.height() > 0.6 * height; });
    if (w.C.find('*') != std::string::npos) {
        for (auto& c : label2(app_, w.C, meaning->size(), 0.18 * height, 275, true)) {
            c->fill = Color{ink.r, ink.g, ink.b, 1};
            back->insert(c);
        }
        meaning->removeSelf();
    }
    if (given(w.M)) {
        // The arrow's handler outlives this call, so it holds the record pointer and not the
        // reference w.
        WordPtr record = words_[row.index];
        pictureButton(app_, *back,
                      {.file = "images/arrowMore.png",
                       .pressed = "images/arrowMore1.png",
                       .x = 300,
                       .y = 0,
                       .width = 24,
                       .height = 24 * a,
                       .onRelease = [this, record] { openNote(*record); },
                       .name = "noteArrow"});
    }
    return back;
}

// Mode 1 shows the word on the front, mode 2 the meaning, mode 3 the back. In mode 3 the hidden
// front carries the meaning, which appears when the autoplay turns the rows to the front.
void WordsCopy2::applyLook(Row& row) {
    row.faces.show(displayMode_ == 3 ? Face::Back : Face::Front);
    if (auto word = row.word.lock()) word->isVisible = displayMode_ == 1;
    if (auto meaning = row.meaning.lock()) meaning->isVisible = displayMode_ != 1;
    colourHeart(row);
}

void WordsCopy2::colourHeart(const Row& row) {
    auto heart = row.heart.lock();
    if (!heart || heart->removed()) return;
    const bool on = bookmarks_->contains(words_[row.index]->Num);
    const ThemeState& t = app_.state.theme;
    Color tint = Color::grey(0.8);
    if (look_.heartOnGrey) {
        tint = t.color();
        heart->alpha = on ? 1 : 0.01;
    } else if (on) {
        tint = {std::min(1.0, t.rgb1 * 1.2), std::min(1.0, t.rgb2 * 1.2),
                std::min(1.0, t.rgb3 * 1.2), 1};
    }
    for (const auto& picture : heart->children())
        if (auto image = std::dynamic_pointer_cast<engine::Image>(picture)) image->tint = tint;
}

// rows_ keeps entries whose content has since been removed, and these are left out. The pointers
// lead into rows_ itself, so no entry may be erased while a caller uses them.
std::vector<WordsCopy2::Row*> WordsCopy2::builtRows() {
    std::vector<Row*> out;
    for (auto& [index, row] : rows_)
        if (row.content && !row.content->removed()) out.push_back(&row);
    return out;
}

void WordsCopy2::rowTouched(size_t index) {
    bool& guard = app_.state.shell.isHeartPress;
    if (touchLock_ || guard || index >= words_.size()) return;
    // Set even when the row does not turn, so a running autoplay carries on from the row last
    // touched.
    readAloud_->setCurrentRow(index + 1);
    auto it = rows_.find(index);
    if (it != rows_.end() && it->second.content && !it->second.content->removed()) {
        engine::FlipFaces& faces = it->second.faces;
        // A row in the middle of a turn is at full height on neither face and is left to finish.
        // In mode 3 a front left by the autoplay may turn to the back, but a back stays.
        if (faces.atFullHeight(Face::Front)) {
            faces.flipTo(Face::Back);
        } else if (faces.atFullHeight(Face::Back) && displayMode_ != 3) {
            faces.flipTo(Face::Front);
        }
    }
    // The tap and the release of one touch act once.
    touchLock_ = true;
    // The zero delay lifts the lock only after the event in hand has been dealt with. Tied to the
    // screen's lifetime, the timer cannot touch a screen that is gone.
    app_.engine.after(lifetime(), 0, [this] { touchLock_ = false; });
    wordsSound1(app_, cleanWord(words_[index]->A));
}

void WordsCopy2::nextDisplayMode() {
    // Goes 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. Applying the look to the built rows also
    // undoes single flips; rows built later take the new mode in renderRow.
    displayMode_ = displayMode_ % 3 + 1;
    for (Row* row : builtRows()) applyLook(*row);
    app_.saveRecord("page07_mode1", displayMode_);
}

void WordsCopy2::toggleBookmark(int number) {
    if (bookmarks_->contains(number)) {
        bookmarks_->remove(number);
    } else {
        bookmarks_->add(number);
    }
    // Every row of the word shows what the saves achieved.
    for (Row* row : builtRows())
        if (words_[row->index]->Num == number) colourHeart(*row);
}

// Does nothing where the platform has no alerts. The answer comes later, so the handler is guarded
// by the screen's lifetime. Marking skips words already marked and stops at the first one that
// add() refuses; marks made before it stay.
void WordsCopy2::askBookmarkAll() {
    if (!app_.platform.alerts) return;
    app_.platform.alerts->show(
        {"提示", "確定將此頁面的所有單字加入書籤嗎 ?", {"NO", "YES"}},
        engine::guarded(lifetime(), [this](int chosen) {
            if (chosen != 1) return;
            for (const WordPtr& w : words_)
                if (!bookmarks_->contains(w->Num) && !bookmarks_->add(w->Num)) break;
            // The rows are drawn again: the hearts show the new marks, and
            // every row starts from the display mode's look.
            for (Row* row : builtRows()) {
                // Table and index are taken out first, because renderRow resets this very entry.
                auto table = row->table.lock();
                const size_t index = row->index;
                // Without this the new content would lie over the old in the same table group.
                row->content->removeSelf();
                if (table) renderRow(*table, index);
            }
        }));
}

// The dark cover fills the screen and takes every touch that reaches it, so nothing beneath reacts
// until a touch ends on it and removes the popup.
void WordsCopy2::openNote(const WordRecord& w) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, scale = s.layout.ipadScale;
    armTouchGuard(app_, kGuardMs);
    auto popup = e.newGroup(view());
    popup->name = "notePopup";
    auto cover = e.newRect(*popup, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.4};
    // The listener belongs to the cover, which belongs to the popup; a strong pointer here would
    // make a cycle that keeps the popup alive.
    std::weak_ptr<engine::Group> weak = popup;
    cover->setTouchListener([this, weak](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Ended) {
            if (auto p = weak.lock()) p->removeSelf();
            armTouchGuard(app_, kGuardMs);
        }
        return true;
    });

    std::string note;
    // Widens each space to three.
    for (char c : w.M) note += c == ' ' ? std::string("   ") : std::string(1, c);
    // The opposite of the background's grey: 1 gives black ink, 0.1 gives 0.9.
    const Color ink = Color::grey(std::abs(1 - s.theme.mainBgColor));
    // The height of 10 is provisional: the box is made before the texts so as to lie behind them,
    // and gets its real size once they are measured.
    auto box = e.newRoundedRect(*popup, 160, 240, 260, 10, 12);
    box->fill = Color::grey(s.theme.mainBgColor);
    box->stroke = s.theme.color();
    box->strokeWidth = 2;
    auto word = e.newText(*popup, cleanWord(w.A), 160, 0, Font::system(), 17 * scale);
    word->align = engine::Text::Align::Center;
    word->fill = ink;
    auto text = e.newText(*popup, note, 160, 0, Font::system(), 14.25 * scale, 240);
    text->fill = ink;
    const double margin = 10 * a, gap = 8 * a;
    // With a = 1, a word 20 high and a note 60 high this is 10 + 20 + 8 + 60 + 10 = 108. The top
    // is then 186, the word is centred at 206 and the note at 254, which leaves 10 below it.
    const double height = margin + word->height() + gap + text->height() + margin;
    box->setSize(260, height);
    const double top = 240 - height / 2;
    word->y = top + margin + word->height() / 2;
    text->y = top + margin + word->height() + gap + text->height() / 2;
}

void WordsCopy2::openQuiz() {
    app_.state.study.quizWords = words_;
    app_.engine.scenes().gotoScene("quiz0");
}

// Takes a row counted from 1; row 0 or one past the end gives an empty text.
std::string WordsCopy2::rowWord(size_t row) const {
    return row >= 1 && row <= words_.size() ? cleanWord(words_[row - 1]->A) : "";
}

std::string WordsCopy2::rowMeaning(size_t row) const {
    return row >= 1 && row <= words_.size() ? words_[row - 1]->C : "";
}

void WordsCopy2::flipRowToBack(size_t row) {
    // For row 0 the subtraction wraps to the largest size_t; the row >= 1 test below turns that
    // case away before the iterator is used.
    auto it = rows_.find(row - 1);
    if (row >= 1 && it != rows_.end() && it->second.content && !it->second.content->removed())
        it->second.faces.flipTo(Face::Back);
}

// Leaves the display mode alone; the rows get its look back when applyLook next runs on them.
void WordsCopy2::turnRowsToFront() {
    for (Row* row : builtRows()) row->faces.show(Face::Front);
}

void WordsCopy2::scrollRowToTop(size_t row) {
    if (row >= 1 && list_) list_->scrollToIndex(row - 1, 400);
}

// Called by the autoplay, which holds the running state; the icon only mirrors it. The name
// follows the path, as addTitleButton sets it.
void WordsCopy2::showPlaying(bool playing) {
    if (auto icon = playIcon_.lock()) {
        icon->path = playing ? "image/stop.png" : "image/play.png";
        icon->name = icon->path;
    }
}

}  // namespace app
