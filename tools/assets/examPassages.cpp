// The passage pictures of the past-exam questions, named after the id of the
// question that opens the passage: a bar chart beside a text, and a poster
// and a timetable that are the whole passage. Each is drawn on white, as
// printed on the paper; the chart is a JPEG, as the question screen also
// looks for those.
#include <QPainterPath>
#include <utility>

#include "assets.h"
#include "shapes.h"

namespace assets {

static const QColor kInk(40, 44, 52);
static const QColor kRule(170, 176, 186);

static void paper(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(), size), Qt::white);
}

// How 400 students get to school.
static void travelChart(QPainter& p, QSizeF size) {
    paper(p, size);
    p.setPen(kInk);
    p.setFont(textFont(12, QFont::Bold));
    p.drawText(QRectF(0, 6, size.width(), 16), Qt::AlignCenter, "How 400 students get to school");

    const std::pair<const char*, int> bars[] = {
        {"Bus", 180}, {"Bicycle", 120}, {"Walk", 70}, {"Car", 30}};
    const double left = 40, bottom = 140, top = 34, scale = (bottom - top) / 200;
    p.setPen(QPen(kRule, 0.6));
    p.setFont(textFont(8));
    for (int value = 0; value <= 200; value += 50) {
        const double y = bottom - value * scale;
        p.drawLine(QPointF(left, y), QPointF(size.width() - 12, y));
        p.drawText(QRectF(4, y - 6, left - 8, 12), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(value));
    }
    const QColor colours[] = {{44, 112, 190}, {58, 160, 96}, {232, 160, 48}, {200, 76, 70}};
    const double slot = (size.width() - 12 - left) / 4;
    for (int i = 0; i < 4; ++i) {
        const double x = left + slot * i + slot * 0.2, height = bars[i].second * scale;
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawRect(QRectF(x, bottom - height, slot * 0.6, height));
        p.setPen(kInk);
        p.setFont(textFont(9, QFont::Bold));
        p.drawText(QRectF(x - 10, bottom - height - 13, slot * 0.6 + 20, 12), Qt::AlignCenter,
                   QString::number(bars[i].second));
        p.setFont(textFont(10));
        p.drawText(QRectF(x - 10, bottom + 4, slot * 0.6 + 20, 14), Qt::AlignCenter, bars[i].first);
    }
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(left, bottom), QPointF(size.width() - 12, bottom));
}

// A balloon on a string, for the poster's corners.
static void balloon(QPainter& p, QPointF centre, const QColor& colour) {
    p.setPen(QPen(kRule, 0.8));
    QPainterPath string;
    string.moveTo(centre + QPointF(0, 15));
    string.cubicTo(centre + QPointF(-5, 24), centre + QPointF(5, 30), centre + QPointF(0, 40));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, 11, 14);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(centre + QPointF(-4, -5), 3, 4.5);
}

// The school fair: when it is, what it costs and where the money goes.
static void fairPoster(QPainter& p, QSizeF size) {
    paper(p, size);
    const QRectF frame = QRectF(QPointF(), size).adjusted(6, 6, -6, -6);
    p.setPen(QPen(QColor(58, 160, 96), 3));
    p.setBrush(QColor(244, 251, 244));
    p.drawRoundedRect(frame, 10, 10);
    balloon(p, {34, 44}, QColor(232, 84, 84));
    balloon(p, {size.width() - 34, 44}, QColor(60, 130, 205));

    p.setPen(QColor(30, 110, 64));
    p.setFont(textFont(22, QFont::Black));
    p.drawText(QRectF(0, 22, size.width(), 60), Qt::AlignCenter, "GREEN HILL\nSCHOOL FAIR");
    p.setPen(kInk);
    p.setFont(textFont(15, QFont::Bold));
    p.drawText(QRectF(0, 100, size.width(), 20), Qt::AlignCenter, "Saturday, June 10");
    p.setFont(textFont(14));
    p.drawText(QRectF(0, 122, size.width(), 20), Qt::AlignCenter, "9:00 a.m. \u2013 4:00 p.m.");

    p.setPen(QPen(kRule, 1));
    p.drawLine(QPointF(40, 156), QPointF(size.width() - 40, 156));
    p.setPen(kInk);
    p.setFont(textFont(15, QFont::Bold));
    p.drawText(QRectF(0, 168, size.width(), 22), Qt::AlignCenter,
               "Games  \u00b7  Food  \u00b7  Music");
    p.setFont(textFont(12));
    p.drawText(QRectF(20, 204, size.width() - 40, 40), Qt::AlignCenter,
               "Tickets: $50\n(children under 6: free)");
    p.setPen(QColor(30, 110, 64));
    p.setFont(textFont(12, QFont::Bold));
    p.drawText(QRectF(20, 262, size.width() - 40, 40), Qt::AlignCenter,
               "All the money goes to\nour school library!");
}

// City Bus 25 on weekdays: three departures past three stops, 25 minutes end
// to end, and a line for the weekends.
static void busTimetable(QPainter& p, QSizeF size) {
    paper(p, size);
    const double w = size.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 160, 48));
    p.drawRect(QRectF(0, 0, w, 30));
    p.setPen(Qt::white);
    p.setFont(textFont(14, QFont::Bold));
    p.drawText(QRectF(0, 0, w, 30), Qt::AlignCenter, "City Bus 25  \u00b7  Weekday Timetable");

    const char* stops[] = {"Central Station", "City Hall", "Science Park"};
    const char* times[3][3] = {
        {"07:00", "07:10", "07:25"}, {"07:30", "07:40", "07:55"}, {"08:00", "08:10", "08:25"}};
    const double column = (w - 20) / 3, top = 40, row = 24;
    p.setPen(kInk);
    p.setFont(textFont(11, QFont::Bold));
    for (int c = 0; c < 3; ++c)
        p.drawText(QRectF(10 + c * column, top, column, row), Qt::AlignCenter, stops[c]);
    p.setFont(textFont(12));
    for (int r = 0; r < 3; ++r) {
        const double y = top + row * (r + 1);
        p.setPen(QPen(kRule, 0.6));
        p.drawLine(QPointF(10, y), QPointF(w - 10, y));
        p.setPen(kInk);
        for (int c = 0; c < 3; ++c)
            p.drawText(QRectF(10 + c * column, y, column, row), Qt::AlignCenter, times[r][c]);
    }
    p.setPen(QPen(kRule, 0.6));
    p.drawLine(QPointF(10, top + row * 4), QPointF(w - 10, top + row * 4));
    p.setPen(kInk);
    p.setFont(textFont(11, QFont::Bold));
    p.drawText(QRectF(0, top + row * 4 + 10, w, 20), Qt::AlignCenter,
               "Weekends and holidays: every 60 minutes");
}

std::vector<Asset> examPassageAssets() {
    // Two pixels a unit: the question screen shows them at most 297 units wide.
    return {
        {"dataImage/e1_112_4_41_Q.jpg", {560, 330}, travelChart, 2},
        {"dataImage/e5_112_2_16_Q.PNG", {560, 620}, fairPoster, 2},
        {"dataImage/e6_111_4_31_Q.png", {580, 340}, busTimetable, 2},
    };
}

}  // namespace assets
