// The pictures of the model essays' prompts (articleImage/), which the essay
// reader's prompt overlay shows 300 units wide: a four-panel story, two
// charts and two scenes. Each is drawn on a white card so that it reads the
// same on the light and the dark page.
#include <QFont>
#include <QPainterPath>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kInk(60, 60, 60);
static const QColor kSky(205, 226, 245);
static const QColor kGrass(186, 222, 160);
static const QColor kTreeGreen(96, 160, 88);

// The outline is 1 unit wide and centred on its path, so the half-unit inset keeps it whole: on a
// 300-unit card it covers 0 to 1 and 299 to 300. Outside the rounded corners the image stays
// transparent.
static void card(QPainter& p, QSizeF size) {
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), 6, 6);
}

// `size` is in content units and loses any fraction, as a pixel size is a whole number. The pen
// keeps the text's colour afterwards, so a shape drawn next gets an outline unless the caller
// resets it.
static void label(QPainter& p, const QRectF& box, const QString& text, double size,
                  int flags = Qt::AlignCenter, const QColor& colour = kInk) {
    QFont font(kFontFamily);
    font.setPixelSize(static_cast<int>(size));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// A stick figure standing on `feet`, `h` units tall, arms held out by
// `reach` (negative: to the left).
static void person(QPainter& p, QPointF feet, double h, const QColor& colour, double reach = 0) {
    // The neck lies one head diameter below the top, so the head's circle ends exactly `h` above
    // the feet. For h = 44 the radius is 5.72 and the neck is 32.56 up.
    const double head = h * 0.13;
    const QPointF neck = feet - QPointF(0, h - 2 * head);
    const QPointF hip = feet - QPointF(0, h * 0.42);
    // This pen and the empty brush stay set on return: a caller must choose a brush before its
    // next filled shape, and a pen too if that shape should have no outline.
    p.setPen(roundPen(colour, h * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(neck - QPointF(0, head), head, head);
    p.drawLine(neck, hip);
    p.drawLine(hip, feet + QPointF(-h * 0.14, 0));
    p.drawLine(hip, feet + QPointF(h * 0.14, 0));
    const QPointF shoulder = neck + QPointF(0, h * 0.1);
    // A reach other than 0 sends both arms along the same line. It is in units and does not grow
    // with `h`, while the hands' drop of 0.22 h does; 0 spreads the arms 0.16 h to either side.
    p.drawLine(shoulder, shoulder + QPointF(reach != 0 ? reach : -h * 0.16, h * 0.22));
    p.drawLine(shoulder, shoulder + QPointF(reach != 0 ? reach : h * 0.16, h * 0.22));
}

// An open umbrella whose handle ends at `grip`.
static void umbrella(QPainter& p, QPointF grip, double r, const QColor& colour) {
    // The stick goes first so that the canopy covers its upper end. The curve's control point is
    // 0.75 r above `top`, but the curve itself peaks only 0.2 r above it: with r = 36 the stick is
    // 46.8 long and the canopy rises 7.2 higher.
    const QPointF top = grip - QPointF(0, r * 1.3);
    p.setPen(roundPen(kInk, 1.2));
    p.drawLine(grip, top);
    QPainterPath canopy;
    canopy.moveTo(top + QPointF(-r, r * 0.35));
    canopy.quadTo(top + QPointF(0, -r * 0.75), top + QPointF(r, r * 0.35));
    canopy.closeSubpath();
    p.setBrush(colour);
    p.drawPath(canopy);
}

// The remainder shifts the start of each column so that the drops do not line up in rows, and
// gives the same picture on every run. In a panel whose left edge is 153, the columns at 157, 166
// and 175 start 10, 7 and 4 units down. A drop is 6 high, hence the limit of bottom - 6.
static void rain(QPainter& p, const QRectF& area) {
    p.setPen(roundPen(QColor(110, 150, 200), 0.9));
    for (double x = area.left() + 4; x < area.right(); x += 9)
        for (double y = area.top() + std::fmod(x * 7, 11); y < area.bottom() - 6; y += 16)
            p.drawLine(QPointF(x, y), QPointF(x - 2, y + 6));
}

// The crown is centred at 0.68 h with a half-height of 0.32 h, so the tree is exactly `h` tall. It
// reaches down to 0.36 h and covers the top of the trunk, which ends at 0.45 h. No pen is set on
// return.
static void tree(QPainter& p, QPointF foot, double h) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 100, 70));
    p.drawRect(QRectF(foot.x() - h * 0.06, foot.y() - h * 0.45, h * 0.12, h * 0.45));
    p.setBrush(kTreeGreen);
    p.drawEllipse(QPointF(foot.x(), foot.y() - h * 0.68), h * 0.3, h * 0.32);
}

// The four panels of a rainy afternoon at a bus stop; the fourth is left to
// the writer.
static void rainyDay(QPainter& p, QSizeF size) {
    card(p, size);
    // The 18 is three gaps of 6: before, between and after two panels. On the 300 x 220 card a
    // panel is 141 x 101.
    const double pw = (size.width() - 18) / 2, ph = (size.height() - 18) / 2;
    for (int i = 0; i < 4; ++i) {
        // Panels run left to right, then down: i = 2 is column 0, row 1, and starts at (6, 113).
        const QRectF panel(6 + (i % 2) * (pw + 6), 6 + (i / 2) * (ph + 6), pw, ph);
        p.setPen(QPen(kInk, 1));
        p.setBrush(i == 3 ? QColor(250, 246, 225) : kSky);
        p.drawRect(panel);
        const double ground = panel.bottom() - 14;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 190, 195));
        p.drawRect(QRectF(panel.left(), ground, panel.width(), 14));
        const double x = panel.left();
        switch (i) {
            case 0:  // The school gate under dark clouds.
                p.setBrush(QColor(120, 126, 140));
                p.drawEllipse(QPointF(x + 40, panel.top() + 18), 26, 11);
                p.drawEllipse(QPointF(x + 80, panel.top() + 22), 30, 12);
                p.setPen(roundPen(kInk, 2));
                p.drawLine(QPointF(x + 100, ground), QPointF(x + 100, ground - 50));
                p.drawLine(QPointF(x + 130, ground), QPointF(x + 130, ground - 50));
                p.drawLine(QPointF(x + 96, ground - 50), QPointF(x + 134, ground - 50));
                person(p, QPointF(x + 55, ground), 44, kInk);
                break;
            case 1:  // Two students under the stop's roof, the bun seller's cart.
                rain(p, panel);
                // rain() has set a blue pen, which would outline the roof and its post.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(90, 120, 160));
                p.drawRect(QRectF(x + 20, ground - 58, 80, 5));
                p.drawRect(QRectF(x + 24, ground - 53, 3, 53));
                person(p, QPointF(x + 50, ground), 44, kInk);
                // A reach of 8 puts the hands at x + 86, the left edge of the box drawn next.
                person(p, QPointF(x + 78, ground), 32, kInk, 8);
                p.setBrush(QColor(235, 205, 150));
                p.drawRect(QRectF(x + 86, ground - 22, 12, 9));
                person(p, QPointF(x + 125, ground), 40, QColor(120, 70, 40));
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(200, 80, 60));
                // Drawn after the seller so that it hides his hips and upper legs.
                p.drawRect(QRectF(x + 108, ground - 22, 34, 16));
                break;
            case 2:  // The seller holds his umbrella over both of them.
                rain(p, panel);
                person(p, QPointF(x + 45, ground), 44, kInk);
                person(p, QPointF(x + 72, ground), 32, kInk);
                person(p, QPointF(x + 108, ground), 40, QColor(120, 70, 40), -16);
                // The grip has the same x as the seller's hands, 108 - 16 = 92. The canopy peaks
                // 30 + 46.8 + 7.2 = 84 above the ground, only 3 below the panel's top, so a larger
                // radius soon leaves the panel.
                umbrella(p, QPointF(x + 92, ground - 30), 36, QColor(230, 190, 60));
                break;
            default:  // What happens next?
                // The box leaves out the 14 units of ground, so the mark is centred in the space
                // above it.
                label(p, panel.adjusted(0, 0, 0, -14), "？", 60, Qt::AlignCenter,
                      QColor(190, 150, 60));
        }
        // The number comes last to stay on top of clouds and rain. The disc spans 3 to 17 from the
        // panel's corner, the same square as the label's box.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(panel.left() + 10, panel.top() + 10), 7, 7);
        label(p, QRectF(panel.left() + 3, panel.top() + 3, 14, 14), QString::number(i + 1), 10);
    }
}

// Axes, a title and labels under the columns of a chart in `plot`.
static void axes(QPainter& p, const QRectF& plot, const QString& title) {
    // A box from 0 to left + right has its middle at the plot's centre: for a plot from 30 to 280
    // it is 310 wide, centred on 155.
    label(p, QRectF(0, 4, plot.right() + plot.left(), 20), title, 13);
    p.setPen(roundPen(kInk, 1.2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
}

// A school's survey: how long students use their phones on a school day.
static void phoneSurvey(QPainter& p, QSizeF size) {
    card(p, size);
    const QRectF plot(30, 34, size.width() - 50, size.height() - 70);
    axes(p, plot, "平日每天使用手機的時間（全校學生）");
    const std::pair<const char*, int> bars[] = {
        {"少於1小時", 8}, {"1至2小時", 26}, {"2至4小時", 46}, {"4小時以上", 20}};
    // The 4 here and in the loop must follow the number of bars.
    const double slot = plot.width() / 4;
    for (int i = 0; i < 4; ++i) {
        // Full height stands for 50%, so a larger share would rise out of the plot. On the
        // 130-unit plot 46% is 119.6 high, and its label still clears the title.
        const double h = plot.height() * bars[i].second / 50.0;
        const QRectF bar(plot.left() + slot * i + slot * 0.2, plot.bottom() - h, slot * 0.6, h);
        p.setPen(Qt::NoPen);
        // The highlighted column is picked by position, not by value; it has to be moved by hand
        // if another becomes the tallest.
        p.setBrush(i == 2 ? kTheme : QColor(120, 170, 220));
        p.drawRect(bar);
        label(p, QRectF(bar.left() - 10, bar.top() - 16, bar.width() + 20, 14),
              QString::number(bars[i].second) + "%", 11);
        label(p, QRectF(plot.left() + slot * i, plot.bottom() + 4, slot, 16), bars[i].first, 10);
    }
}

// A park on a weekend morning: litter left by a bench, people clearing it.
static void parkMorning(QPainter& p, QSizeF size) {
    card(p, size);
    const QRectF scene(6, 6, size.width() - 12, size.height() - 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawRect(scene);
    // On the 300 x 200 card this is 109.4, which leaves 84.6 units of lawn. Larger offsets from it
    // stand nearer the viewer, and horizontal positions below are fixed for a card 300 wide.
    const double ground = scene.top() + scene.height() * 0.55;
    p.setBrush(kGrass);
    p.drawRect(QRectF(scene.left(), ground, scene.width(), scene.bottom() - ground));
    p.setBrush(QColor(250, 214, 90));
    p.drawEllipse(QPointF(scene.right() - 30, scene.top() + 24), 14, 14);
    tree(p, QPointF(40, ground + 10), 90);
    tree(p, QPointF(250, ground + 6), 80);
    // The bench with boxes and cups on and under it.
    p.setBrush(QColor(150, 100, 60));
    // The seat's top is ground + 30, where the first box, 6 high from ground + 24, comes to rest.
    // tree() left no pen set, so the bench has no outline.
    p.drawRect(QRectF(110, ground + 30, 70, 6));
    p.drawRect(QRectF(114, ground + 36, 4, 14));
    p.drawRect(QRectF(172, ground + 36, 4, 14));
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 0.8));
    for (QPointF at :
         {QPointF(120, ground + 24), QPointF(150, ground + 25), QPointF(135, ground + 52),
          QPointF(190, ground + 56), QPointF(95, ground + 60)})
        p.drawRect(QRectF(at, QSizeF(9, 6)));
    // A volunteer in a green vest picking up a bottle.
    person(p, QPointF(70, ground + 70), 50, QColor(60, 140, 70), 12);
    // Two children carrying a bag to the bin.
    person(p, QPointF(205, ground + 75), 34, kInk, 10);
    // The children reach towards each other, to x = 215 and 218. The bag, centred on 217, is drawn
    // afterwards and covers their hands.
    person(p, QPointF(228, ground + 75), 34, kInk, -10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawEllipse(QPointF(217, ground + 60), 8, 7);
    p.setBrush(QColor(90, 130, 90));
    p.drawRect(QRectF(262, ground + 46, 18, 28));
    // Someone walking a dog along the back of the lawn.
    person(p, QPointF(160, ground + 8), 40, QColor(110, 80, 160));
    p.setPen(roundPen(kInk, 0.8));
    p.drawLine(QPointF(166, ground - 14), QPointF(188, ground + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 120, 80));
    // Drawn over the end of the lead, which stops inside the body.
    p.drawEllipse(QPointF(192, ground + 3), 8, 5);
}

// A harbour town before and after it became a place to visit.
static void townBeforeAfter(QPainter& p, QSizeF size) {
    card(p, size);
    // The top 24 units hold the two headings; a panel is then 141 x 130 on the 300 x 160 card.
    const double pw = (size.width() - 18) / 2, top = 24, ph = size.height() - top - 6;
    for (int side = 0; side < 2; ++side) {
        const QRectF panel(6 + side * (pw + 6), top, pw, ph);
        label(p, QRectF(panel.left(), 4, pw, 18), side == 0 ? "以前" : "現在", 13);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kSky);
        p.drawRect(panel);
        // The lower 30 units are 12 of quay, whose top is the ground line, and 18 of water.
        const double ground = panel.bottom() - 30;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 160, 210));
        p.drawRect(QRectF(panel.left(), ground + 12, pw, panel.bottom() - ground - 12));
        p.setBrush(QColor(210, 200, 180));
        p.drawRect(QRectF(panel.left(), ground, pw, 12));
        const int houses = side == 0 ? 3 : 5;
        for (int h = 0; h < houses; ++h) {
            // The houses share the panel less 8 units at each side, with 4 between them. From 125
            // units, three houses get 37.67 each and five get 21.
            const double hx = panel.left() + 8 + h * (pw - 16) / houses;
            const double hw = (pw - 16) / houses - 4;
            // Blue climbs from 120 to 200 over five shops. It must stay within 255, so this step
            // allows seven at most.
            p.setBrush(side == 0 ? QColor(230, 220, 200) : QColor(240, 170, 120 + h * 20));
            p.drawRect(QRectF(hx, ground - 30, hw, 30));
            if (side == 1) label(p, QRectF(hx, ground - 28, hw, 10), "店", 8);
        }
        if (side == 0) {
            tree(p, QPointF(panel.right() - 20, ground), 40);
            person(p, QPointF(panel.right() - 36, ground), 22, kInk);
            p.setBrush(QColor(150, 90, 50));
            p.drawRect(QRectF(panel.left() + 20, ground + 16, 26, 6));
        } else {
            // Nine people have eight gaps, so the first and last stand 10 units inside the panel's
            // edges. Odd ones are 4 units higher, as a back row, and heights cycle through 18, 20
            // and 22.
            for (int i = 0; i < 9; ++i)
                person(p, QPointF(panel.left() + 10 + i * (pw - 20) / 8, ground + 10 - (i % 2) * 4),
                       18 + (i % 3) * 2, i % 2 ? kInk : QColor(170, 60, 60));
        }
    }
}

// How many people of a city ride to work, year by year (ROC years).
static void cyclingCommute(QPainter& p, QSizeF size) {
    card(p, size);
    const QRectF plot(34, 34, size.width() - 50, size.height() - 68);
    axes(p, plot, "騎腳踏車通勤人數（千人）");
    const int values[] = {12, 13, 15, 18, 22, 30, 41, 44, 47, 49};
    const int n = static_cast<int>(std::size(values));
    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        // Points keep 10 units from both ends of the axis, and n - 1 needs at least two values.
        // Full height stands for 55, so on the 132-unit plot the last value, 49, is 117.6 high and
        // leaves room for its label.
        const QPointF at(plot.left() + 10 + i * (plot.width() - 20) / (n - 1),
                         plot.bottom() - plot.height() * values[i] / 55.0);
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
        label(p, QRectF(at.x() - 12, plot.bottom() + 3, 24, 12), QString::number(100 + i), 9);
        // Every third value is written out, and the last one whatever the count: here 12, 18, 41
        // and 49.
        if (i % 3 == 0 || i == n - 1)
            label(p, QRectF(at.x() - 12, at.y() - 16, 24, 12), QString::number(values[i]), 9);
    }
    // The line waits until after the loop because label() changes the pen. Without the empty
    // brush, drawPath would also fill the area between the curve and its chord.
    p.setPen(roundPen(kTheme, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    label(p, QRectF(plot.right() - 40, plot.bottom() + 15, 50, 12), "（年）", 9);
}

// Sizes are in pixels, three to a unit, so 900 gives the 300 units the drawings are laid out for.
// Several use fixed positions, so a new width or height means checking them.
std::vector<Asset> articleAssets() {
    return {
        {"articleImage/articles1_112.png", {900, 660}, rainyDay},
        {"articleImage/articles1_110.png", {900, 600}, phoneSurvey},
        {"articleImage/articles1_108.png", {900, 600}, parkMorning},
        {"articleImage/articles2_111.png", {900, 480}, townBeforeAfter},
        {"articleImage/articles2_109.png", {900, 600}, cyclingCommute},
    };
}

}  // namespace assets
