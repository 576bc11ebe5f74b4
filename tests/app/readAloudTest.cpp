#include <gtest/gtest.h>

#include "combinedFixture.h"
#include "study/combined/readAloud.h"

using namespace combined_fixture;
using Face = engine::FlipFaces::Face;
using Phase = engine::TouchEvent::Phase;

namespace {

struct Heard {
    double ms;  // after play
    std::string text;
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.ms << " " << h.text;
}

// A book whose meanings hold Chinese and ASCII.
json book(int count) {
    json b = numberedBook(count);
    for (auto& record : b) record["C"] = "(n.) 意思；字";
    return b;
}

struct Autoplay : ::testing::Test {
    explicit Autoplay(int words = 12) : h(withBook(book(words))) { addStandIns(h); }

    void set(const std::string& key, const std::string& value) { h.writeDocument(key, value); }
    void open(const std::string& scene = kList) { openList(h, "normal", 1, scene); }

    // Presses and releases a named control where it is, without moving the
    // clock; returns the time.
    double press(const std::string& name) {
        engine::Bounds b = h.findNamed(name).at(0)->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        h.touch(Phase::Began, x, y);
        h.touch(Phase::Ended, x, y);
        return h.engine->now();
    }
    double play() {
        start = press("playButton");
        heardFrom = h.speech.spoken.size();
        return start;
    }
    void tapRow(size_t index) {
        engine::Point p = rowCentre(h, index);
        h.touch(Phase::Began, p.x, p.y);
        h.touch(Phase::Ended, p.x, p.y);
    }
    // Runs the clock to `ms` after play in 50 ms steps, and returns what was
    // spoken since the last call, each with when.
    std::vector<Heard> listenUntil(double ms) {
        std::vector<Heard> out;
        while (h.engine->now() < start + ms) {
            h.advance(std::min(50.0, start + ms - h.engine->now()));
            for (; heardFrom < h.speech.spoken.size(); ++heardFrom)
                out.push_back({h.engine->now() - start, h.speech.spoken[heardFrom].text});
        }
        return out;
    }
    const testing_support::Utterance& last() { return h.speech.spoken.back(); }

    Harness h;
    double start = 0;
    size_t heardFrom = 0;
};

TEST_F(Autoplay, WithTheDefaultsEachRowIsSpokenTwiceThreeSecondsApart) {
    open();
    play();
    EXPECT_FALSE(h.system.idleTimer);
    EXPECT_EQ(h.findNamed("image/stop.png").size(), 1u);
    EXPECT_EQ(listenUntil(6400), (std::vector<Heard>{{200, "w1"}, {3200, "w1"}, {6400, "w2"}}));
    EXPECT_EQ(faces(h, 0).face(Face::Back)->alpha, 1);
    // The current row stays third from the top once the list has scrolled.
    listenUntil(4 * 6200 + 700);
    EXPECT_EQ(last().text, "w5");
    EXPECT_NEAR(study_fixture::list(h).contentOffsetY(), -2 * 66 * h.app->state.layout.a, 1e-6);
}

TEST_F(Autoplay, ReadingsPassesAndIntervalComeFromTheirRecords) {
    struct Case {
        const char* perPass;
        const char* interval;
        const char* passes;
        std::vector<Heard> heard;
    };
    const Case cases[] = {
        // One reading a pass: the next pass I seconds after the lead-in.
        {"1", "2", "0", {{200, "w1"}, {2400, "w2"}, {4600, "w3"}}},
        // Two passes a word: the second shows no flip and speaks again.
        {"2", "1", "2", {{200, "w1"}, {1200, "w1"}, {2400, "w1"}, {3400, "w1"}, {4600, "w2"}}},
        {"3", "1.25", "1", {{200, "w1"}, {1450, "w1"}, {2700, "w1"}, {4150, "w2"}}},
        // Out of what the settings offer: the defaults, 2 readings 3 s apart.
        {"9", "0.5", "7", {{200, "w1"}, {3200, "w1"}, {6400, "w2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.perPass) + " " + c.interval + " " + c.passes);
        set("page07_mode6", c.perPass);
        set("page07_mode7", c.interval);
        set("page07_mode12", c.passes);
        open();
        play();
        EXPECT_EQ(listenUntil(c.heard.back().ms), c.heard);
    }
}

TEST_F(Autoplay, TheLettersAndTheChineseMeaningFollowTheReadings) {
    set("page07_mode13", "1");
    set("page07_mode14", "1");
    set("language", "1");
    open();
    play();
    EXPECT_EQ(listenUntil(6200), (std::vector<Heard>{{200, "w1"}, {3200, "w1"}, {6200, "w,1,"}}));
    EXPECT_EQ(last().options.rate, 0.85);
    EXPECT_EQ(last().options.language, "en-US");
    listenUntil(7000);
    h.speech.finish();  // the letters end at 7 s
    EXPECT_EQ(listenUntil(9000), (std::vector<Heard>{{9000, "意思；字"}}));
    EXPECT_EQ(last().options.language, "zh-CN");
    EXPECT_EQ(last().options.rate, 0.9);
    listenUntil(9500);
    h.speech.finish();
    EXPECT_EQ(listenUntil(11700), (std::vector<Heard>{{11700, "w2"}}));

    // With an interval of 1 each step goes on as soon as its speech ends.
    set("page07_mode7", "1");
    set("language", "0");
    open();
    play();
    listenUntil(2200);
    EXPECT_EQ(last().text, "w,1,");
    h.speech.finish();
    EXPECT_EQ(listenUntil(2250), (std::vector<Heard>{{2250, "意思；字"}}));
    EXPECT_EQ(last().options.language, "zh-TW");
    h.speech.finish();
    EXPECT_EQ(listenUntil(2500), (std::vector<Heard>{{2450, "w2"}}));
}

TEST_F(Autoplay, AStepWhoseSpeechNeverStartsIsGivenUp) {
    set("page07_mode13", "1");
    set("page07_mode14", "1");
    open();
    h.speech.failing = true;  // no report at all, as from an engine that never answers
    play();
    const int stops = h.speech.stops;
    // Letters at 6.2 s, given up 2.2 s later; the Chinese given up 0.8 s
    // later and stopped; the next pass 0.2 s after that.
    EXPECT_EQ(listenUntil(9400),
              (std::vector<Heard>{
                  {200, "w1"}, {3200, "w1"}, {6200, "w,1,"}, {8400, "意思；字"}, {9400, "w2"}}));
    // wordsSound1 stops speech before each reading; the watchdog once more.
    EXPECT_EQ(h.speech.stops, stops + 4);
}

// The speech fails after the letters began (their watchdog is then quiet):
// the step is given up at once, and so is the Chinese step after it.
TEST_F(Autoplay, AStepWhoseSpeechFailsAfterItStartedIsGivenUpAtOnce) {
    set("page07_mode13", "1");
    set("page07_mode14", "1");
    open();
    play();
    EXPECT_EQ(listenUntil(7000), (std::vector<Heard>{{200, "w1"}, {3200, "w1"}, {6200, "w,1,"}}));
    h.speech.fail();
    EXPECT_EQ(last().text, "意思；字");
    listenUntil(7500);
    h.speech.fail();
    EXPECT_EQ(listenUntil(10700), (std::vector<Heard>{{7700, "w2"}, {10700, "w2"}}));
    EXPECT_EQ(h.findNamed("image/stop.png").size(), 1u);
    EXPECT_FALSE(h.system.idleTimer);
}

TEST_F(Autoplay, LettersAreWholeCharactersAndTheChineseStepKeepsOnlyChinese) {
    using app::ReadAloud;
    EXPECT_EQ(ReadAloud::lettersText("cat"), "c,a,t,");
    EXPECT_EQ(ReadAloud::lettersText("café"), "c,a,f,é,");
    EXPECT_EQ(ReadAloud::lettersText(""), "");
    EXPECT_EQ(ReadAloud::chineseText("(n.) 意思；字"), "意思；字");
    EXPECT_EQ(ReadAloud::chineseText("(v.) 看 (adj.) 好的"), "看, 好的");
    EXPECT_EQ(ReadAloud::chineseText("  走  路 "), "走, 路, ");
    EXPECT_EQ(ReadAloud::chineseText("(n.) a pen"), "");
}

struct AutoplayShort : Autoplay {
    AutoplayShort() : Autoplay(2) {}
};

TEST_F(AutoplayShort, AfterTheLastRowEveryRowTurnsToItsFrontAndRowOneFollows) {
    set("page07_mode1", "3");
    set("page07_mode6", "1");
    set("page07_mode7", "1");
    open();
    play();
    EXPECT_EQ(listenUntil(3000), (std::vector<Heard>{{200, "w1"}, {1400, "w2"}}));
    // At 2.4 s every row turned to its front face, in display mode 3 too,
    // and row 1 is read again 1.2 s later.
    for (size_t row : {0u, 1u}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(faces(h, row).face(Face::Front)->alpha, 1);
        EXPECT_EQ(faces(h, row).face(Face::Back)->alpha, 0);
    }
    EXPECT_EQ(listenUntil(3600), (std::vector<Heard>{{3600, "w1"}}));
}

struct AutoplayOneWord : Autoplay {
    AutoplayOneWord() : Autoplay(1) {}
};

TEST_F(AutoplayOneWord, AOneWordListIsReadAgainAfterItsPasses) {
    set("page07_mode6", "1");
    set("page07_mode7", "1");
    set("page07_mode12", "2");
    open();
    play();
    EXPECT_EQ(listenUntil(3000), (std::vector<Heard>{{200, "w1"}, {1400, "w1"}}));
    EXPECT_EQ(faces(h, 0).face(Face::Front)->alpha, 1);
    EXPECT_EQ(listenUntil(3600), (std::vector<Heard>{{3600, "w1"}}));
}

TEST_F(Autoplay, ARowTapMakesTheRestOfThePassReadThatRow) {
    open();
    play();
    listenUntil(6400);  // row 2 is being read
    tapRow(4);
    EXPECT_EQ(last().text, "w5");
    EXPECT_EQ(listenUntil(12600), (std::vector<Heard>{{6450, "w5"}, {9400, "w5"}, {12600, "w6"}}));
}

TEST_F(Autoplay, StopAndPlayStartANewFirstPassAndALateReportMovesNothing) {
    set("page07_mode14", "1");
    open();
    play();
    listenUntil(6300);
    EXPECT_EQ(last().text, "w,1,");  // the letters are being spoken
    EXPECT_EQ(press("playButton"), h.engine->now());
    EXPECT_TRUE(h.system.idleTimer);
    EXPECT_EQ(h.findNamed("image/play.png").size(), 1u);
    h.advance(500);
    play();
    // The letters of the stopped run end now: their report is late.
    h.speech.finish();
    // One chain of readings: the row read again from its first pass.
    EXPECT_EQ(listenUntil(14000), (std::vector<Heard>{{200, "w1"}, {3200, "w1"}, {6200, "w,1,"}}));
}

TEST_F(Autoplay, AStepCutShortByARowTapStillMovesOn) {
    set("page07_mode14", "1");
    open();
    play();
    listenUntil(6300);
    EXPECT_EQ(last().text, "w,1,");
    // The tap's reading replaces the letters, whose end is never reported;
    // the next pass follows the tapped row.
    tapRow(2);
    EXPECT_EQ(last().text, "w3");
    h.speech.finish();  // the tap's own reading
    EXPECT_EQ(listenUntil(8500), (std::vector<Heard>{{6350, "w3"}, {8500, "w4"}}));
}

TEST_F(Autoplay, ThePowerSavingCoverBlacksTheScreenAndLetsNoTouchThrough) {
    open();
    play();
    ASSERT_EQ(h.findNamed("powerSaving").size(), 1u);
    EXPECT_TRUE(h.shows("省 電 模 式"));
    h.touch(Phase::Began, 82, h.app->state.layout.topBgY / 2);
    h.touch(Phase::Ended, 82, h.app->state.layout.topBgY / 2);
    ASSERT_EQ(h.findNamed("powerSavingCover").size(), 1u);
    listenUntil(3300);  // the readings go on under it
    EXPECT_EQ(last().text, "w1");

    // A touch on the cover over row 3 lifts it and turns nothing.
    const size_t spoken = h.speech.spoken.size();
    const engine::Point p = rowCentre(h, 2);
    h.touch(Phase::Began, p.x, p.y);
    EXPECT_TRUE(h.findNamed("powerSavingCover").empty());
    EXPECT_TRUE(h.app->state.shell.isHeartPress);
    h.touch(Phase::Ended, p.x, p.y);
    EXPECT_TRUE(faces(h, 2).atFullHeight(Face::Front));
    EXPECT_EQ(h.speech.spoken.size(), spoken);
    h.advance(299);
    EXPECT_TRUE(h.app->state.shell.isHeartPress);
    h.advance(1);
    EXPECT_FALSE(h.app->state.shell.isHeartPress);
}

TEST_F(Autoplay, LeavingEndsItAndLetsTheDeviceSleep) {
    open();
    play();
    press("powerSaving");
    ASSERT_EQ(h.findNamed("powerSavingCover").size(), 1u);
    listenUntil(500);
    h.backKey();
    EXPECT_EQ(h.scene(), "level");
    EXPECT_TRUE(h.findNamed("powerSaving").empty());
    EXPECT_TRUE(h.findNamed("powerSavingCover").empty());
    EXPECT_TRUE(h.system.idleTimer);
    EXPECT_TRUE(listenUntil(20000).empty());
}

TEST_F(Autoplay, TheDisplayModeButtonChangesTheRowsWhileItReads) {
    open();
    play();
    listenUntil(600);
    EXPECT_EQ(faces(h, 0).face(Face::Front)->alpha, 0);
    press("displayModeButton");
    EXPECT_EQ(faces(h, 0).face(Face::Front)->alpha, 1);
    EXPECT_EQ(listenUntil(6400), (std::vector<Heard>{{3200, "w1"}, {6400, "w2"}}));
}

}  // namespace
