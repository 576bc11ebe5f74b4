// Texts as measured by QtTextMetrics and as drawn by the Renderer. A full
// block (U+2588) fills exactly one em of advance and about one em of height
// in the system face, so a row of blocks shows its measured box in ink.
#include "renderFixture.h"

namespace platform_test {
namespace {

using engine::Font;
using engine::Text;

const std::string kBlocks = "████";  // 4 em wide

class TextTest : public RenderFixture {
protected:
    engine::Size measure(const std::string& text, const std::string& font, double size = 20,
                         double wrap = 0) {
        return metrics.measure(text, Font{font}, size, wrap);
    }
    // The ink of the rows from `top` to `bottom` (device pixels).
    static QRect inkBetween(const QImage& image, int top, int bottom) {
        return inkBounds(image.copy(0, top, image.width(), bottom - top)).translated(0, top);
    }
};

TEST_F(TextTest, DrawnBoxIsTheMeasuredBoxAtEveryDeviceShape) {
    auto text = engine.newText(layer(), kBlocks, 160, 240, Font::system(), 20);
    EXPECT_NEAR(text->width(), 80, 1e-6);
    for (QSize device : {QSize(320, 480), QSize(360, 640), QSize(1080, 2340), QSize(640, 480),
                         QSize(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(device.width()) + "x" + std::to_string(device.height()));
        const double sx = device.width() / 320.0, sy = device.height() / 480.0;
        QRect ink = inkBounds(paint(device));
        EXPECT_NEAR(ink.left(), 120 * sx, 1);
        EXPECT_NEAR(ink.right() + 1, 200 * sx, 1);
        // The stretched glyphs keep their height too: one em.
        EXPECT_NEAR(ink.height(), 20 * sy, 1.5);
    }
}

TEST_F(TextTest, AnchorsPlaceTheMeasuredBox) {
    auto text = engine.newText(layer(), kBlocks, 100, 100, Font::system(), 20);
    text->anchorX = 0;  // left edge at x
    QRect ink = inkBounds(paint(QSize(640, 960)));
    EXPECT_NEAR(ink.left(), 200, 1);
    EXPECT_NEAR(ink.right() + 1, 360, 1);
    text->anchorX = 1;  // right edge at x
    ink = inkBounds(paint(QSize(640, 960)));
    EXPECT_NEAR(ink.left(), 40, 1);
    EXPECT_NEAR(ink.right() + 1, 200, 1);
}

TEST_F(TextTest, WrappedLinesAlignInsideTheWrapWidth) {
    // Two blocks, a space, two blocks fit in 100; the last two wrap.
    auto text = engine.newText(layer(), "██ ██ ██", 160, 240, Font::system(), 20, 100);
    ASSERT_NEAR(text->height(), 2 * measure("█", "").height, 1e-6);
    const int middle = 240 * 2;
    struct Case {
        Text::Align align;
        double firstLeft, firstRight, secondLeft, secondRight;  // content x; NAN: not checked
    };
    const double gap = measure("██ ██", "").width - 80;  // the space
    const Case cases[] = {
        {Text::Align::Left, 110, 110 + 80 + gap, 110, 150},
        // A line that wrapped at a space ends at its last glyph, not the space.
        {Text::Align::Right, 210 - 80 - gap, 210, 170, 210},
        {Text::Align::Center, 160 - (80 + gap) / 2, 160 + (80 + gap) / 2, 140, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        text->align = c.align;
        QImage image = paint(QSize(640, 960));
        QRect first = inkBetween(image, 0, middle), second = inkBetween(image, middle, 960);
        EXPECT_NEAR(first.left(), 2 * c.firstLeft, 1);
        EXPECT_NEAR(first.right() + 1, 2 * c.firstRight, 1);
        EXPECT_NEAR(second.left(), 2 * c.secondLeft, 1);
        EXPECT_NEAR(second.right() + 1, 2 * c.secondRight, 1);
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapChineseAnywhere) {
    const double line = measure("字", "").height;
    EXPECT_NEAR(measure("a\nb", "").height, 2 * line, 1e-6);
    EXPECT_NEAR(measure("a\n", "").height, 2 * line, 1e-6);
    EXPECT_NEAR(measure("", "").height, line, 1e-6);
    EXPECT_NEAR(measure("短\n很長的一行", "").width, 100, 1e-6);  // the widest line

    // No spaces: ten characters of one em each break into lines of five.
    engine::Size wrapped = measure("學生學生學生學生學生", "", 20, 100);
    EXPECT_NEAR(wrapped.height, 2 * line, 1e-6);
    EXPECT_LE(wrapped.width, 100);
    // English breaks between words, and a word longer than the line breaks
    // inside it instead of overflowing.
    EXPECT_NEAR(measure("aaa bbb ccc", "", 20, measure("aaa bbb", "").width + 1).height, 2 * line,
                1e-6);
    engine::Size longWord = measure("abcdefghijklmnopqrstuvwxyz", "", 20, 60);
    EXPECT_GT(longWord.height, 2 * line);
    EXPECT_LE(longWord.width, 60);
}

TEST_F(TextTest, FontNamesMapToTheirFaces) {
    const std::string latin = "The quick brown fox";
    auto width = [&](const std::string& font) { return measure(latin, font).width; };
    EXPECT_EQ(width("Times"), width("Liberation Serif"));
    EXPECT_EQ(width("Helvetica"), width("Liberation Sans"));
    EXPECT_NE(width("Times"), width(""));
    EXPECT_NE(width("Times"), width("Helvetica"));
    EXPECT_GT(width("Times-Bold"), width("Times"));
    EXPECT_GT(width("Helvetica-Bold"), width("Helvetica"));
    EXPECT_NE(width("Times-Italic"), width("Times"));
    EXPECT_GT(width("bold"), width(""));
    // A face that is not installed is the system font.
    EXPECT_EQ(width("NoSuchFace"), width(""));
    // Chinese in a Latin face comes from the system face: one em a character.
    EXPECT_NEAR(measure("嵐岳字彙舟", "Times-Bold").width, 100, 1e-6);
}

TEST_F(TextTest, TextTakesItsFillAndAlpha) {
    auto text = engine.newText(layer(), kBlocks, 160, 240, Font::system(), 20);
    text->fill = engine::Color{1, 0, 0, 1};
    QImage image = paint(QSize(320, 480));
    EXPECT_EQ(image.pixel(160, 240) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
    text->alpha = 0.5;
    text->fill = engine::Color{0, 1, 0, 0.5};
    EXPECT_NEAR(qGreen(paint(QSize(320, 480)).pixel(160, 240)), 64, 2);
    text->fill.reset();
    EXPECT_TRUE(inkBounds(paint(QSize(320, 480))).isNull());
}

TEST_F(TextTest, TurnedTextKeepsItsBox) {
    auto text = engine.newText(layer(), kBlocks, 160, 240, Font::system(), 20);
    text->rotation = 180;  // about its centre: the blocks cover the same columns
    QRect ink = inkBounds(paint(QSize(1080, 2340)));
    EXPECT_NEAR(ink.left(), 120 * 3.375, 1);
    EXPECT_NEAR(ink.right() + 1, 200 * 3.375, 1);
    EXPECT_NEAR(ink.height(), 20 * 4.875, 1.5);
}

TEST_F(TextTest, TallTextDrawsEveryLineOnScreen) {
    // A whole page of sixteen-block lines: at phone resolution, too large to
    // keep as one image, so it is drawn line by line.
    std::string page;
    for (int i = 0; i < 16; ++i) page += (i ? "\n" : "") + kBlocks + kBlocks + kBlocks + kBlocks;
    auto text = engine.newText(layer(), page, 160, 240, Font::system(), 20);
    ASSERT_NEAR(text->width(), 320, 1e-6);
    const double lineHeight = text->height() / 16;
    QRect ink = inkBounds(paint(QSize(1080, 2340)));
    EXPECT_NEAR(ink.left(), 0, 1);
    EXPECT_NEAR(ink.right() + 1, 1080, 1);
    // Moved about half off the top: the eight lines of the lower half are
    // there, each a band of ink, and the line above them shows its last rows.
    text->y = 10;
    QImage image = paint(QSize(1080, 2340));
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = !inkBetween(image, y, y + 1).isNull();
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    EXPECT_EQ(bands, 9);
    ink = inkBounds(image);
    EXPECT_EQ(ink.top(), 0);
    EXPECT_GT(ink.bottom(), (10 + text->height() / 2 - lineHeight) * 4.875);
    EXPECT_LE(ink.bottom(), (10 + text->height() / 2) * 4.875);
}

}  // namespace
}  // namespace platform_test
