// The window: the stage painted over the background grey, the mouse as
// touches in content units, Escape as the back key, the real-time clock.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/canvasWindow.h"
#include "platform/nativeTextInput.h"
#include "platform/qtAlerts.h"
#include "realTimeWait.h"
#include "renderFixture.h"

namespace platform_test {
namespace {

using engine::KeyEvent;
using engine::TouchEvent;

class CanvasWindowTest : public RenderFixture {
protected:
    // The grey is read through the callback when the canvas paints, so a test may change it after
    // construction. The member is declared before the canvas and therefore outlives it.
    CanvasWindowTest() : canvas(renderer, [this] { return grey; }) {
        canvas.setDeviceSize(QSize(640, 960));
        canvas.run(engine);
    }

    // Qt's held buttons on a release no longer include the released one. A move is sent with the
    // left button as held, even where a test means hovering, so only the lack of an earlier press
    // tells it from a drag.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, canvas.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
    }
    // autoRepeat marks the extra presses that a keyboard sends while a key stays down.
    void key(QEvent::Type type, int code, bool autoRepeat = false) {
        QKeyEvent event(type, code, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&canvas, &event);
    }

    double grey = 0;
    platform::CanvasWindow canvas;
};

TEST_F(CanvasWindowTest, PaintsTheStageOverTheBackgroundGrey) {
    engine.newRect(layer(), 40, 40, 20, 20)->fill = engine::Color{1, 0, 0, 1};
    grey = 0.5;
    QImage image = canvas.grab().toImage();
    EXPECT_EQ(image.size(), QSize(640, 960));
    // There are two pixels to a content unit, so pixel (80, 80) is the point (40, 40) given to the
    // rectangle.
    EXPECT_EQ(image.pixel(80, 80), qRgb(255, 0, 0));
    // Half grey is 0.5 * 255 = 127.5, which is rounded up to 128. The point lies outside the
    // rectangle, so the background shows.
    EXPECT_EQ(image.pixel(300, 300), qRgb(128, 128, 128));
}

TEST_F(CanvasWindowTest, MouseBecomesOneTouchInContentUnits) {
    std::vector<TouchEvent> touches;
    auto target = engine.newRect(layer(), 160, 240, 100, 100);
    target->setTouchListener([&](const TouchEvent& e) {
        touches.push_back(e);
        return true;
    });
    mouse(QEvent::MouseMove, {320, 480});  // hovering is not touching
    mouse(QEvent::MouseButtonPress, {320, 480}, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {320, 480}, Qt::RightButton);
    mouse(QEvent::MouseButtonPress, {320, 480});
    mouse(QEvent::MouseMove, {340, 500});
    mouse(QEvent::MouseButtonRelease, {360, 520});
    // Seven mouse events go in, but the hover and the right button's press and release give no
    // touch.
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, TouchEvent::Phase::Began);
    EXPECT_EQ(touches[1].phase, TouchEvent::Phase::Moved);
    EXPECT_EQ(touches[2].phase, TouchEvent::Phase::Ended);
    // (340, 500) in pixels is halved to (170, 250).
    EXPECT_DOUBLE_EQ(touches[1].x, 170);
    EXPECT_DOUBLE_EQ(touches[1].y, 250);
    EXPECT_DOUBLE_EQ(touches[2].x, 180);
    // The start stays where the press was, (320, 480) halved, while x and y follow the mouse.
    EXPECT_DOUBLE_EQ(touches[2].xStart, 160);
    EXPECT_DOUBLE_EQ(touches[2].yStart, 240);
}

TEST_F(CanvasWindowTest, EscapeAndBackAreTheBackKey) {
    std::vector<std::pair<std::string, KeyEvent::Phase>> keys;
    engine.setKeyListener([&](const KeyEvent& k) {
        keys.emplace_back(k.keyName, k.phase);
        return true;
    });
    key(QEvent::KeyPress, Qt::Key_Escape);
    key(QEvent::KeyPress, Qt::Key_Escape, true);  // held down: still one press
    key(QEvent::KeyRelease, Qt::Key_Escape);
    key(QEvent::KeyPress, Qt::Key_A);
    key(QEvent::KeyPress, Qt::Key_Back);
    key(QEvent::KeyRelease, Qt::Key_Back);
    using P = KeyEvent::Phase;
    // Six key events give four entries: the repeated press is swallowed and the A key is not
    // reported at all.
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, P>>{
                        {"back", P::Down}, {"back", P::Up}, {"back", P::Down}, {"back", P::Up}}));
}

TEST_F(CanvasWindowTest, BackKeyWorksWhileAFieldIsEditing) {
    std::vector<KeyEvent::Phase> keys;
    engine.setKeyListener([&](const KeyEvent& k) {
        keys.push_back(k.phase);
        return true;
    });
    platform::QtTextInput field(&canvas, false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The keys go to the field's own widget, as they would while it has the focus, and must be
    // passed on from there to the engine.
    QApplication::sendEvent(field.widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(field.widget(), &release);
    EXPECT_EQ(keys, (std::vector<KeyEvent::Phase>{KeyEvent::Phase::Down, KeyEvent::Phase::Up}));
}

TEST_F(CanvasWindowTest, BackKeyOnAnAlertDoesNotReachTheApp) {
    int keys = 0;
    engine.setKeyListener([&](const KeyEvent&) { return ++keys, true; });
    platform::QtAlerts alerts(&canvas);
    alerts.show({"提示", "網路錯誤", {"OK"}}, [](int) {});
    auto* dialog = canvas.findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    // The canvas is the dialog's parent, so a key the dialog let through could end up in the
    // engine. Press and release are both sent, since either alone would raise the count.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
    }
    EXPECT_EQ(keys, 0);
}

TEST_F(CanvasWindowTest, FirstFrameIsAnnouncedOnceAfterItIsPainted) {
    std::vector<std::string> heard;
    // The two listeners share one list, which also fixes their order: the canvas's own callback
    // runs before the engine's.
    canvas.onFirstFrame([&] { heard.push_back("canvas"); });
    engine.afterFirstFrame(engine.stage().root().lifetime(), [&] { heard.push_back("engine"); });
    QApplication::processEvents();
    EXPECT_TRUE(heard.empty());  // nothing painted yet
    // grab() paints before it returns, so an announcement made during painting would already be in
    // the list. It has to wait for the next turn of the event loop.
    canvas.grab();
    EXPECT_TRUE(heard.empty());  // not from inside the paint
    QApplication::processEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"canvas", "engine"}));
    // A second paint must not announce anything again.
    canvas.grab();
    QApplication::processEvents();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CanvasWindowTest, EngineClockFollowsRealTime) {
    int fired = 0;
    engine.after(engine.stage().root().lifetime(), 100, [&] { ++fired; });
    // Nothing here advances the engine by hand; the canvas started in the fixture must drive it.
    // The 5000 is only a ceiling for slow machines, against a timer of 100.
    EXPECT_TRUE(waitFor([&] { return fired == 1; }, 5000));
    EXPECT_GE(engine.now(), 100);
}

}  // namespace
}  // namespace platform_test
