/*
 * Checks what the app has set up once it starts: layout measures, theme, native calls, first
 * screen, leftover files and request time-out, then the top bar and the spoken words that draw on
 * that state. A Harness built from HarnessOptions runs the app and records what it asks of the
 * system, speech and sound. Stored documents, settings and screen shape therefore go into the
 * options before the harness is constructed, and the tests then read h.app->state or the
 * recordings. With start set to false a test calls start() itself, and advance() moves the clock
 * for timed work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lib/topBar.h"
#include "lib/wordsSound.h"
#include "support/harness.h"

using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// One screen shape and the values expected from it. safeArea is a height in content units, in
// which the screen is 480 high whatever the device, and it does not include the status bar: 480 -
// 20 - 440 leaves an inset of 20.
struct LayoutCase {
    int width, height;
    bool android;
    double statusBar, safeArea;
    double a, topBgY, bottomHeight, ipadScale;
};

// The expected a is 1.5 x width / height, so 360 x 640 gives 0.84375 and a 2:3 screen would give
// 1. topBgY is 40 x a, here 33.75. ipadScale stays 1 until a exceeds 1 and is then 1 / a, as for
// 480 x 640 with a = 1.125.
TEST(Startup, LayoutGlobalsFollowTheScreenShape) {
    const LayoutCase cases[] = {
        // 16:9 phone on Android: the bottom inset is 30 x a whatever the insets.
        {360, 640, true, 0, 480, 0.84375, 33.75, 30 * 0.84375, 1},
        // 4:3 screen: wider than 2:3, so fonts scale down.
        {480, 640, true, 0, 480, 1.125, 45, 30 * 1.125, 1 / 1.125},
        // Elsewhere the inset is what the safe area leaves below.
        {360, 640, false, 20, 460, 0.84375, 33.75, 0, 1},
        {360, 780, false, 20, 440, 1.5 * 360 / 780, 40 * 1.5 * 360 / 780, 20, 1},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.deviceWidth = c.width;
        o.deviceHeight = c.height;
        o.android = c.android;
        o.statusBar = c.statusBar;
        o.safeArea = c.safeArea;
        Harness h(o);
        const auto& s = h.app->state;
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_DOUBLE_EQ(s.layout.a, c.a);
        EXPECT_DOUBLE_EQ(s.layout.topBgY0, c.statusBar);
        EXPECT_DOUBLE_EQ(s.layout.topBgY, c.topBgY);
        // EXPECT_DOUBLE_EQ allows almost no difference next to an expected 0, so the inset, which
        // comes from a subtraction off Android, gets a fixed tolerance.
        EXPECT_NEAR(s.layout.bottomHeight, c.bottomHeight, 1e-9);
        EXPECT_DOUBLE_EQ(s.layout.ipadScale, c.ipadScale);
    }
}

// The readings fall at 2000, 4000 and 6000 ms. The clock is taken to 1990, 2010, 6010 and 16010,
// so the first change shows just after the first reading and the last one comes too late for the
// third.
TEST(Startup, BottomInsetIsReadAgainThreeTimesTwoSecondsApart) {
    HarnessOptions o;
    o.android = false;
    Harness h(o);
    EXPECT_DOUBLE_EQ(h.app->state.layout.bottomHeight, 0);
    h.system.safeArea = 450;  // the platform reports its inset late
    h.advance(1990);
    EXPECT_DOUBLE_EQ(h.app->state.layout.bottomHeight, 0);
    h.advance(20);
    // 480 - 450 leaves 30; a status bar would be taken off as well.
    EXPECT_DOUBLE_EQ(h.app->state.layout.bottomHeight, 30);
    h.system.safeArea = 440;
    h.advance(4000);
    EXPECT_DOUBLE_EQ(h.app->state.layout.bottomHeight, 40);
    h.system.safeArea = 400;
    h.advance(10000);
    EXPECT_DOUBLE_EQ(h.app->state.layout.bottomHeight, 40) << "only three recomputations";
}

TEST(Startup, ThemeDarkModeAndNativeSetUp) {
    // The grey is 1 minus the stored record, so "0.905" gives 0.095, which is under 0.5 and counts
    // as dark, while "0" keeps the background white. The comparison needs a tolerance because 1 -
    // 0.905 is not exactly 0.095 in binary.
    const std::pair<const char*, double> cases[] = {{"0", 1}, {"0.905", 0.095}, {"0.92", 0.08}};
    for (auto [record, grey] : cases) {
        HarnessOptions o;
        o.documents["page07_mode11"] = record;
        Harness h(o);
        EXPECT_NEAR(h.app->state.theme.mainBgColor, grey, 1e-12) << record;
        EXPECT_NEAR(h.system.backgroundGrey, grey, 1e-12);
        EXPECT_EQ(h.app->state.theme.darkMode(), grey < 0.5);
    }
    Harness h;
    const auto& s = h.app->state;
    EXPECT_EQ(s.theme.color(), engine::Color::rgb255(24, 97, 174));
    EXPECT_EQ(s.theme.memoryRgb[2], engine::Color::rgb255(240, 230, 123));
    EXPECT_EQ(s.theme.memoryRgb[5], engine::Color::grey(0.7));
    EXPECT_EQ(s.theme.memoryRgb1[3], engine::Color::rgb255(141, 222, 132));
    EXPECT_TRUE(h.system.immersive);
    EXPECT_TRUE(h.system.statusBarLight);
    EXPECT_EQ(h.sound.volumes[0], 1);
    // Start-up speaks one blank text at low volume. ASSERT ends the test here if the list is
    // empty, before spoken[0] is read.
    ASSERT_EQ(h.speech.spoken.size(), 1u);
    EXPECT_EQ(h.speech.spoken[0].text, " ");
    EXPECT_EQ(h.speech.spoken[0].options.volume, 0.1);
    EXPECT_FALSE(s.shell.previousPage.has_value());
    EXPECT_FALSE(s.shell.webviewOpen);
    EXPECT_FALSE(s.shell.isHeartPress);
}

TEST(Startup, StatusBarStripStaysAboveEveryScreen) {
    HarnessOptions o;
    o.statusBar = 24;
    Harness h(o);
    // The strip is looked up in the stage's overlay, not in sceneLayer, where the top bar test
    // draws. front() needs the check that the list is not empty.
    const auto& overlay = h.engine->stage().overlay()->children();
    ASSERT_FALSE(overlay.empty());
    auto strip = overlay.front();
    EXPECT_EQ(strip->name, "statusBarStrip");
    EXPECT_DOUBLE_EQ(strip->width(), 320);
    EXPECT_DOUBLE_EQ(strip->height(), 24);
    EXPECT_DOUBLE_EQ(strip->contentBounds().yMin, 0);
}

TEST(Startup, OpensTheLoginScreenWithoutATransition) {
    Harness h;
    EXPECT_EQ(h.scene(), "loginPage");
    // No advance() comes between the start and this check, so a transition still running would
    // show here.
    EXPECT_FALSE(h.engine->scenes().changing());
}

// A save killed between writing its temporary and renaming it leaves the
// temporary; the next start removes those, and nothing else.
TEST(Startup, RemovesTheTemporariesOfInterruptedSavesAndNothingElse) {
    HarnessOptions o;
    // The names to remove are built as a dot, the file name, "..saving-", a number, a hyphen and a
    // number. One lies in data, so that folder must be searched too.
    const std::vector<std::string> leftovers = {".memory.json..saving-4711-3",
                                                ".version_高中核心單字..saving-12-0",
                                                "data/.高中核心單字.json..saving-4711-4"};
    // Near misses of the pattern: ".x..saving-12" lacks the second number, ".x..saving-1-2b" ends
    // in a letter and "x..saving-1-2" lacks the leading dot. A looser match would delete files
    // that are not temporaries.
    const std::vector<std::string> kept = {"memory.json",
                                           "memory.json.bad",
                                           ".hidden",
                                           ".x..saving-12",
                                           ".x..saving-1-2b",
                                           "x..saving-1-2",
                                           "data/高中核心單字.json",
                                           ".memory.json.4711.0.tmp"};
    for (const auto& name : leftovers) o.documents[name] = "{\"partial";
    for (const auto& name : kept) o.documents[name] = "[]";
    // Start-up is held back so that the directory below can be made first. Its name fits the
    // pattern, yet it must survive, and it is not counted in the 3 of the log line.
    o.start = false;
    Harness h(o);
    std::filesystem::create_directories(h.documentsDir() / "data" / ".folder..saving-1-1");
    h.start();
    for (const auto& name : leftovers) EXPECT_FALSE(h.document(name)) << name;
    for (const auto& name : kept) EXPECT_EQ(h.document(name), "[]") << name;
    EXPECT_TRUE(std::filesystem::is_directory(h.documentsDir() / "data" / ".folder..saving-1-1"));
    const auto& log = h.system.logLines;
    EXPECT_NE(std::find(log.begin(), log.end(), "Removed 3 temporary files of interrupted saves"),
              log.end());
}

// A time-out an int cannot hold, or one of 0 or less (which would mean none),
// is no time-out: the default applies.
TEST(Startup, TheRequestTimeOutIsRangeChecked) {
    // A fraction is cut off, not rounded, so 2500.7 gives 2500. 2147483647 is the largest 32-bit
    // int and still passes, while 1e10 does not. Text is not converted: "3000" falls back to
    // 15000, as null does.
    const std::pair<nlohmann::json, int> cases[] = {
        {2500, 2500}, {2500.7, 2500},  {2147483647, 2147483647}, {1e10, 15000},    {-5, 15000},
        {0, 15000},   {-1e300, 15000}, {"3000", 15000},          {nullptr, 15000},
    };
    for (const auto& [setting, timeout] : cases) {
        HarnessOptions o;
        o.settings["httpTimeoutMs"] = setting;
        Harness h(o);
        EXPECT_EQ(h.app->httpRequest("http://127.0.0.1:1/").timeoutMs, timeout) << setting;
    }
}

TEST(TopBar, DrawsBarAndShrinksLongTitles) {
    for (bool dark : {false, true}) {
        HarnessOptions o;
        o.statusBar = 20;
        if (dark) o.documents["page07_mode11"] = "0.905";
        Harness h(o);
        auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
        auto bar = app::addTopBar(*h.app, "單字", 160, *group);
        const auto& kids = group->children();
        // Dark mode puts a line before the bar, so the children are line, bar, title instead of
        // bar, title. The title is last either way, which the unchecked cast of kids.back() relies
        // on.
        ASSERT_EQ(kids.size(), dark ? 3u : 2u);
        EXPECT_EQ(kids[dark ? 1 : 0], bar);
        EXPECT_EQ(bar->fill, h.app->state.theme.color());
        engine::Bounds b = bar->contentBounds();
        // The bar starts at 0 and runs behind the status bar, so it ends at 20 + topBgY, while the
        // title is centred in the part below the status bar.
        EXPECT_DOUBLE_EQ(b.yMin, 0);
        EXPECT_DOUBLE_EQ(b.yMax, 20 + h.app->state.layout.topBgY);
        if (dark) {
            EXPECT_EQ(kids[0]->kind(), engine::DisplayObject::Kind::Line);
        }
        auto title = std::static_pointer_cast<engine::Text>(kids.back());
        EXPECT_EQ(title->size(), 16);
        EXPECT_DOUBLE_EQ(title->y, 20 + h.app->state.layout.topBgY / 2);
    }
    Harness h;
    auto group = h.engine->newGroup(*h.engine->stage().sceneLayer());
    app::addTopBar(*h.app, "高中英文單字第三冊第十二課進階練習", 160, *group);
    auto title = std::static_pointer_cast<engine::Text>(group->children().back());
    EXPECT_LE(title->width(), 200);
    EXPECT_LT(title->size(), 16);
    // The group now holds two bars, and back() is the newer title. Twenty steps take the size from
    // 16 to 16 - 20 x 0.3 = 10, where the text is still wider than 200, so here the step limit
    // ends the shrinking and not the width.
    app::addTopBar(*h.app, std::string(200, 'W'), 160, *group);
    auto huge = std::static_pointer_cast<engine::Text>(group->children().back());
    EXPECT_NEAR(huge->size(), 10, 1e-9) << "at most twenty steps of 0.3";
    EXPECT_GT(huge->width(), 200);
}

TEST(WordsSound, SpeaksAtTheStoredRateAfterStopping) {
    // A record of "0" gives the default rate of 0.9, not a rate of 0; the other records are used
    // as the number they hold.
    const std::pair<const char*, double> cases[] = {{"0", 0.9}, {"1.2", 1.2}, {"0.41", 0.41}};
    for (auto [record, rate] : cases) {
        Harness h;
        // The record is saved after start-up, so the rate has to be read when the word is spoken.
        h.app->saveRecord("page07_mode8", std::string(record));
        int stops = h.speech.stops;
        app::wordsSound1(*h.app, "apple");
        EXPECT_EQ(h.speech.stops, stops + 1);
        ASSERT_FALSE(h.speech.spoken.empty());
        // back() is needed because the blank text spoken at start-up comes earlier in the list.
        const auto& u = h.speech.spoken.back();
        EXPECT_EQ(u.text, "apple");
        EXPECT_EQ(u.options.language, "en-US");
        EXPECT_DOUBLE_EQ(u.options.rate, rate) << record;
        EXPECT_EQ(u.options.volume, 1);
        EXPECT_EQ(u.options.pitch, 1);
        EXPECT_EQ(h.system.logLines.back(), "apple");
    }
}

}  // namespace
