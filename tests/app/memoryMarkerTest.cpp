/*
 * Checks a marker that draws one disc in fixed colours, always reports no level, and saves the
 * choice made in its popup to memory.json. The fixture's open() builds the marker on a fresh
 * screen, and disc() reads the tint that the tests compare. Seeded documents go in through the
 * fixture's constructor, since the harness is built there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lib/memory.h"
#include "support/harness.h"
#include "support/testScreen.h"

using testing_support::Harness;
using testing_support::HarnessOptions;
using json = nlohmann::json;

namespace {

struct MemoryMarker : ::testing::Test {
    explicit MemoryMarker(HarnessOptions o = {}) : h(std::move(o)) {}
    // Removing the old screen first forces a rebuild, so a test may call this repeatedly. The
    // local marker can be captured by reference because the builder runs before this returns.
    engine::GroupPtr open(const std::string& word) {
        engine::GroupPtr marker;
        testing_support::addTestScreen(h, "host", "level0", [&](engine::Scene& scene) {
            marker = app::memory::showBtn(*h.app, word, scene.view(), 160, 330);
        });
        h.engine->scenes().removeScene("host");
        h.engine->scenes().gotoScene("host");
        h.advance(10);
        return marker;
    }
    // Reads the first image child only; with no image or no tint it gives a default Color.
    engine::Color disc(const engine::GroupPtr& marker) {
        for (const auto& child : marker->children())
            if (auto image = std::dynamic_pointer_cast<engine::Image>(child))
                return image->tint.value_or(engine::Color{});
        return {};
    }
    Harness h;
};

struct RatedMarker : MemoryMarker {
    // Static because it runs before the base fixture exists.
    static HarnessOptions rated() {
        HarnessOptions o;
        o.documents["memory.json"] = R"({"apple": 2})";
        return o;
    }
    RatedMarker() : MemoryMarker(rated()) {}
};

TEST_F(RatedMarker, ShowsOneDiscInItsOwnColoursAndChecksNothing) {
    auto marker = open("apple");
    EXPECT_EQ(disc(marker), (engine::Color{0.83, 0.83, 0, 0.51}));
    // The stored map rates apple 2, yet this check reports nothing.
    EXPECT_EQ(app::memory::check(*h.app, "apple"), std::nullopt);
    EXPECT_EQ(disc(open("pear")), engine::Color::grey(0.8));
}

TEST_F(MemoryMarker, ItsPopupClosesOnlyByAChoice) {
    auto marker = open("apple");
    h.tap(160, 330);
    ASSERT_TRUE(h.shows("熟悉度"));
    // The cover, the panel beside the squares, a corner.
    for (auto [x, y] : {std::pair{20.0, 20.0}, {160.0, 185.0}, {300.0, 460.0}}) {
        h.tap(x, y);
        EXPECT_TRUE(h.shows("熟悉度"));
    }
    EXPECT_FALSE(h.document("memory.json"));
    ASSERT_TRUE(h.tapNamed("memoryLevel1"));
    EXPECT_FALSE(h.shows("熟悉度"));
    EXPECT_EQ(json::parse(*h.document("memory.json")), json({{"apple", 1}}));
    EXPECT_EQ(disc(marker), (engine::Color{1, 0.35, 0.35, 0.425}));
    // A new popup opens after the choice; the removal of its screen ends one.
    h.tap(160, 330);
    ASSERT_TRUE(h.shows("熟悉度"));
    // Rebuilding the screen discards the open popup, and the tap below shows that a new one can
    // still open.
    open("apple");
    EXPECT_FALSE(h.shows("熟悉度"));
    h.tap(160, 330);
    EXPECT_TRUE(h.shows("熟悉度"));
}

}  // namespace
