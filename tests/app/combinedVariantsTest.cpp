/*
 * Checks two sibling scenes of the combined list where they behave in their own way: the bookmark
 * title, the release of the touch guard, the reading aloud, the hints of an empty list and the
 * hearts. Both run on one harness, so documents written in a test apply to whichever scene is
 * opened next. Timing is tested by pressing play and letting listen step the engine's clock while
 * it notes new speech. What is expected is therefore a list of times and texts counted from the
 * call to listen.
 */
#include <gtest/gtest.h>

#include "combinedFixture.h"
#include "screenPixels.h"

using namespace combined_fixture;
using Phase = engine::TouchEvent::Phase;

namespace {

const char* kCopy = "words - 複製";
const char* kBefore = "words - 還沒加朗讀次數前";

// Twelve words fit into unit 1, so the whole book is on one list.
struct Variants : ::testing::Test {
    Variants() : h(withBook(numberedBook(12))) {
        addStandIns(h, kCopy);
        addStandIns(h, kBefore);
    }
    // Sends the press and the release without advancing the clock in between, so a following
    // listen counts from the press. A missing button makes at(0) throw and fails the test.
    void press(const std::string& name) {
        engine::Bounds b = h.findNamed(name).at(0)->contentBounds();
        h.touch(Phase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        h.touch(Phase::Ended, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // What was spoken from now until `ms` later, each with when.
    std::vector<std::pair<double, std::string>> listen(double ms) {
        std::vector<std::pair<double, std::string>> out;
        const double start = h.engine->now();
        size_t from = h.speech.spoken.size();
        // Steps by 50 ms, so a time is the end of the step in which the speech turned up, and
        // intervals are exact only to that step. Speech from before the call is left out, as
        // `from` starts at the current count.
        while (h.engine->now() < start + ms) {
            h.advance(50);
            for (; from < h.speech.spoken.size(); ++from)
                out.push_back({h.engine->now() - start, h.speech.spoken[from].text});
        }
        return out;
    }
    Harness h;
};

TEST_F(Variants, BothTitleTheBookmarksAsFavouritesAndFreeTheGuardSooner) {
    h.writeDocument("saveWords1.json", "[2, 1]");
    for (const char* scene : {kCopy, kBefore}) {
        SCOPED_TRACE(scene);
        openList(h, "save", 1, scene);
        EXPECT_TRUE(h.shows("我的最愛 (2)"));
        EXPECT_EQ(h.app->state.study.wordList, scene);
        press("playButton");
        press("powerSaving");
        // The guard is up while the finger is down and must be gone 30 ms after it lifts.
        h.touch(Phase::Began, 160, 300);
        EXPECT_TRUE(h.app->state.shell.isHeartPress);
        h.touch(Phase::Ended, 160, 300);
        h.advance(30);
        EXPECT_FALSE(h.app->state.shell.isHeartPress);
    }
}

// The word is read twice, 3000 ms apart, and its meaning 3000 ms after that. The stored count of 3
// changes nothing. "意思1" is spoken without its digit and with a comma and a space added.
TEST_F(Variants, WithoutReadCountsEveryPassReadsTheNextRowAndItsMeaning) {
    h.writeDocument("page07_mode12", "3");  // read, and nothing depends on it
    h.writeDocument("page07_mode8", "1.2");
    openList(h, "normal", 1, kBefore);
    press("playButton");
    EXPECT_EQ(listen(6200), (std::vector<std::pair<double, std::string>>{
                                {200, "w1"}, {3200, "w1"}, {6200, "意思, "}}));
    EXPECT_EQ(h.speech.spoken.back().options.rate, 1.2);
    EXPECT_EQ(h.speech.spoken.back().options.language, "zh-TW");
    // Lets time pass while the meaning is still being spoken. The next word is timed from
    // finish(), which ends it, and comes 2200 ms later.
    listen(300);
    h.speech.finish();
    EXPECT_EQ(listen(2200), (std::vector<std::pair<double, std::string>>{{2200, "w2"}}));

    // After a row tap, play starts at the row below it.
    press("playButton");
    const engine::Point row4 = rowCentre(h, 3);
    h.touch(Phase::Began, row4.x, row4.y);
    h.touch(Phase::Ended, row4.x, row4.y);
    press("playButton");
    // Row index 3 is word 4, so reading goes on with w5 after the usual 200 ms.
    EXPECT_EQ(listen(200).back().second, "w5");
}

// With speech failing, no finish() is needed to move on: the next word follows 7100 - 6200 = 900
// ms after the meaning was tried.
TEST_F(Variants, WithoutReadCountsAnUnstartedMeaningIsGivenUpSooner) {
    openList(h, "normal", 1, kBefore);
    h.speech.failing = true;
    press("playButton");
    EXPECT_EQ(listen(7100), (std::vector<std::pair<double, std::string>>{
                                {200, "w1"}, {3200, "w1"}, {6200, "意思, "}, {7100, "w2"}}));
}

TEST_F(Variants, WithoutReadCountsAnEmptyListShowsHintsOnlyForTheCustomUnit) {
    openList(h, "save", 1, kBefore);
    EXPECT_FALSE(h.shows("不想從A開始背嗎"));
    press("playButton");
    h.advance(1000);
    EXPECT_EQ(h.speech.spoken.size(), 1u);
    openList(h, "custom", 1, kBefore);
    auto hint = h.findText("不想從A開始背嗎");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->font(), engine::Font::systemBold());
    EXPECT_EQ(hint->size(), 12);
    // A second icon would belong to the hints' cover, which this scene does without.
    EXPECT_EQ(h.findNamed("images/customIcon.png").size(), 1u);  // the button's own

    openList(h, "save", 1, kCopy);
    EXPECT_TRUE(h.shows("不想從A開始背嗎"));
}

// The up arrow of an empty list's hints, on the screen on show.
std::vector<std::shared_ptr<engine::Image>> hintArrows(const Harness& h) {
    std::vector<std::shared_ptr<engine::Image>> out;
    std::vector<engine::ObjectPtr> stack{h.engine->scenes().current()->view().shared_from_this()};
    // Walks the object tree of the current view with its own stack. The arrow is recognised by its
    // image path, and the order of the results means nothing.
    while (!stack.empty()) {
        auto o = stack.back();
        stack.pop_back();
        if (auto image = std::dynamic_pointer_cast<engine::Image>(o);
            image && image->path == "images/upArrow1.png")
            out.push_back(image);
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o))
            stack.insert(stack.end(), g->children().begin(), g->children().end());
    }
    return out;
}

// Without the cover the arrow lies on the list's background, and must stand
// out from it as the hints under it do, in both modes; on the cover of the
// other lists it stays the white arrow.
TEST_F(Variants, WithoutReadCountsTheEmptyCustomUnitsArrowReadsOnTheBackground) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the list is opened, so that the screen is built in these colours.
        h.app->state.theme.mainBgColor = dark ? 0.095 : 1;
        openList(h, "custom", 1, kBefore);
        auto arrows = hintArrows(h);
        ASSERT_EQ(arrows.size(), 1u);
        const QImage screen = screen_pixels::painted(h);
        const QRect box = screen_pixels::devicePixels(screen, arrows[0]->contentBounds());
        ASSERT_FALSE(box.isEmpty());
        // The background is a grey: 1 gives 255, and 0.095 * 255 = 24.2 gives 24.
        const int level = static_cast<int>(std::lround(h.app->state.theme.mainBgColor * 255));
        const QRgb background = qRgb(level, level, level);
        // The arrow fills just part of its box and the rest is background, so the pixel that
        // differs most decides, not the average.
        int strongest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(
                    strongest, screen_pixels::channelDistance(screen.pixel(x, y), background));
        EXPECT_GT(strongest, 120) << "the arrow stands out from the background";

        openList(h, "custom", 1, kCopy);
        arrows = hintArrows(h);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_FALSE(arrows[0]->tint) << "white on the cover";
    }
}

TEST_F(Variants, WithoutReadCountsTheHeartShowsOnlyWhenMarked) {
    h.writeDocument("saveWords1.json", "[2]");
    openList(h, "normal", 1, kBefore);
    auto hearts = h.findNamed("heartButton");
    // Almost transparent but still there: the unmarked heart must keep its place and take the tap
    // below.
    EXPECT_EQ(hearts.at(0)->alpha, 0.01);
    EXPECT_EQ(hearts.at(1)->alpha, 1);
    engine::Bounds b = hearts.at(0)->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    // Read from the object found before the tap, so the heart has to change in place.
    EXPECT_EQ(hearts.at(0)->alpha, 1);
    EXPECT_EQ(fileJson(h, "saveWords1.json"), json({1, 2}));
}

}  // namespace
