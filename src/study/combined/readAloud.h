// The read-aloud autoplay of the combined word list: for each row it turns
// the row over and speaks the word a set number of times an interval apart,
// then, when switched on, spells it letter by letter and reads its Chinese
// meaning; it gives each word a set number of such passes, goes on to the
// next row and after the last row starts again at the first, until it is
// stopped. While it runs the device does not sleep, and a power-saving
// button over the title lets the student black the screen out.
//
// Every pass and every spelling or meaning step carries its own token: a
// timer or a speech report of an earlier one (a late end after a stop and a
// play, a start that came after its watchdog) moves nothing. A step whose
// speech fails, also after it started, is given up at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

// What the autoplay needs of the list it reads; rows count from 1.
class ReadAloudList {
public:
    virtual ~ReadAloudList() = default;
    virtual size_t rowCount() const = 0;
    // The row's word as the list shows it, and its meaning.
    virtual std::string rowWord(size_t row) const = 0;
    virtual std::string rowMeaning(size_t row) const = 0;
    // The row's flip to its back face, run whichever face shows.
    virtual void flipRowToBack(size_t row) = 0;
    // Every row built so far to its front face, whatever the display mode.
    virtual void turnRowsToFront() = 0;
    virtual void scrollRowToTop(size_t row) = 0;
    // The play/stop button's icon.
    virtual void showPlaying(bool playing) = 0;
};

// Where the variants of the list read aloud differently.
struct ReadAloudRules {
    // Passes per word from "page07_mode12"; without them every pass reads
    // the next row, and play goes on from the row below the current one.
    bool passesPerWord = true;
    double restartLeadInMs = 1200;  // before row 1 again, after the last row
    bool lettersStep = true;        // switched by "page07_mode14"
    bool chineseSwitch = true;      // "page07_mode13"; without it, always read
    bool chineseAtSpeechRate = false;
    double chineseWatchdogMs = 800;
    bool progressCountsAsStart = true;
    double coverGuardMs = 300;
};

class ReadAloud {
public:
    // Reads the settings now: they hold for the visit. Timers and speech
    // reports die with `owner`, the screen.
    ReadAloud(App& app, const engine::Lifetime& owner, ReadAloudList& list, ReadAloudRules rules);
    ~ReadAloud();
    ReadAloud(const ReadAloud&) = delete;
    ReadAloud& operator=(const ReadAloud&) = delete;

    // The play/stop button: plays when stopped, stops when running; does
    // nothing on an empty list.
    void toggle();
    bool running() const { return running_; }
    // A reacting row tap: the rest of the pass reads that row.
    void setCurrentRow(size_t row) { row_ = row; }
    size_t currentRow() const { return row_; }
    // Leaving the screen: stops, lets the device sleep, takes the button
    // and the cover away.
    void end();

    // The text of the letters step: every character followed by ",".
    static std::string lettersText(const std::string& word);
    // The text of the Chinese step: only the non-ASCII characters, their
    // runs read apart with pauses.
    static std::string chineseText(const std::string& meaning);

private:
    struct Settings {
        int perPass = 2;       // "page07_mode6"
        double interval = 3;   // "page07_mode7", seconds
        int passes = 1;        // "page07_mode12"
        bool letters = false;  // "page07_mode14"
        bool chinese = false;  // "page07_mode13"
    };
    static Settings read(const App& app, const ReadAloudRules& rules);

    void play();
    void stop();
    void halt();
    void startPass();
    void readingsDone();
    void lettersStep();
    void chineseStep();
    // The step's speech has ended (or was cut short): `next` after the
    // interval less a second.
    void stepSpoken(uint64_t step, void (ReadAloud::*next)());
    // The speech failed, before or after it started: the step is given up
    // and `next` follows at once, as when its start never comes.
    void stepFailed(uint64_t step, void (ReadAloud::*next)());
    void afterLetters();
    bool live(uint64_t step) const { return running_ && step == step_; }
    engine::TimerHandle after(double ms, std::function<void()> fn);
    void cancelTimers();
    void layPowerButton();
    void layCover();

    App& app_;
    const engine::Lifetime& owner_;
    ReadAloudList& list_;
    ReadAloudRules rules_;
    Settings settings_;
    engine::System* system_;

    bool running_ = false;
    size_t row_;
    int pass_ = 0;      // passes made on the current row
    int readings_ = 0;  // English readings made in the current pass
    bool started_ = false;
    uint64_t step_ = 0;
    std::vector<engine::TimerHandle> timers_;
    engine::TimerHandle watchdog_, stepTimer_;
    std::weak_ptr<engine::Group> powerButton_, cover_;
};

}  // namespace app
