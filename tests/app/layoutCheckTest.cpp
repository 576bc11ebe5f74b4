// The layout check of the screen tour finds each of its four faults on a
// small screen that shows it, and passes the places that are sound.
#include "support/layoutCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace {

using engine::Color;
using engine::Font;
using engine::Group;
using testing_support::Harness;
using Rule = testing_support::LayoutViolation::Rule;

void tappable(Harness& h, Group& g, double x, double y, double w, double height) {
    auto r = h.engine->newRect(g, x, y, w, height);
    r->fill = Color{1, 1, 1, 0.01};
    r->setTouchListener([](const engine::TouchEvent&) { return true; });
}

struct Case {
    const char* what;
    std::function<void(Harness&, Group&)> build;
    std::vector<Rule> found;  // none for a sound screen
};

const Case kCases[] = {
    {"a row with a button wholly inside it",
     [](Harness& h, Group& g) {
         tappable(h, g, 160, 200, 320, 40);
         tappable(h, g, 300, 200, 30, 30);
     },
     {}},
    {"two buttons that partly overlap",
     [](Harness& h, Group& g) {
         tappable(h, g, 160, 200, 200, 40);
         tappable(h, g, 160, 230, 100, 40);
     },
     {Rule::Untouchable}},
    {"buttons sharing an edge",
     [](Harness& h, Group& g) {
         tappable(h, g, 160, 200, 200, 40);
         tappable(h, g, 160, 240.5, 200, 40);
     },
     {}},
    {"a button under a dialog's cover",
     [](Harness& h, Group& g) {
         tappable(h, g, 160, 200, 200, 40);
         tappable(h, g, 160, 240, 320, 480);
         tappable(h, g, 160, 210, 100, 40);
     },
     {}},
    {"a text off the right edge",
     [](Harness& h, Group& g) { h.engine->newText(g, "儲存", 330, 20, Font::systemBold(), 16); },
     {Rule::OffContent}},
    {"a text under a button drawn after it",
     [](Harness& h, Group& g) {
         h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16);
         tappable(h, g, 160, 320, 280, 40);
     },
     {Rule::TextCovered}},
    {"a text under a pale rectangle",
     [](Harness& h, Group& g) {
         h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16);
         h.engine->newRect(g, 160, 300, 280, 40)->fill = Color{0, 0, 0, 0.3};
     },
     {}},
    {"a text under an opaque rectangle",
     [](Harness& h, Group& g) {
         h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16);
         h.engine->newRect(g, 160, 310, 280, 20)->fill = Color{0, 0, 0, 1};
     },
     {Rule::TextCovered}},
    {"a button's own label",
     [](Harness& h, Group& g) {
         engine::Button::make(*h.engine, g,
                              {.x = 160, .y = 300, .width = 200, .height = 40,
                               .shape = engine::ButtonOptions::Shape::Rect, .label = "開 始",
                               .onRelease = [](const engine::TouchEvent&) {}});
     },
     {}},
    {"a two-line text clipped to a line and a half",
     [](Harness& h, Group& g) {
         auto box = h.engine->newGroup(g);
         auto t = h.engine->newText(*box, "國\n國", 20, 100, Font::system(), 16);
         t->anchorY = 0;
         box->clip = engine::Bounds{0, 100, 320, 100 + t->height() * 0.75};
     },
     {Rule::CutLine}},
    {"a two-line text clipped to one line",
     [](Harness& h, Group& g) {
         auto box = h.engine->newGroup(g);
         auto probe = h.engine->newText(*box, "國", 20, 0, Font::system(), 16);
         const double one = probe->height();
         probe->removeSelf();
         auto t = h.engine->newText(*box, "國\n國", 20, 100, Font::system(), 16);
         t->anchorY = 0;
         box->clip = engine::Bounds{0, 100, 320, 100 + one};
     },
     {}},
    {"the power-saving button over the back arrow's touch area",
     [](Harness& h, Group& g) {
         tappable(h, g, 20, 17, 80, 34);
         g.children().back()->name = "backBtn";
         auto strip = h.engine->newGroup(g);
         strip->name = "powerSaving";
         tappable(h, *strip, 82, 17, 105, 34);
     },
     {}},
    {"another button over the back arrow's touch area",
     [](Harness& h, Group& g) {
         tappable(h, g, 20, 17, 80, 34);
         g.children().back()->name = "backBtn";
         tappable(h, g, 82, 17, 105, 34);
     },
     {Rule::Untouchable}},
    {"a text scrolled out of a scroll view's window",
     [](Harness& h, Group& g) {
         auto view = engine::ScrollView::make(*h.engine, g,
                                              {.left = 0, .top = 100, .width = 320, .height = 100});
         h.engine->newText(view->content(), "apple", 100, 300, Font::system(), 16);
     },
     {}},
};

TEST(LayoutCheck, FindsWhatEachScreenBreaks) {
    for (const Case& c : kCases) {
        Harness h;
        testing_support::addTestScreen(h, "fixture", std::nullopt,
                                       [&](engine::Scene& s) { c.build(h, s.view()); });
        h.engine->scenes().gotoScene("fixture");
        h.advance(400);
        std::vector<Rule> found;
        for (const auto& v : testing_support::checkLayout(*h.engine, h)) found.push_back(v.rule);
        EXPECT_EQ(found, c.found) << c.what;
    }
}

TEST(LayoutCheck, ANativeFieldOverADialogCoversIt) {
    Harness h;
    testing_support::addTestScreen(h, "fixture", std::nullopt, [&](engine::Scene& s) {
        h.engine->newText(s.view(), "是否要結束程式?", 160, 200, Font::system(), 14);
    });
    h.engine->scenes().gotoScene("fixture");
    auto field = h.app->platform.createTextInput(false);
    field->setFrame(160, 215, 240, 30);  // over the lower half of the message
    h.advance(400);
    auto found = testing_support::checkLayout(*h.engine, h);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, Rule::TextCovered);
    EXPECT_NE(found[0].objects.find("native field"), std::string::npos);
}

}  // namespace
