/*
 * Starts the app on a fresh harness for each of four device shapes and checks how the login
 * screen's drawn texts, its two text inputs and whatever is laid over them fit together. shaped()
 * turns a shape into harness options, and SCOPED_TRACE puts the shape into the failure messages.
 * The inputs are told apart by creation order: the last one in textInputs is the password, the one
 * before it the account.
 */
#include <gtest/gtest.h>

#include "lib/alert.h"
#include "support/harness.h"

using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

struct Shape {
    int width, height;
};
// 16:9, 4:3, 19.5:9 and 20:9: on the tall ones a height of 30 x a is less
// than a text of size 17 is high.
const Shape kShapes[] = {{360, 640}, {768, 1024}, {1080, 2340}, {1440, 3200}};

HarnessOptions shaped(Shape shape) {
    HarnessOptions o;
    o.deviceWidth = shape.width;
    o.deviceHeight = shape.height;
    return o;
}

// A field's x and y are its centre: one at y 100 with height 40 spans 80 to 120.
engine::Bounds frameOf(const testing_support::FakeTextInput& field) {
    return {field.x - field.width / 2, field.y - field.height / 2, field.x + field.width / 2,
            field.y + field.height / 2};
}

// The placeholders lie under their transparent fields: a tap anywhere on
// one reaches its field.
TEST(LoginPageLayout, EachPlaceholderLiesWithinItsFieldAtEveryShape) {
    for (Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Harness h(shaped(shape));
        ASSERT_EQ(h.scene(), "loginPage");
        // With fewer than two fields the unsigned size() - 2 below would wrap to a huge index.
        ASSERT_GE(h.textInputs.size(), 2u);
        const auto& account = *h.textInputs[h.textInputs.size() - 2];
        const auto& password = *h.textInputs.back();
        for (auto [hint, field] : {std::pair{"學號", &account}, {"密碼", &password}}) {
            auto text = h.findText(hint);
            ASSERT_NE(text, nullptr);
            const engine::Bounds box = text->contentBounds(), frame = frameOf(*field);
            EXPECT_GE(box.yMin, frame.yMin) << hint;
            EXPECT_LE(box.yMax, frame.yMax) << hint;
        }
    }
}

TEST(LoginPageLayout, AToastLeavesTheHeadingClearAtEveryShape) {
    for (Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Harness h(shaped(shape));
        app::alert2(*h.app, "目前沒有紀錄");
        auto toast =
            std::static_pointer_cast<engine::Group>(h.engine->stage().overlay()->children().back());
        // The toast is the overlay's newest child, and its first child is measured for the lower
        // edge. Since y grows downward, the heading is clear when it starts at or below that edge.
        const double toastBottom = toast->children().front()->contentBounds().yMax;
        auto heading = h.findText("學生帳號");
        ASSERT_NE(heading, nullptr);
        EXPECT_GE(heading->contentBounds().yMin, toastBottom);
    }
}

TEST(LoginPageLayout, TheQuitPromptHidesBothFieldsUntilItIsAnswered) {
    for (Shape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Harness h(shaped(shape));
        ASSERT_GE(h.textInputs.size(), 2u);
        const auto account = h.textInputs[h.textInputs.size() - 2], password = h.textInputs.back();
        h.backKey();
        h.advance(300);
        ASSERT_TRUE(h.shows("是否要結束程式?"));
        EXPECT_FALSE(account->visible);
        EXPECT_FALSE(password->visible);
        ASSERT_TRUE(h.tapText("NO"));
        EXPECT_TRUE(account->visible);
        EXPECT_TRUE(password->visible);
        EXPECT_EQ(h.system.quitRequests, 0);
    }
}

}  // namespace
