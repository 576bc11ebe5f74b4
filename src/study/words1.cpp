/*
 * Draws one record at a time into a group of its own and replaces the whole group to show another.
 * The header comes first, then the scrolling content, whose helpers hand a running y from one to
 * the next, so their call order is the order on the page. Touches on the header and in the scroll
 * view feed one swipe tracker held in the Card; a recognised swipe changes levelSelect2 in the
 * shared state and builds again. Touch handlers hold the Card weakly, so one left from a replaced
 * card does nothing.
 */
#include "study/words1.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "lib/showBtnWords.h"
#include "lib/topBar.h"
#include "lib/webDictionary.h"
#include "lib/wordsSound.h"
#include "study/cardParts.h"
#include "study/noteEditor.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

const double kBandHeight = 80;
const double kExampleSize = 14 * 1.1;
const double kTurnLockMs = 100;

// The part of speech that data/parts_of_speech.json gives the word; the
// content sync may replace the file at any time, so it is read at each build.
std::string partOfSpeech(App& app, const std::string& word) {
    auto text = readFile(app.documentsPath("data/parts_of_speech.json"));
    if (!text) return "";
    // With false as its third argument parse returns a discarded value on bad text in place of
    // throwing. Bad text, a top level that is no object, an unknown word and a value that is no
    // string all end as "", and addPartOfSpeech then leaves its section out.
    json map = json::parse(*text, nullptr, false);
    if (!map.is_object()) return "";
    auto it = map.find(word);
    return it != map.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

Words1::Words1(App& app) : Screen(app, {.back = Back::keep()}) {
    // The card's own rebuild (after a note) follows its removal, when no
    // screen is current: it keeps the target it had.
    std::string from = app.engine.scenes().currentName();
    if (from == "dic") {
        app.state.shell.previousPage = "dic";
    } else if (!from.empty()) {
        app.state.shell.previousPage = app.state.study.wordList;
    }
}

// Runs for build and again for turn. card_ has to hold the fresh Card before the two helpers are
// called, because their closures take weak pointers from it; the new Card also starts with an
// unused swipe and no lock.
void Words1::buildCard() {
    if (card_) card_->group->removeSelf();
    card_ = std::make_shared<Card>();
    card_->group = app_.engine.newGroup(view());
    engine::Group& g = *card_->group;
    // Without a record (an empty list) the screen still opens, showing only
    // its bars and the way back.
    const WordRecord* word = shownRecord(app_.state);
    addHeader(g, word);
    if (word) addContent(g, *word);
}

void Words1::addHeader(engine::Group& g, const WordRecord* record) {
    auto& e = app_.engine;
    AppState& s = app_.state;
    const double a = s.layout.a, barBottom = s.layout.topBgY0 + s.layout.topBgY;

    // Shapes are placed by their centre, so half the height is added to put the band's top edge on
    // the bar's lower edge: with a = 1 and barBottom = 64 the centre is 104 and the band runs from
    // 64 to 144.
    e.newRect(g, 160, barBottom + kBandHeight * a / 2, 320, kBandHeight * a)->fill =
        s.theme.color();
    addTopBar(app_, "單字解釋", 160, g);

    // Above the bands, below the content and the buttons: a swipe over the
    // header turns pages too.
    auto swipeArea = e.newRect(g, 160, 240, 320, 480);
    swipeArea->fill = Color{0, 0, 0, 0.01};
    std::weak_ptr<Card> card = card_;
    std::weak_ptr<engine::Rect> weakArea = swipeArea;
    // The rectangle owns this listener, so the listener holds it weakly; a shared pointer back
    // would keep the rectangle alive for good.
    swipeArea->setTouchListener([this, card, weakArea](const TouchEvent& ev) {
        switch (ev.phase) {
            case TouchEvent::Phase::Began:
                app_.engine.stage().setFocus(weakArea.lock(), ev.id);
                touchBegan(card, ev.x, ev.y);
                break;
            case TouchEvent::Phase::Moved:
                touchMoved(card, ev.x, ev.y);
                break;
            case TouchEvent::Phase::Ended:
            case TouchEvent::Phase::Cancelled:
                app_.engine.stage().clearFocus(ev.id);
                break;
        }
        return true;
    });

    backBtn(
        app_,
        [this](const TouchEvent&) {
            app_.engine.scenes().gotoScene(
                app_.state.shell.previousPage.value_or(app_.state.study.wordList));
        },
        g);
    if (!record) return;
    const WordRecord& word = *record;
    if (s.shell.previousPage != "dic") {
        auto counter = e.newText(
            g,
            std::to_string(s.study.levelSelect2) + "/" + std::to_string(s.study.showWords.size()),
            306, s.layout.topBgY0 + s.layout.topBgY / 2, Font::system(), 14);
        counter->anchorX = 1;
        counter->fill = Color::grey(1);
    }

    const double wordY = barBottom + 22 * a;
    auto text = e.newText(g, word.A, 18, wordY, Font::systemBold(), 22 * std::sqrt(1.1));
    text->anchorX = 0;
    text->fill = Color::grey(1);
    // The button closures outlive this call, so they take a copy of the word and do not depend on
    // the record.
    std::string lookUp = word.A;
    pictureButton(app_, g,
                  {.file = "image1/magnifier1.png",
                   .pressed = "image1/magnifier.png",
                   .x = 295,
                   .y = wordY,
                   .width = 24,
                   .height = 21.5 * a,
                   .onRelease =
                       [this, lookUp, weakGroup = std::weak_ptr(card_->group)] {
                           webDictionary(app_, lookUp, weakGroup.lock().get());
                       },
                   .name = "magnifier"});

    // The y of the line for a word without phonetics. Both markers and the speaker stand on it, so
    // phonetics, when present, replace it with their own y and push the speaker 15 past their end:
    // a width of 60 puts it at 18 + 60 + 15 = 93.
    double phoneticsY = wordY + text->height() / 2 + 20 * a;
    double speakerX = 25;
    if (!word.B.empty()) {
        auto phonetics = phoneticsLine(app_, g, "[ " + word.B + " ]", 18, 15 * std::sqrt(1.1),
                                       *text, barBottom + kBandHeight * a);
        phoneticsY = phonetics->y;
        speakerX = 18 + phonetics->width() + 15;
    }
    // These two handles live outside the Card and may still hold the markers of the card before.
    // They are removed first, since overwriting the handles would lose the way to the old groups.
    removeHeldGroup(memoryBtn::memoryGroup0(app_));
    removeHeldGroup(saveBtn::saveGroup0(app_));
    memoryBtn::memoryGroup0(app_) = memoryBtn::showBtn(app_, word.A, g, 295, phoneticsY);
    saveBtn::saveGroup0(app_) = saveBtn::showBtn(app_, word.A, g, 255, phoneticsY);
    wordSpeaker(app_, g, lookUp, speakerX, phoneticsY + 1);
}

void Words1::addContent(engine::Group& g, const WordRecord& word) {
    const double a = app_.state.layout.a;
    std::weak_ptr<Card> card = card_;
    // The view starts below the band yet is a full 480 high, so its lower part lies off the
    // screen. With a top of 144 that is the last 144 units, which the 180 high spacer at the end
    // makes up for.
    auto view = engine::ScrollView::make(
        app_.engine, g,
        {.left = 0,
         .top = app_.state.layout.topBgY0 + app_.state.layout.topBgY + kBandHeight * a,
         .width = 320,
         .height = 480,
         .hideBackground = true,
         .listener = [this, card](const engine::ScrollEvent& ev) {
             if (ev.phase == engine::ScrollEvent::Phase::Began) touchBegan(card, ev.x, ev.y);
             if (ev.phase == engine::ScrollEvent::Phase::Moved) touchMoved(card, ev.x, ev.y);
         }});
    engine::Group& content = view->content();

    auto meaning =
        cardText(app_, content, word.CCC.empty() ? word.C : word.CCC, 13.5, 28 * a, 15 * 1.1, 293);
    double cursor = 28 * a + meaning->height() + 10 * a;
    cursor = addExamples(*view, word, cursor);
    cursor = addPartOfSpeech(content, word, cursor);
    cursor = addNote(content, word, cursor);
    // Lets the end of the note scroll up into view.
    app_.engine.newRect(content, 160, cursor + 90, 1, 180)->isVisible = false;
}

double Words1::addExamples(engine::ScrollView& view, const WordRecord& word, double cursor) {
    const double a = app_.state.layout.a;
    engine::Group& content = view.content();
    // Stays true until the first sentence that is not empty, which need not be index 0, so the tag
    // stands over whichever example is shown first.
    bool first = true;
    for (size_t n = 0; n < word.s.size(); ++n) {
        const std::string& sentence = word.s[n];
        if (sentence.empty()) continue;
        if (first) {
            cursor += 20 * a;
            sectionTag(app_, content, "例句", 15, cursor);
            first = false;
        }
        cursor =
            showBtnWords2(app_, sentence, 15, cursor + 30 * a, 295, content, view, kExampleSize) +
            18 * a;
        // ss is read at the sentence's own index, so skipped blanks do not shift a translation to
        // another sentence. The speaker is centred on the translation before the cursor moves past
        // it.
        auto translation = cardText(app_, content, word.ss[n], 13.5, cursor, kExampleSize, 285);
        pictureButton(app_, content,
                      {.file = "image1/voice1.png",
                       .pressed = "image1/voice2.png",
                       .x = 305,
                       .y = cursor + translation->height() / 2,
                       .width = 24,
                       .height = 21.5 * a,
                       .onRelease = [this, sentence] { wordsSound1(app_, sentence); },
                       .name = "exampleSpeaker"})
            ->alpha = 0.8;
        cursor += translation->height();
    }
    return cursor;
}

double Words1::addPartOfSpeech(engine::Group& content, const WordRecord& word, double cursor) {
    std::string part = partOfSpeech(app_, word.A);
    if (part.empty()) return cursor;
    const double a = app_.state.layout.a;
    engine::Bounds tag = sectionTag(app_, content, "詞性", 15, cursor + 30 * a);
    auto text = cardText(app_, content, part, 12, tag.yMax + 16 * a, kExampleSize, 296);
    return tag.yMax + 16 * a + text->height();
}

double Words1::addNote(engine::Group& content, const WordRecord& word, double cursor) {
    const double a = app_.state.layout.a;
    std::string note = noteOf(app_, word.A);
    // The tag is drawn for an empty note too, as it is the way into the editor. The closure
    // carries the note as read at this build.
    engine::Bounds tag = noteTag(app_, content, cursor + 30 * a, [this, word = word.A, note] {
        NoteEditor::open(app_, word, note);
    });
    auto text = cardText(app_, content, note, 12, tag.yMax + 16 * a, kExampleSize, 296);
    return tag.yMax + 16 * a + text->height();
}

void Words1::touchBegan(const std::weak_ptr<Card>& card, double x, double y) {
    if (auto c = card.lock()) c->swipe.began(app_.engine.now(), x, y);
}

void Words1::touchMoved(const std::weak_ptr<Card>& card, double x, double y) {
    auto c = card.lock();
    if (!c) return;
    // A step of 0 means no turn. c keeps the touched card alive through turn, where buildCard
    // drops the reference in card_.
    if (int step = c->swipe.moved(app_.engine.now(), x, y)) turn(c, step);
}

// Positions run from 1 to count and stop at both ends: at 3 of 3 a forward step leaves 3, and the
// same record is drawn again.
void Words1::turn(const std::shared_ptr<Card>& card, int step) {
    if (card->locked) return;
    AppState& s = app_.state;
    int count = static_cast<int>(s.study.showWords.size());
    if (step < 0 && s.study.levelSelect2 > 1) --s.study.levelSelect2;
    if (step > 0 && s.study.levelSelect2 < count) ++s.study.levelSelect2;
    buildCard();
    card->locked = true;
    app_.engine.after(lifetime(), kTurnLockMs, [weak = std::weak_ptr(card)] {
        if (auto c = weak.lock()) c->locked = false;
    });
}

}  // namespace app
