// The layout check of the screen tour finds each of its five faults on a
// small screen that shows it, and passes the places that are sound.
#include "support/layoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The position is the centre and not a corner, so tappable(h, g, 160, 200, 320, 40) takes touches
// over x 0 to 320 and y 180 to 220. The fill has an alpha of only 0.01, so what the check reports
// about these rectangles comes from their touch area and not from their paint.
void tappable(Harness& h, Group& g, double x, double y, double w, double height) {
    auto r = h.engine->newRect(g, x, y, w, height);
    r->fill = Color{1, 1, 1, 0.01};
    r->setTouchListener([](const engine::TouchEvent&) { return true; });
}

// The engine's texts are white until a screen colours them; the fixtures'
// lie on the white background, so they are drawn black.
std::shared_ptr<engine::Text> dark(std::shared_ptr<engine::Text> t) {
    t->fill = Color::grey(0);
    return t;
}

// The dictionary panel's back button: a label whose empty lines make it
// three lines high, on a bar 34 high at the top.
std::shared_ptr<engine::Button> tallLabel(Harness& h, Group& g) {
    return engine::Button::make(*h.engine, g,
                                {.x = 30, .y = 17, .width = 60, .height = 34,
                                 .label = "\n   返回   \n", .font = Font::system(),
                                 .onRelease = [](const engine::TouchEvent&) {}});
}

// A text at x 8 and, drawn after it, a word button whose left edge lies
// `into` units inside the text's box, the way a squeezed line of words
// lies (each word keeps the space after it).
void squeezed(Harness& h, Group& g, double into) {
    // With its anchor at 0 the text runs from x 8 to 8 plus its width, and the button starts
    // `into` units before that end. An `into` of 3 lays the word over the last 3 units of "Tourism
    // ", trailing space included.
    auto text = dark(h.engine->newText(g, "Tourism ", 8, 200, Font::system(), 15));
    text->anchorX = 0;
    auto word = engine::Button::make(*h.engine, g,
                                     {.x = 8 + text->width() - into, .y = 200, .label = "has ",
                                      .font = Font::system(), .fontSize = 15,
                                      .onRelease = [](const engine::TouchEvent&) {}});
    // The label is anchored at its left edge as well, so that the button's x is where the word
    // begins; a centred label would reach further left and overlap by more than `into`.
    word->labelText()->anchorX = 0;
}

// How wide a space is at the size of `squeezed`.
double spaceWidth(Harness& h) {
    // The two strings differ by the space alone, so subtracting their widths leaves what the space
    // adds between letters at size 15.
    auto& metrics = *h.app->platform.textMetrics;
    return metrics.measure("a a", Font::system(), 15, 0).width -
           metrics.measure("aa", Font::system(), 15, 0).width;
}

// One small screen and the faults expected on it. The build function gets a harness of its own,
// and the findings are compared as a whole list, so their number and order count too.
struct Case {
    const char* what;
    std::function<void(Harness&, Group&)> build;
    std::vector<Rule> found;  // none for a sound screen
};

// Many cases come in pairs that differ in a single property, such as opacity, clip height or a
// name. A change to a rule should keep both halves of a pair, since the sound half guards against
// false findings.
const Case kCases[] = {
    {"a row with a button wholly inside it",
     [](Harness& h, Group& g) {
         // The row spans x 0 to 320 and y 180 to 220, the button x 285 to 315 and y 185 to 215.
         // Full containment is accepted, unlike the partial overlap of the next case.
         tappable(h, g, 160, 200, 320, 40);
         tappable(h, g, 300, 200, 30, 30);
     },
     {}},
    {"two buttons that partly overlap",
     [](Harness& h, Group& g) {
         // These cover y 180 to 220 and y 210 to 250, so they share a strip ten units high while
         // each also has a part of its own.
         tappable(h, g, 160, 200, 200, 40);
         tappable(h, g, 160, 230, 100, 40);
     },
     {Rule::Untouchable}},
    {"buttons sharing an edge",
     [](Harness& h, Group& g) {
         // The upper button ends at 200 + 20 = 220 and the lower one starts at 240.5 - 20 = 220.5,
         // so they meet without sharing any area.
         tappable(h, g, 160, 200, 200, 40);
         tappable(h, g, 160, 240.5, 200, 40);
     },
     {}},
    {"a button under a dialog's cover",
     [](Harness& h, Group& g) {
         tappable(h, g, 160, 200, 200, 40);
         // The cover fills 320 by 480 and is added between the two buttons. The last button
         // overlaps the first at y 190 to 220, but the first is already out of reach beneath the
         // cover, so nothing is reported.
         tappable(h, g, 160, 240, 320, 480);
         tappable(h, g, 160, 210, 100, 40);
     },
     {}},
    {"a text off the right edge",
     [](Harness& h, Group& g) { dark(h.engine->newText(g, "儲存", 330, 20, Font::systemBold(), 16)); },
     {Rule::OffContent}},
    {"a text under a button drawn after it",
     [](Harness& h, Group& g) {
         // The text is centred on y 300 and the button starts at 320 - 20 = 300, so the lower half
         // of the text lies under it. The finding comes although the button is nearly transparent.
         dark(h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16));
         tappable(h, g, 160, 320, 280, 40);
     },
     {Rule::TextCovered}},
    {"a text under a pale rectangle",
     [](Harness& h, Group& g) {
         dark(h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16));
         // An alpha of 0.3 leaves the text readable and the rectangle has no touch listener, so it
         // counts neither as paint over the text nor as a button over it.
         h.engine->newRect(g, 160, 300, 280, 40)->fill = Color{0, 0, 0, 0.3};
     },
     {}},
    {"a text under an opaque rectangle",
     [](Harness& h, Group& g) {
         dark(h.engine->newText(g, "繼續加油！", 160, 300, Font::system(), 16));
         // The rectangle spans y 300 to 320 and hides the text from its middle down; unlike the
         // pale one it is fully opaque.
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
         auto t = dark(h.engine->newText(*box, "國\n國", 20, 100, Font::system(), 16));
         // Anchored at its top, the text starts at y 100, exactly where the clip starts. Three
         // quarters of two lines is one and a half, so the clip's lower edge runs through the
         // second line.
         t->anchorY = 0;
         box->clip = engine::Bounds{0, 100, 320, 100 + t->height() * 0.75};
     },
     {Rule::CutLine}},
    {"a two-line text clipped to one line",
     [](Harness& h, Group& g) {
         auto box = h.engine->newGroup(g);
         // The one-line probe exists only to learn the height of a line. It is removed before the
         // check so that it is not part of the screen being judged.
         auto probe = dark(h.engine->newText(*box, "國", 20, 0, Font::system(), 16));
         const double one = probe->height();
         probe->removeSelf();
         auto t = dark(h.engine->newText(*box, "國\n國", 20, 100, Font::system(), 16));
         t->anchorY = 0;
         box->clip = engine::Bounds{0, 100, 320, 100 + one};
     },
     {}},
    {"a label whose empty lines reach off the screen, touched over its bar",
     [](Harness& h, Group& g) {
         // The bounds are relative to the button's centre at (30, 17), so the touch area is x 0 to
         // 60 and y 0 to 34, which is the bar itself and lies wholly on the screen.
         tallLabel(h, g)->touchArea = engine::Bounds{-30, -17, 30, 17};
     },
     {}},
    {"the same label touched over its whole box",
     [](Harness& h, Group& g) { tallLabel(h, g); },
     {Rule::OffContent}},
    {"a label whose second line reaches off the screen",
     [](Harness& h, Group& g) { dark(h.engine->newText(g, "返回\n返回", 30, 5, Font::system(), 14)); },
     {Rule::OffContent}},
    {"a word over the space after the word before",
     [](Harness& h, Group& g) { squeezed(h, g, std::max(1.5, spaceWidth(h) * 0.8)); },
     {}},
    {"a word over the letters of the word before",
     [](Harness& h, Group& g) { squeezed(h, g, spaceWidth(h) + 3); },
     {Rule::TextCovered}},
    {"the power-saving button over the back arrow's touch area",
     [](Harness& h, Group& g) {
         tappable(h, g, 20, 17, 80, 34);
         // The last child is the rectangle just added, so the name has to be set before anything
         // else joins the group.
         g.children().back()->name = "backBtn";
         auto strip = h.engine->newGroup(g);
         strip->name = "powerSaving";
         // The back area reaches x 60 and this one starts at 82 - 52.5 = 29.5, so they overlap by
         // 30.5 units. The next case has the same rectangles without the group named
         // "powerSaving", and there the overlap is a fault.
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
         // The window covers y 100 to 200 and nothing has scrolled, so a text at 300 is out of
         // sight as a whole. That is normal for a list and must not count as cut or covered.
         dark(h.engine->newText(view->content(), "apple", 100, 300, Font::system(), 16));
     },
     {}},
    {"a white picture on the white background",
     [](Harness& h, Group& g) { h.engine->newImage(g, "images/upArrow1.png", 160, 200, 24, 30); },
     {Rule::Unseen}},
    {"the same picture tinted grey",
     [](Harness& h, Group& g) {
         h.engine->newImage(g, "images/upArrow1.png", 160, 200, 24, 30)->tint = Color::grey(0.4);
     },
     {}},
    {"the same picture tinted away",
     [](Harness& h, Group& g) {
         // With an alpha of 0 the picture is not drawn at all. The check takes that as hidden on
         // purpose and reports only what is drawn but cannot be told from its background.
         h.engine->newImage(g, "images/upArrow1.png", 160, 200, 24, 30)->tint = Color{1, 1, 1, 0};
     },
     {}},
    {"a white text on a white plate",
     [](Harness& h, Group& g) {
         h.engine->newRect(g, 160, 300, 280, 40)->fill = Color{1, 1, 1, 1};
         h.engine->newText(g, "請輸入搜尋單字", 160, 300, Font::system(), 16)->fill = Color{1, 1, 1, 1};
     },
     {Rule::Unseen}},
    {"a white text on a dark plate",
     [](Harness& h, Group& g) {
         // Same text and colour as in the case before, on a darker plate: the contrast is judged
         // against what lies directly behind the text and not against the white screen.
         h.engine->newRect(g, 160, 300, 280, 40)->fill = Color::grey(0.2);
         h.engine->newText(g, "請輸入搜尋單字", 160, 300, Font::system(), 16)->fill = Color{1, 1, 1, 1};
     },
     {}},
};

TEST(LayoutCheck, FindsWhatEachScreenBreaks) {
    for (const Case& c : kCases) {
        Harness h;
        // The callback holds `c` and `h` by reference, which is sound because the scene is built
        // and checked within the same turn of the loop.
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
        dark(h.engine->newText(s.view(), "是否要結束程式?", 160, 200, Font::system(), 14));
    });
    h.engine->scenes().gotoScene("fixture");
    // The field is made through the platform and not added to the scene, so the check has to take
    // it into account beside the scene's own objects.
    auto field = h.app->platform.createTextInput(false);
    // The frame is given by its centre: 215 - 15 = 200 is its upper edge and also the middle of
    // the message.
    field->setFrame(160, 215, 240, 30);  // over the lower half of the message
    h.advance(400);
    auto found = testing_support::checkLayout(*h.engine, h);
    // Stops the test when nothing was found, since the next lines read the first finding.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, Rule::TextCovered);
    EXPECT_NE(found[0].objects.find("native field"), std::string::npos);
}

}  // namespace
