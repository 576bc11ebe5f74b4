#include "study/cardVariant.h"

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "lib/showBtnWords.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "study/noteEditor.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;

namespace {

const double kTextSize = 14;
const size_t kExamples = 3;
const double kTurnLockMs = 100;

}  // namespace

CardVariant::CardVariant(App& app, CardLook look)
    : Screen(app, {.back = Back::to(app.state.study.wordList)}), look_(look) {}

void CardVariant::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double barBottom = s.layout.topBgY0 + s.layout.topBgY;
    // Rectangles are placed by their centre, so half the band's height is added to put its top
    // edge at the bar's bottom.
    e.newRect(view(), 160, barBottom + look_.bandHeight * s.layout.a / 2, 320,
              look_.bandHeight * s.layout.a)
        ->fill = s.theme.color();
    addTopBar(app_, "單字解釋", 160, view());
    if (look_.paging) {
        // Above the band and the title bar, below the page: a swipe over the
        // header turns pages too.
        swipe_ = std::make_shared<PageSwipe>();
        auto area = e.newRect(view(), 160, 240, 320, 480);
        area->fill = Color{0, 0, 0, 0.01};
        // The listener is kept by the area itself, so a shared pointer in it would make the area
        // own itself and never be freed.
        std::weak_ptr<engine::Rect> weakArea = area;
        area->setTouchListener([this, weakArea](const TouchEvent& ev) {
            if (ev.phase == TouchEvent::Phase::Began) {
                // The focus keeps the rest of this touch coming to the area; the last branch gives
                // it back when the touch ends or is cancelled.
                app_.engine.stage().setFocus(weakArea.lock(), ev.id);
                swipe_->began(app_.engine.now(), ev.x, ev.y);
            } else if (ev.phase == TouchEvent::Phase::Moved) {
                if (int step = swipe_->moved(app_.engine.now(), ev.x, ev.y)) turn(step);
            } else {
                app_.engine.stage().clearFocus(ev.id);
            }
            return true;
        });
    }
    // Added after the full-screen swipe area so that it lies over it and can be pressed.
    backBtn(
        app_, [this](const TouchEvent&) { goBack(); }, view());
    buildPage();
}

void CardVariant::buildPage() {
    // The old page goes first, or its texts would stay under the new ones. With an empty word list
    // the new group simply stays empty.
    if (page_) page_->removeSelf();
    page_ = app_.engine.newGroup(view());
    // Drops any touch still under way, so one that began on the old page cannot turn the new one.
    if (swipe_) *swipe_ = PageSwipe{};
    if (const WordRecord* word = shownRecord(app_.state)) {
        addHeader(*page_, *word);
        addContent(*page_, *word);
    }
}

void CardVariant::turn(int step) {
    // Swipes are ignored for 100 ms after a turn, so steps that follow at once do not skip over
    // words.
    if (locked_) return;
    AppState& s = app_.state;
    const int count = static_cast<int>(s.study.showWords.size());
    // The position stops at both ends of the list. On word 5 of 5 a step of 1 leaves it at 5, yet
    // the page is still rebuilt and the lock still set.
    if (step < 0 && s.study.levelSelect2 > 1) --s.study.levelSelect2;
    if (step > 0 && s.study.levelSelect2 < count) ++s.study.levelSelect2;
    buildPage();
    locked_ = true;
    // The callback writes to this screen, which is why the timer is tied to the screen's lifetime.
    app_.engine.after(lifetime(), kTurnLockMs, [this] { locked_ = false; });
}

void CardVariant::addHeader(engine::Group& g, const WordRecord& word) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a, barBottom = s.layout.topBgY0 + s.layout.topBgY;
    const double wordY = barBottom + 22 * a;
    auto text = e.newText(g, word.A, 20, wordY, Font::systemBold(), 22);
    text->anchorX = 0;
    text->fill = Color::grey(1);
    const std::string normal =
        look_.swappedMagnifier ? "image1/magnifier.png" : "image1/magnifier1.png";
    const std::string pressed =
        look_.swappedMagnifier ? "image1/magnifier1.png" : "image1/magnifier.png";
    std::string lookUp = word.A;
    pictureButton(app_, g,
                  {.file = normal,
                   .pressed = pressed,
                   .x = 290,
                   .y = wordY,
                   .width = 24,
                   .height = 21.5 * a,
                   .onRelease = [this, lookUp] { webDictionary(app_, lookUp, page_.get()); },
                   .name = "magnifier"});

    // The brackets show also when there is no phonetic between them.
    auto phonetics = phoneticsLine(app_, g, "[ " + word.B + " ]", 20, 15, *text,
                                   barBottom + look_.bandHeight * a);
    const double phoneticsY = phonetics->y;
    removeHeldGroup(memoryBtn::memoryGroup0(app_));
    removeHeldGroup(saveBtn::saveGroup0(app_));
    memoryBtn::memoryGroup0(app_) =
        memoryBtn::showBtn(app_, word.A, g, 305, phoneticsY, nullptr, kNarrow);
    saveBtn::saveGroup0(app_) = saveBtn::showBtn(app_, word.A, g, 260, phoneticsY);
    wordSpeaker(app_, g, lookUp, 20 + phonetics->width() + 15, phoneticsY + 1);
}

void CardVariant::addContent(engine::Group& g, const WordRecord& word) {
    const AppState& s = app_.state;
    const double a = s.layout.a;
    engine::ScrollViewOptions options{
        .left = 0,
        .top = s.layout.topBgY0 + s.layout.topBgY + look_.bandHeight * a,
        .width = 320,
        .height = 480,
        .hideBackground = true};
    // The scroll view lies over the swipe area, so touches on the content have to reach the swipe
    // state through scroll events. Without paging `swipe_` is null, and no listener may use it.
    if (look_.paging) {
        options.listener = [this](const engine::ScrollEvent& ev) {
            if (ev.phase == engine::ScrollEvent::Phase::Began)
                swipe_->began(app_.engine.now(), ev.x, ev.y);
            if (ev.phase == engine::ScrollEvent::Phase::Moved)
                if (int step = swipe_->moved(app_.engine.now(), ev.x, ev.y)) turn(step);
        };
    }
    auto view = engine::ScrollView::make(app_.engine, g, std::move(options));
    engine::Group& content = view->content();

    // The meaning comes from `CCC`, with `C` as the fallback when that is empty.
    auto meaning = cardText(app_, content, word.CCC.empty() ? word.C : word.CCC, 13.5,
                            look_.meaningTop * a, 15, 293);
    // From here `cursor` is the y at which the content so far ends. With the factor at 1, a top of
    // 28 and a meaning 18 high, the examples start from 28 + 18 + 10 = 56.
    double cursor = look_.meaningTop * a + meaning->height() + 10 * a;
    cursor = addExamples(*view, word, cursor);
    if (look_.partOfSpeechTag) {
        // The tag is centred 30 below the cursor and its text starts 16 below the tag's box, both
        // times the aspect factor; the note uses the same spacing.
        engine::Bounds tag = sectionTag(app_, content, "詞性", 15, cursor + 30 * a);
        auto text = cardText(app_, content, "noteText1", 12, tag.yMax + 16 * a, kTextSize, 296);
        cursor = tag.yMax + 16 * a + text->height();
    }
    addNote(content, word, cursor);
}

// Stacks the examples below `cursor` and returns the y where the last one ends, or `cursor`
// unchanged when all three are empty.
double CardVariant::addExamples(engine::ScrollView& view, const WordRecord& word, double cursor) {
    const double a = app_.state.layout.a;
    engine::Group& content = view.content();
    for (size_t n = 0; n < kExamples; ++n) {
        const std::string& sentence = word.s[n];
        // An empty sentence takes no room, and its translation and buttons are left out with it.
        if (sentence.empty()) continue;
        if (n == 0 && look_.exampleTag) {
            cursor += 20 * a;
            sectionTag(app_, content, "例句", 15, cursor);
        }
        // With the factor at 1 and a cursor of 56, the tag is centred on 76 and the first line on
        // 106; without the tag the line is at 86.
        const double firstLine = cursor + 30 * a;
        // The sentence is laid out first because the translation's top is worked out from the y
        // this call returns.
        cursor = showBtnWords2(app_, sentence, 15, firstLine, look_.sentenceWidth, content, view,
                               kTextSize) +
                 18 * a;
        auto translation =
            cardText(app_, content, word.ss[n], 13.5, cursor, kTextSize, look_.translationWrap);
        // Captures by reference because it is called only within this pass of the loop. The
        // release callback inside it outlives the pass and so copies the sentence.
        auto speaker = [&](double y) {
            pictureButton(app_, content,
                          {.file = "image1/voice1.png",
                           .pressed = "image1/voice2.png",
                           .x = 305,
                           .y = y,
                           .width = 24,
                           .height = 21.5 * a,
                           .onRelease = [this, sentence] { wordsSound1(app_, sentence); },
                           .name = "exampleSpeaker"})
                ->alpha = 0.5;
        };
        if (look_.exampleMagnifier) {
            pictureButton(
                app_, content,
                {.file = "image1/magnifier.png",
                 .pressed = "image1/magnifier1.png",
                 .x = 305,
                 .y = firstLine,
                 .width = 24,
                 .height = 21.5 * a,
                 .onRelease = [this, sentence,
                               group = &content] { webDictionary(app_, sentence, group); },
                 .name = "exampleMagnifier"})
                ->alpha = 0.8;
            speaker(firstLine + 30 * a);
        } else {
            // `cursor` is still the translation's top here, so half the height gives its middle: a
            // top of 150 and a height of 20 put the speaker at 160. The cursor may move on only
            // after this.
            speaker(cursor + translation->height() / 2);
        }
        cursor += translation->height() + look_.belowTranslation * a;
    }
    return cursor;
}

double CardVariant::addNote(engine::Group& content, const WordRecord& word, double cursor) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;
    // The note is read once while the page is built, and the editor is opened with this same text.
    // A word without a note still gets its button, and the editor then starts empty.
    const std::string note = noteOf(app_, word.A);
    if (look_.framedNote) {
        const double y = cursor + 30 * a;
        auto button =
            engine::Button::make(e, content,
                                 {.x = 35,
                                  .y = y,
                                  .width = 50,
                                  .height = 20 * a,
                                  .shape = engine::ButtonOptions::Shape::Rect,
                                  .fillDefault = Color{1, 1, 1, 0},
                                  .fillOver = s.theme.color(0.2),
                                  .strokeDefault = s.theme.color(0.5),
                                  .strokeOver = s.theme.color(0.5),
                                  .strokeWidth = 1,
                                  .label = "備註\u3000 ",
                                  .font = Font::system(),
                                  .fontSize = 12,
                                  .labelDefault = cardInk(s),
                                  .labelOver = cardInk(s),
                                  .onRelease = [this, w = word.A, note](const TouchEvent&) {
                                      NoteEditor::open(app_, w, note, false);
                                  }});
        button->name = "noteButton";
        // Made after the button so that it is drawn over it. The wide space at the end of the
        // label pushes the label's characters to the left and leaves room for this icon.
        e.newImage(content, "image1/Compose.png", 35 + 15, y, 13, 13 * a);
        // The frame ends 10 below y and the note starts 24 below it, which leaves a gap of 14, all
        // times the aspect factor.
        cursor = y + 14 * a;
        auto text = cardText(app_, content, note, 12, cursor + 10 * a, kTextSize, 296);
        text->fill = Color::grey(0.1);
        return cursor + 10 * a + text->height();
    }
    engine::Bounds tag = noteTag(app_, content, cursor + 30 * a, [this, w = word.A, note] {
        NoteEditor::open(app_, w, note, false);
    });
    auto text = cardText(app_, content, note, 12, tag.yMax + 16 * a, kTextSize, 296);
    return tag.yMax + 16 * a + text->height();
}

}  // namespace app
