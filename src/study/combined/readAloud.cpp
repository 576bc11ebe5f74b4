/*
 * Reads a word list aloud row by row. startPass chooses the row, sets up timers for the readings
 * of its word and hands over to readingsDone, which runs the optional letters and Chinese steps
 * before the next startPass. Timers and speech callbacks carry the value `step_` had when they
 * were made; halting or moving on raises it, so late ones find themselves outdated. The
 * power-saving button and its black cover lie on the stage's overlay rather than in the list, and
 * so have to be removed here.
 */
#include "study/combined/readAloud.h"

#include <algorithm>

#include "lib/label.h"
#include "lib/libWebView.h"
#include "lib/wordsSound.h"
#include "study/combined/combinedList.h"
#include "study/combined/settingRecords.h"

namespace app {

using engine::Color;
using engine::TouchEvent;

namespace {

const double kLeadInMs = 200;
const double kLettersWatchdogMs = 2200;

}  // namespace

// The settings are read once, here; records changed later do not reach this object. The row starts
// at 0 without passes per word, because startPass then raises it before use, and at 1 otherwise.
ReadAloud::ReadAloud(App& app, const engine::Lifetime& owner, ReadAloudList& list,
                     ReadAloudRules rules)
    : app_(app),
      owner_(owner),
      list_(list),
      rules_(rules),
      settings_(read(app, rules)),
      system_(app.platform.system),
      row_(rules.passesPerWord ? 1 : 0) {}

// A screen removed without being left (at the end of the app) takes its
// button and cover away here and lets the device sleep. The app object may
// be gone by now: only what the platform and the stage hold is touched.
ReadAloud::~ReadAloud() {
    for (const auto& held : {powerButton_, cover_})
        if (auto g = held.lock()) g->removeSelf();
    // Only if still playing: halt has already given the idle timer back otherwise.
    if (running_ && system_) system_->setIdleTimer(true);
}

ReadAloud::Settings ReadAloud::read(const App& app, const ReadAloudRules& rules) {
    Settings s;
    s.perPass = choiceRecord(app, "page07_mode6", 1, 5, 2);
    s.interval = rangedRecord(app, "page07_mode7", 1, 4, 3);
    s.passes = rules.passesPerWord ? choiceRecord(app, "page07_mode12", 1, 5, 1) : 1;
    s.letters = rules.lettersStep && switchedOn(app, "page07_mode14");
    // Without a switch in the rules the Chinese is always read, whatever the record says; the
    // letters need both the rule and the record.
    s.chinese = !rules.chineseSwitch || switchedOn(app, "page07_mode13");
    return s;
}

// The commas make the speech spell the word: "cat" becomes "c,a,t,". The split is by UTF-8
// character, so an accented letter stays whole.
std::string ReadAloud::lettersText(const std::string& word) {
    std::string out;
    for (const std::string& c : utf8Characters(word)) out += c + ",";
    return out;
}

// Leaves only the non-ASCII text, with pauses where something was dropped: "n. 蘋果 (水果)" becomes
// "蘋果, 水果, ". Going byte by byte is possible because the bytes of a multi-byte UTF-8 character are
// all 128 or more.
std::string ReadAloud::chineseText(const std::string& meaning) {
    std::string text = meaning;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 128) c = ' ';
    // Each pass halves a run of spaces, rounding up, so four passes bring up to 16 down to one; 17
    // would leave two.
    for (int pass = 0; pass < 4; ++pass) text = collapseDoubleSpaces(text);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    std::string out;
    for (char c : text) out += c == ' ' ? std::string(", ") : std::string(1, c);
    return out;
}

engine::TimerHandle ReadAloud::after(double ms, std::function<void()> fn) {
    return app_.engine.after(owner_, ms, std::move(fn));
}

void ReadAloud::cancelTimers() {
    auto& timers = app_.engine.timers();
    for (const auto& t : timers_) timers.cancel(t);
    timers_.clear();
    timers.cancel(watchdog_);
    timers.cancel(stepTimer_);
}

void ReadAloud::toggle() {
    if (running_) {
        // Stopping works whatever the list holds, but an empty list is never started, since
        // startPass would go to row 1.
        stop();
    } else if (list_.rowCount() > 0) {
        play();
    }
}

void ReadAloud::play() {
    // startPass raises this to 1 on the row where playing stopped, so that word starts over.
    // Without passes per word the row itself is raised, and playing goes on with the next one.
    if (rules_.passesPerWord) pass_ = 0;
    startPass();
    if (system_) system_->setIdleTimer(false);
    layPowerButton();
}

void ReadAloud::stop() {
    halt();
    list_.showPlaying(false);
}

void ReadAloud::end() {
    // Unlike stop, this does not call back into the list.
    halt();
}

// An utterance under way is not cut short; its end moves nothing.
void ReadAloud::halt() {
    cancelTimers();
    running_ = false;
    // Makes callbacks of speech still under way outdated, which cancelling the timers cannot do.
    ++step_;
    if (system_) system_->setIdleTimer(true);
    for (const auto& held : {powerButton_, cover_})
        if (auto g = held.lock()) g->removeSelf();
}

// With 2 passes and 3 rows the order is row 1 twice, row 2 twice, row 3 twice, then row 1 again,
// with the rows turned back to the front and the longer or shorter restart lead-in.
void ReadAloud::startPass() {
    cancelTimers();
    const uint64_t step = ++step_;
    list_.showPlaying(true);
    running_ = true;
    readings_ = 1;
    double leadIn = kLeadInMs;
    const size_t n = list_.rowCount();
    if (!rules_.passesPerWord) {
        if (++row_ > n) {
            row_ = 1;
            leadIn = rules_.restartLeadInMs;
            list_.turnRowsToFront();
        }
    } else if (row_ < n) {
        if (pass_ == settings_.passes) {
            ++row_;
            pass_ = 1;
        } else {
            ++pass_;
        }
    } else if (pass_ == settings_.passes) {
        row_ = 1;
        pass_ = 1;
        leadIn = rules_.restartLeadInMs;
        list_.turnRowsToFront();
    } else {
        ++pass_;
    }
    // Keeps two rows above the current one in view: row 5 scrolls to row 3. Rows 1 to 3 all give
    // 1, and the lower bound also keeps the unsigned difference from wrapping.
    list_.scrollRowToTop(std::max<size_t>(row_, 3) - 2);

    timers_.push_back(after(leadIn, [this, step] {
        if (!live(step)) return;
        readings_ = 1;
        list_.flipRowToBack(row_);
        wordsSound1(app_, list_.rowWord(row_));
    }));
    // The last of these timers speaks nothing but ends the readings. With 2 readings, an interval
    // of 3 s and a lead-in of 200 ms, the word sounds at 200 and 3200 ms and readingsDone runs at
    // 6200 ms.
    for (int i = 1; i <= settings_.perPass; ++i) {
        timers_.push_back(after(leadIn + i * settings_.interval * 1000, [this, step] {
            if (!live(step)) return;
            if (readings_ == settings_.perPass) {
                readingsDone();
                return;
            }
            wordsSound1(app_, list_.rowWord(row_));
            ++readings_;
        }));
    }
}

void ReadAloud::readingsDone() {
    if (settings_.letters) {
        lettersStep();
    } else if (settings_.chinese) {
        chineseStep();
    } else {
        startPass();
    }
}

void ReadAloud::afterLetters() {
    if (settings_.chinese) {
        chineseStep();
    } else {
        startPass();
    }
}

void ReadAloud::stepSpoken(uint64_t step, void (ReadAloud::*next)()) {
    if (!live(step)) return;
    // The step now moves on by its timer alone.
    auto& timers = app_.engine.timers();
    timers.cancel(watchdog_);
    timers.cancel(stepTimer_);
    // The pause after speech is one second shorter than the interval: 3 s gives 2000 ms, 1 s gives
    // none. A second report for the same step replaces this timer, so the step still moves on
    // once.
    stepTimer_ = after((settings_.interval - 1) * 1000, [this, step, next] {
        if (live(step)) (this->*next)();
    });
}

// Nothing was heard, so the next step follows without the pause.
void ReadAloud::stepFailed(uint64_t step, void (ReadAloud::*next)()) {
    if (!live(step)) return;
    auto& timers = app_.engine.timers();
    timers.cancel(watchdog_);
    timers.cancel(stepTimer_);
    (this->*next)();
}

void ReadAloud::lettersStep() {
    const uint64_t step = ++step_;
    started_ = false;
    auto startedNow = engine::guarded(owner_, [this, step] {
        if (step == step_) started_ = true;
    });
    auto spoken =
        engine::guarded(owner_, [this, step] { stepSpoken(step, &ReadAloud::afterLetters); });
    speakUtterance(app_, lettersText(list_.rowWord(row_)),
                   {.language = "en-US", .pitch = 1, .rate = 0.85, .volume = 1},
                   {.onStart = startedNow,
                    .onProgress = startedNow,
                    .onDone = spoken,
                    .onCutShort = spoken,
                    .onFailed = engine::guarded(
                        owner_, [this, step] { stepFailed(step, &ReadAloud::afterLetters); })});
    app_.engine.timers().cancel(watchdog_);
    // Moves on if the speech has given no sign of starting by then; once it has, only its end or
    // failure does.
    watchdog_ = after(kLettersWatchdogMs, [this, step] {
        if (live(step) && !started_) afterLetters();
    });
}

void ReadAloud::chineseStep() {
    const uint64_t step = ++step_;
    started_ = false;
    auto startedNow = engine::guarded(owner_, [this, step] {
        if (step == step_) started_ = true;
    });
    auto spoken =
        engine::guarded(owner_, [this, step] { stepSpoken(step, &ReadAloud::startPass); });
    // A missing record counts as 0 and so selects zh-TW.
    const bool mandarin = app_.records.number("language").value_or(0) == 1;
    speakUtterance(
        app_, chineseText(list_.rowMeaning(row_)),
        {.language = mandarin ? "zh-CN" : "zh-TW",
         .pitch = 1,
         .rate = rules_.chineseAtSpeechRate ? speechRate(app_) : 0.9,
         .volume = 1},
        {.onStart = startedNow,
         .onProgress = rules_.progressCountsAsStart ? std::function<void()>(startedNow) : nullptr,
         .onDone = spoken,
         .onCutShort = spoken,
         .onFailed =
             engine::guarded(owner_, [this, step] { stepFailed(step, &ReadAloud::startPass); })});
    app_.engine.timers().cancel(watchdog_);
    watchdog_ = after(rules_.chineseWatchdogMs, [this, step] {
        if (!live(step) || started_) return;
        if (app_.platform.speech) app_.platform.speech->stop();
        // Checked again because the stop may report back at once: if that came in as a failure,
        // stepFailed has already begun the next pass, and a second start would skip one.
        if (live(step)) startPass();
    });
}

void ReadAloud::layPowerButton() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    if (auto old = powerButton_.lock()) old->removeSelf();
    auto group = e.newGroup(*e.stage().overlay());
    group->name = "powerSaving";
    powerButton_ = group;
    const double y = l.topBgY0 + l.topBgY / 2;
    auto box = e.newRect(*group, 82, y, 105, l.topBgY);
    box->fill = app_.state.theme.color();
    auto label = e.newText(*group, "省 電 模 式", 82, y, engine::Font::systemBold(), 12);
    label->align = engine::Text::Align::Center;
    label->fill = Color{1, 1, 1, 0.9};
    // The button can outlive the owner on the overlay, so the watch is checked before anything of
    // this object is used.
    box->setTouchListener([this, watch = owner_.watch()](const TouchEvent& ev) {
        if (!watch.expired() && ev.phase == TouchEvent::Phase::Began) layCover();
        return true;
    });
}

void ReadAloud::layCover() {
    auto& e = app_.engine;
    if (auto old = cover_.lock()) old->removeSelf();
    auto group = e.newGroup(*e.stage().overlay());
    group->name = "powerSavingCover";
    cover_ = group;
    auto black = e.newRect(*group, 160, 240, 320, 480);
    black->fill = Color{0, 0, 0, 1};
    // The rectangle belongs to the group, so holding the group strongly in its listener would keep
    // both alive.
    std::weak_ptr<engine::Group> weak = group;
    black->setTouchListener([this, weak](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Began) {
            if (auto g = weak.lock()) g->removeSelf();
            // The rest of this touch must not turn the row beneath.
            armTouchGuard(app_, rules_.coverGuardMs);
        }
        return true;
    });
}

}  // namespace app
