// The familiarity run's rules: ratings and their tally, the box tint and
// the phonetics line.
#include <gtest/gtest.h>

#include "quiz/familiarityRun.h"

namespace quiz_test {
namespace {

using app::quiz::MemoryCount;
using json = nlohmann::json;

// Four words rated 低, 低, 中, 高: the tally reads 2, 1, 1, and the kept map
// holds each rating beside the words rated elsewhere.
TEST(FamiliarityRun, RatingsGoIntoTheKeptMapAndTheTally) {
    json kept = {{"zebra", 3}, {"apple", 2}};
    MemoryCount tally{0, 0, 0};
    EXPECT_TRUE(app::quiz::rate(kept, "apple", 1, tally));
    EXPECT_TRUE(app::quiz::rate(kept, "bread", 1, tally));
    EXPECT_TRUE(app::quiz::rate(kept, "cheese", 2, tally));
    EXPECT_TRUE(app::quiz::rate(kept, "dates", 3, tally));
    EXPECT_EQ(tally, (MemoryCount{2, 1, 1}));
    EXPECT_EQ(kept, (json{{"zebra", 3}, {"apple", 1}, {"bread", 1}, {"cheese", 2}, {"dates", 3}}));

    // The same word again: the map keeps the latest, the tally counts both.
    EXPECT_TRUE(app::quiz::rate(kept, "apple", 3, tally));
    EXPECT_EQ(kept["apple"], 3);
    EXPECT_EQ(tally, (MemoryCount{2, 1, 2}));
}

TEST(FamiliarityRun, ARatingThatIsNoLevelChangesNothing) {
    json kept = {{"apple", 2}};
    json notAMap = json::array({1, 2});
    MemoryCount tally{0, 0, 0};
    EXPECT_FALSE(app::quiz::rate(kept, "apple", 0, tally));
    EXPECT_FALSE(app::quiz::rate(kept, "apple", 4, tally));
    EXPECT_FALSE(app::quiz::rate(kept, "", 2, tally));
    EXPECT_FALSE(app::quiz::rate(notAMap, "apple", 2, tally));
    EXPECT_EQ(kept, (json{{"apple", 2}}));
    EXPECT_EQ(notAMap, json::array({1, 2}));
    EXPECT_EQ(tally, (MemoryCount{0, 0, 0}));
}

TEST(FamiliarityRun, TheBoxTakesTheLevelsColourOrTheThemeTint) {
    const engine::Color high{0.4, 0.8, 0.5, 1};
    const engine::Color light = app::quiz::boxTint(high, 1, 0.25, 0.36, 0.81);
    EXPECT_EQ(light.r, 0.4);
    EXPECT_NEAR(light.a, 0.22, 1e-12);
    EXPECT_NEAR(app::quiz::boxTint(high, 0.1, 0.25, 0.36, 0.81).a, 0.104, 1e-12);
    const engine::Color unrated = app::quiz::boxTint(std::nullopt, 1, 0.25, 0.36, 0.81);
    EXPECT_NEAR(unrated.r, 0.5, 1e-12);
    EXPECT_NEAR(unrated.g, 0.6, 1e-12);
    EXPECT_NEAR(unrated.b, 0.9, 1e-12);
    EXPECT_NEAR(unrated.a, 0.18, 1e-12);
}

TEST(FamiliarityRun, PhoneticsShowUnlessEmptyOrAFullStop) {
    EXPECT_TRUE(app::quiz::showsPhonetics("ˋæpḷ"));
    EXPECT_FALSE(app::quiz::showsPhonetics(""));
    EXPECT_FALSE(app::quiz::showsPhonetics("."));
    EXPECT_TRUE(app::quiz::showsPhonetics(".."));
    EXPECT_EQ(app::quiz::phoneticsText("ˋæpḷ"), "[ˋæpḷ]");
}

}  // namespace
}  // namespace quiz_test
