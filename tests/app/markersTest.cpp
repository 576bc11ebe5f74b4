/*
 * Drives the familiarity and heart markers by simulated touches and checks two results of each:
 * the JSON map left in memory.json or saveWords.json, and the tint left on the marker's images. A
 * test opens a screen with openHost or openPair, whose scene builder hands the marker groups back
 * through the caller's struct, then taps and reads the documents through documentJson. The markers
 * share state only through those documents, so several tests put two markers, two screens or two
 * app runs on one map. Seeds must be placed in HarnessOptions before the Harness is built, unless
 * writeDocument is used later.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::addTestScreen;
using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;
namespace memoryBtn = app::memoryBtn;
namespace saveBtn = app::saveBtn;

namespace {

const double kMarkerX = 160, kMarkerY = 330;

// A screen holding one marker of each kind for `word`, side by side.
struct Host {
    engine::GroupPtr memory, heart;
};

// The builder captures the word by value but the harness and host by reference, so the caller's
// Host has to outlive the scene. The groups are filled in while the scene is built, so they are
// usable only once this returns.
void openHost(Harness& h, Host& host, const std::string& word, const std::string& name = "host") {
    addTestScreen(h, name, "level0", [&h, &host, word](engine::Scene& scene) {
        host.memory = memoryBtn::showBtn(*h.app, word, scene.view(), kMarkerX, kMarkerY);
        host.heart = saveBtn::showBtn(*h.app, word, scene.view(), kMarkerX - 60, kMarkerY);
    });
    h.engine->scenes().gotoScene(name);
    h.advance(10);
}

// Searches direct children only and takes the first match. It throws instead of returning null,
// which lets tint() dereference the result unchecked and makes a renamed image fail the test.
std::shared_ptr<engine::Image> image(const engine::GroupPtr& group, const std::string& path) {
    for (const auto& child : group->children())
        if (auto img = std::dynamic_pointer_cast<engine::Image>(child); img && img->path == path)
            return img;
    throw std::runtime_error("no image " + path);
}

// An image that carries no tint reads as a default-built Color.
engine::Color tint(const engine::GroupPtr& group, const std::string& path) {
    return image(group, path)->tint.value_or(engine::Color{});
}

// An empty result means the document does not exist, which differs from an empty map. Text that is
// not JSON makes parse throw and so fails the test. Comparing parsed values keeps key order and
// spacing out of the checks.
std::optional<json> documentJson(const Harness& h, const std::string& name) {
    auto text = h.document(name);
    if (!text) return std::nullopt;
    return json::parse(*text);
}

bool logged(const Harness& h, const std::string& line) {
    const auto& lines = h.system.logLines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Taps the first marker named memoryBtn. A failed ASSERT here returns from this helper only, so
// the calling test carries on to its own checks.
void chooseLevel(Harness& h, const char* label) {
    EXPECT_TRUE(h.tapNamed("memoryBtn"));
    ASSERT_TRUE(h.shows("熟悉度"));
    ASSERT_TRUE(h.tapText(label));
}

TEST(Markers, ChoosingALevelSavesItAndRecoloursBothDiscs) {
    HarnessOptions o;
    // The entry for another word shows that a choice adds to the map instead of replacing it.
    o.documents["memory.json"] = R"({"other": 2})";
    Harness h(o);
    Host host;
    openHost(h, host, "apple");
    const auto& s = h.app->state;
    // With no entry for apple the discs start in the two unrated greys.
    EXPECT_EQ(tint(host.memory, "images/circle.png"), engine::Color::grey(0.75));
    EXPECT_EQ(tint(host.memory, "images/circle1.png"), engine::Color::grey(0.66));

    struct Step {
        const char* label;
        int level;
    };
    // Another choice replaces the level; none turns the word unrated again.
    for (Step step : {Step{"低", 1}, Step{"高", 3}, Step{"中", 2}}) {
        SCOPED_TRACE(step.label);
        chooseLevel(h, step.label);
        EXPECT_FALSE(h.shows("熟悉度"));
        // The extra parentheses stop the preprocessor from splitting the macro's arguments at the
        // commas inside the braces.
        EXPECT_EQ(documentJson(h, "memory.json"), (json{{"other", 2}, {"apple", step.level}}));
        EXPECT_EQ(memoryBtn::check(*h.app, "apple"), step.level);
        // The level indexes the theme's colour arrays directly, so level 1 reads element 1, not
        // element 0.
        EXPECT_EQ(tint(host.memory, "images/circle.png"), s.theme.memoryRgb[step.level]);
        EXPECT_EQ(tint(host.memory, "images/circle1.png"), s.theme.memoryRgb1[step.level]);
    }
}

TEST(Markers, ThePopupsCoverAndPanelChangeNothing) {
    Harness h;
    Host host;
    openHost(h, host, "apple");
    EXPECT_TRUE(h.tapNamed("memoryBtn"));
    ASSERT_TRUE(h.shows("熟悉度"));

    // The offset follows the layout scale: with a at 1 the tap lands at y 160.
    h.tap(160, 210 - 50 * h.app->state.layout.a);  // the panel, above the buttons
    EXPECT_TRUE(h.shows("熟悉度"));
    h.tap(160, 420);  // the cover
    EXPECT_FALSE(h.shows("熟悉度"));
    // Closing without a choice must not create the document, not even as an empty map.
    EXPECT_FALSE(h.document("memory.json"));
    EXPECT_EQ(tint(host.memory, "images/circle.png"), engine::Color::grey(0.75));

    // Closed by its cover, the popup opens again on the next tap.
    EXPECT_TRUE(h.tapNamed("memoryBtn"));
    EXPECT_TRUE(h.shows("熟悉度"));
}

TEST(Markers, APopupLeftWithItsScreenDoesNotBlockTheNextMarker) {
    Harness h;
    Host first, second;
    openHost(h, first, "apple", "first");
    EXPECT_TRUE(h.tapNamed("memoryBtn"));
    ASSERT_TRUE(h.shows("熟悉度"));
    // The screen goes away while its popup is still open. If anything noting an open popup
    // outlived it, the tap on the second screen's marker would open nothing.
    h.engine->scenes().removeScene("first");
    openHost(h, second, "pear", "second");
    ASSERT_FALSE(h.shows("熟悉度"));
    chooseLevel(h, "中");
    // Only pear is stored, so the abandoned popup recorded nothing for apple.
    EXPECT_EQ(documentJson(h, "memory.json"), (json{{"pear", 2}}));
}

// Two markers of each kind on one screen, as the word card's and a list's
// would be: one for each word, or both for the same word.
struct Pair {
    engine::GroupPtr memory[2], heart[2];
};

// Both words are copied into the builder. Index 0 is built first, at y 150, and index 1 at y 300;
// the tests rely on tapNamed counting in that same order.
void openPair(Harness& h, Pair& pair, const std::string& first, const std::string& second) {
    addTestScreen(h, "pair", "level0", [&h, &pair, first, second](engine::Scene& scene) {
        const std::string words[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            pair.memory[i] =
                memoryBtn::showBtn(*h.app, words[i], scene.view(), kMarkerX, 150 + 150 * i);
            pair.heart[i] =
                saveBtn::showBtn(*h.app, words[i], scene.view(), kMarkerX - 60, 150 + 150 * i);
        }
    });
    h.engine->scenes().gotoScene("pair");
    h.advance(10);
}

TEST(Markers, TwoMarkersOnOneMapKeepEachOthersChanges) {
    Harness h;
    Pair pair;
    openPair(h, pair, "apple", "pear");
    chooseLevel(h, "低");  // the first familiarity marker, for apple
    ASSERT_TRUE(h.tapNamed("memoryBtn", 1));
    ASSERT_TRUE(h.tapText("高"));
    // Both markers were drawn while the map was empty. Had the second written back a copy taken at
    // that time, apple's level would be gone.
    EXPECT_EQ(documentJson(h, "memory.json"), (json{{"apple", 1}, {"pear", 3}}));

    ASSERT_TRUE(h.tapNamed("saveBtn", 0));
    ASSERT_TRUE(h.tapNamed("saveBtn", 1));
    EXPECT_EQ(documentJson(h, "saveWords.json"), (json{{"apple", 1}, {"pear", 1}}));
    ASSERT_TRUE(h.tapNamed("saveBtn", 0));
    // Removing apple has to leave the entry that the other heart added.
    EXPECT_EQ(documentJson(h, "saveWords.json"), (json{{"pear", 1}}));
}

TEST(Markers, AMarkerTappedAfterAnotherChangedItsWordStartsFromTheFile) {
    Harness h;
    Pair pair;
    openPair(h, pair, "apple", "apple");
    const auto& s = h.app->state;

    // The second heart was drawn off; the first has since bookmarked the
    // word, so a tap on the second takes the bookmark away.
    ASSERT_TRUE(h.tapNamed("saveBtn", 0));
    ASSERT_TRUE(h.tapNamed("saveBtn", 1));
    EXPECT_EQ(documentJson(h, "saveWords.json"), json::object());
    // A heart turned off by a tap is grey 0.9, while one drawn off from the start is grey 0.95.
    EXPECT_EQ(tint(pair.heart[1], "images/bt_add_heart_off.png"), engine::Color::grey(0.9));

    chooseLevel(h, "中");
    ASSERT_TRUE(h.tapNamed("memoryBtn", 1));
    ASSERT_TRUE(h.tapText("高"));
    // Both markers write the same key, so the later choice, 3, replaces the 2 chosen through the
    // first.
    EXPECT_EQ(documentJson(h, "memory.json"), (json{{"apple", 3}}));
    EXPECT_EQ(tint(pair.memory[1], "images/circle.png"), s.theme.memoryRgb[3]);
}

TEST(Markers, OnlyTheLevelsOneToThreeCountAsRated) {
    struct Case {
        json value;
        std::optional<int> level;
    };
    // Both the kind and the value count: 3.0 passes as 3, but 2.5 must not be cut down to 2, and
    // the string, the boolean and the array are refused whatever they hold.
    const Case cases[] = {
        {1, 1},
        {2, 2},
        {3, 3},
        {3.0, 3},
        {0, std::nullopt},
        {4, std::nullopt},
        {-1, std::nullopt},
        {2.5, std::nullopt},
        {"2", std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        {json::array({2}), std::nullopt},
    };
    // One harness serves all the rows, so each check has to see the document just written, not one
    // read for an earlier row.
    Harness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // A braced pair that starts with a string becomes an object, so the row for 2.5 writes
        // {"apple":2.5}.
        h.writeDocument("memory.json", json{{"apple", c.value}}.dump());
        EXPECT_EQ(memoryBtn::check(*h.app, "apple"), c.level);
    }
}

TEST(Markers, LevelsAndBookmarksSurviveARestart) {
    HarnessOptions o;
    // Both harnesses get this directory through the same options. The process id keeps test
    // processes running at the same time apart.
    o.documentsDir = std::filesystem::temp_directory_path() /
                     ("lexicon-markers-restart-" + std::to_string(::getpid()));
    // Ids are reused, so an earlier run that ended early may have left files under this name.
    std::filesystem::remove_all(*o.documentsDir);
    {
        // The inner scope destroys the first app before the second starts, leaving the files as
        // the link between them.
        Harness h(o);
        Host host;
        openHost(h, host, "apple");
        chooseLevel(h, "高");
        EXPECT_TRUE(h.tapNamed("saveBtn"));
    }
    {
        Harness h(o);
        Host host;
        openHost(h, host, "apple");
        EXPECT_EQ(memoryBtn::check(*h.app, "apple"), 3);
        EXPECT_EQ(saveBtn::check(*h.app, "apple"), 1);
        EXPECT_EQ(tint(host.memory, "images/circle.png"), h.app->state.theme.memoryRgb[3]);
        // The heart keeps the same image path when bookmarked; the tint alone shows its state.
        EXPECT_EQ(tint(host.heart, "images/bt_add_heart_off.png"), (engine::Color{1, 0.6, 0.6, 1}));
    }
    std::filesystem::remove_all(*o.documentsDir);
}

TEST(Markers, AHeartTappedTwiceRemovesTheKeyAndNeverWritesZero) {
    HarnessOptions o;
    o.documents["saveWords.json"] = R"({"other": 1})";
    Harness h(o);
    Host host;
    openHost(h, host, "apple");
    const std::string heart = "images/bt_add_heart_off.png";
    EXPECT_EQ(tint(host.heart, heart), engine::Color::grey(0.95));

    EXPECT_TRUE(h.tapNamed("saveBtn"));
    EXPECT_EQ(documentJson(h, "saveWords.json"), (json{{"other", 1}, {"apple", 1}}));
    EXPECT_EQ(tint(host.heart, heart), (engine::Color{1, 0.6, 0.6, 1}));
    EXPECT_TRUE(h.tapNamed("saveBtn"));
    EXPECT_EQ(documentJson(h, "saveWords.json"), (json{{"other", 1}}));
    EXPECT_EQ(tint(host.heart, heart), engine::Color::grey(0.9));
}

TEST(Markers, UnbookmarkingTheOnlyWordLeavesAnEmptyObject) {
    HarnessOptions o;
    o.documents["saveWords.json"] = R"({"apple": 1})";
    Harness h(o);
    Host host;
    openHost(h, host, "apple");
    EXPECT_TRUE(h.tapNamed("saveBtn"));
    // Compares the raw text: the document stays, holding an empty object, and is not deleted.
    EXPECT_EQ(h.document("saveWords.json"), "{}");
}

TEST(Markers, OnlyTheValueOneIsABookmark) {
    struct Case {
        json value;
        bool bookmarked;
    };
    // The boolean true is not a bookmark although it would convert to 1, while 1.0 compares equal
    // to 1 and is.
    const Case cases[] = {{1, true},    {1.0, true},   {0, false},      {2, false},
                          {"1", false}, {true, false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        HarnessOptions o;
        o.documents["saveWords.json"] = json{{"apple", c.value}}.dump();
        // Each row needs its own harness because the tap below changes the map.
        Harness h(o);
        EXPECT_EQ(saveBtn::check(*h.app, "apple").has_value(), c.bookmarked);
        // A tap always gives the opposite of what the heart showed.
        Host host;
        openHost(h, host, "apple");
        EXPECT_TRUE(h.tapNamed("saveBtn"));
        // A value such as 2 counts as not bookmarked, so the tap overwrites it with 1 instead of
        // removing the key.
        json after = c.bookmarked ? json::object() : json{{"apple", 1}};
        EXPECT_EQ(documentJson(h, "saveWords.json"), after);
    }
}

TEST(Markers, TheHeartHoldsTheTouchGuardUntilThirtyMsAfterItsTouch) {
    Harness h;
    Host host;
    openHost(h, host, "apple");
    auto& s = h.app->state;
    using Phase = engine::TouchEvent::Phase;
    const double x = kMarkerX - 60, y = kMarkerY;

    h.touch(Phase::Began, x, y);
    EXPECT_TRUE(s.shell.isHeartPress);
    // The guard does not run out while the finger stays down; its delay counts from the release.
    h.advance(200);
    EXPECT_TRUE(s.shell.isHeartPress);
    h.touch(Phase::Ended, x, y);
    EXPECT_EQ(saveBtn::check(*h.app, "apple"), 1);  // toggled at once
    // At 29 the guard still holds, and the 2 added below bring the total to 31, just past the
    // thirty.
    h.advance(29);
    EXPECT_TRUE(s.shell.isHeartPress);
    h.advance(2);
    EXPECT_FALSE(s.shell.isHeartPress);

    // A cancelled touch clears the guard at once and toggles nothing.
    h.touch(Phase::Began, x, y);
    EXPECT_TRUE(s.shell.isHeartPress);
    h.touch(Phase::Cancelled, x, y);
    EXPECT_FALSE(s.shell.isHeartPress);
    // The word is still bookmarked from the first touch; a toggle here would have removed it.
    EXPECT_EQ(saveBtn::check(*h.app, "apple"), 1);

    // A touch that slides off the heart still clears the guard, and only a
    // release on the heart toggles.
    h.touch(Phase::Began, x, y);
    h.touch(Phase::Moved, x, y + 100);
    h.touch(Phase::Ended, x, y + 100);
    h.advance(31);
    EXPECT_FALSE(s.shell.isHeartPress);
    EXPECT_EQ(saveBtn::check(*h.app, "apple"), 1);
}

TEST(Markers, ACorruptMapIsKeptAsideAndNotOverwritten) {
    struct Case {
        const char* file;
        const char* tapLabel;  // a level to choose, or none for the heart
        json saved;
    };
    const Case cases[] = {
        {"memory.json", "低", json{{"apple", 1}}},
        {"saveWords.json", nullptr, json{{"apple", 1}}},
    };
    // The text breaks off after the key fig, so the whole document fails to parse although the
    // pear entry is complete.
    const std::string broken = R"({"pear": 2, "fig": )";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        HarnessOptions o;
        o.documents[c.file] = broken;
        Harness h(o);
        Host host;
        openHost(h, host, "apple");
        // The copy is already there before any tap, so opening the app and its markers is enough
        // to move the file.
        EXPECT_EQ(h.document(std::string(c.file) + ".bad"), broken);
        EXPECT_TRUE(
            logged(h, std::string("Moved unreadable ") + c.file + " aside as " + c.file + ".bad"));
        if (c.tapLabel) {
            chooseLevel(h, c.tapLabel);
        } else {
            EXPECT_TRUE(h.tapNamed("saveBtn"));
        }
        // The new map starts empty: pear is not recovered from the broken text.
        EXPECT_EQ(documentJson(h, c.file), c.saved);
        // The save that follows must leave the copy as it was.
        EXPECT_EQ(h.document(std::string(c.file) + ".bad"), broken);
    }
}

}  // namespace
