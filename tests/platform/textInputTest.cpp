// Native text fields over a canvas twice the content size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/nativeTextInput.h"

namespace platform_test {
namespace {

using platform::QtTextInput;
using Phase = engine::TextInputEvent::Phase;

// Gives each test a shown, active window to put its fields on. The inputs are locals of the test
// bodies, so they are gone before `canvas` and `events` are destroyed.
class TextInputTest : public ::testing::Test {
protected:
    TextInputTest() {
        canvas.setFixedSize(640, 960);
        canvas.show();
        // Qt gives keyboard focus only inside the active window, so the focus tests depend on this
        // and on the events processed after it.
        canvas.activateWindow();
        QApplication::processEvents();
    }

    void listen(QtTextInput& input) {
        input.setListener([this](const engine::TextInputEvent& e) { events.push_back(e); });
    }
    // Sends the keys straight to the widget, which therefore need not have the focus. sendEvent is
    // synchronous: the listener has been called by the time this returns.
    void type(QWidget* widget, Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    static void deleteLaterNow() {
        // A null receiver means every object: pending deleteLater() calls are carried out here, as
        // no event loop runs in between to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget canvas;
    std::vector<engine::TextInputEvent> events;
};

}  // namespace
}  // namespace platform_test

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// TextInputEvent.
void PrintTo(const TextInputEvent& e, std::ostream* out) {
    *out << "{phase " << static_cast<int>(e.phase) << ", \"" << e.text << "\"}";
}
}  // namespace engine

namespace platform_test {
namespace {

MATCHER_P2(IsEvent, phase, text, "") {
    return arg.phase == phase && arg.text == text;
}

TEST_F(TextInputTest, FrameAndFontSizeAreInContentUnits) {
    QtTextInput input(&canvas, false);
    input.setFrame(160, 240, 100, 30);  // centre and size
    // The canvas is 640 wide for 320 content units, a scale of 2. The left edge is (160 - 100 / 2)
    // * 2 = 220 and the top (240 - 30 / 2) * 2 = 450.
    EXPECT_EQ(input.widget()->geometry(), QRect(220, 450, 200, 60));
    input.setFontSize(15);
    EXPECT_EQ(input.widget()->font().pixelSize(), 30);
    EXPECT_EQ(input.widget()->font().families().front(), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_TRUE(input.widget()->isVisible());
    input.setVisible(false);
    EXPECT_FALSE(input.widget()->isVisible());
}

TEST_F(TextInputTest, SecureFieldEchoesNoText) {
    QtTextInput input(&canvas, false);
    auto* field = static_cast<QLineEdit*>(input.widget());
    input.setSecure(true);
    input.setPlaceholder("密碼");
    input.setText("s3cret 中文");
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("密碼"));
    EXPECT_EQ(input.text(), "s3cret 中文");
    input.setSecure(false);
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
}

TEST_F(TextInputTest, FieldReportsFocusEditsAndReturn) {
    QtTextInput input(&canvas, false);
    listen(input);
    input.setText("ab");  // the app's own change is not an edit
    input.setFocus(true);
    QApplication::processEvents();
    type(input.widget(), Qt::Key_C, "c");
    type(input.widget(), Qt::Key_Return);
    input.setFocus(false);
    QApplication::processEvents();
    // ElementsAre wants exactly these events in this order, so an Editing event caused by setText
    // would fail the test.
    EXPECT_THAT(events, ::testing::ElementsAre(
                            IsEvent(Phase::Began, "ab"), IsEvent(Phase::Editing, "abc"),
                            IsEvent(Phase::Submitted, "abc"), IsEvent(Phase::Ended, "abc")));
}

TEST_F(TextInputTest, FocusGoesOnlyWhereTheAppSendsIt) {
    std::vector<std::string> log;
    auto logger = [&](const char* name) {
        return [&log, name](const engine::TextInputEvent& e) {
            log.push_back(name + std::to_string(static_cast<int>(e.phase)));
        };
    };
    QtTextInput first(&canvas, false), second(&canvas, false), third(&canvas, false);
    first.setListener(logger("first "));
    second.setListener(logger("second "));
    third.setListener(logger("third "));
    first.setFocus(true);
    second.setFocus(true);  // the first field ends
    // The number is the phase: 0 is logged when a field gains the focus, 3 when it loses it. The
    // old field's end comes before the new one's start.
    EXPECT_EQ(log, (std::vector<std::string>{"first 0", "first 3", "second 0"}));
    // Hiding or removing the focused field ends it without starting another.
    log.clear();
    second.setVisible(false);
    EXPECT_EQ(log, (std::vector<std::string>{"second 3"}));
    third.setFocus(true);
    third.remove();
    // The log was not cleared again, so "second 3" is still at its head; the removed third field
    // adds no "third 3".
    EXPECT_EQ(log, (std::vector<std::string>{"second 3", "third 0"}));
    // Left to itself, Qt passes the focus of a hidden widget on to the next in the chain, and the
    // first field is still visible to receive it.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(TextInputTest, BoxReportsEditsButNotItsOwnText) {
    QtTextInput input(&canvas, true);
    listen(input);
    auto* box = dynamic_cast<QPlainTextEdit*>(input.widget());
    ASSERT_NE(box, nullptr);
    input.setText("第一行");
    type(box, Qt::Key_Return);  // a new line, not a submission
    type(box, Qt::Key_X, "x");
    EXPECT_EQ(input.text(), "第一行\nx");
    // Two keys, two events: setText added none. It is an ASSERT because the lines below index into
    // the vector.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, Phase::Editing);
    EXPECT_THAT(events[1], IsEvent(Phase::Editing, "第一行\nx"));
}

TEST_F(TextInputTest, RemovedInputIsGoneAndIgnoresCalls) {
    QtTextInput input(&canvas, false);
    listen(input);
    input.setFocus(true);
    // QPointer turns null when the widget is destroyed, where a plain pointer would dangle.
    QPointer<QWidget> widget = input.widget();
    input.remove();
    // The widget is hidden at once but still exists; its deletion waits for the deferred delete
    // event.
    EXPECT_FALSE(widget->isVisible());
    deleteLaterNow();
    EXPECT_TRUE(widget.isNull());
    input.setFrame(1, 2, 3, 4);
    input.setText("x");
    input.setFocus(true);
    input.remove();
    EXPECT_EQ(input.text(), "");
    // Hiding took the focus away, but the app had removed the field: no Ended.
    EXPECT_THAT(events, ::testing::ElementsAre(IsEvent(Phase::Began, "")));
}

TEST_F(TextInputTest, ListenerMayRemoveOrDropItsInput) {
    // The app ends a field from the field's own return and focus events.
    auto removing = std::make_unique<QtTextInput>(&canvas, false);
    // Captures the unique_ptr by reference, so the listener acts on the very input that is calling
    // it.
    removing->setListener([&](const engine::TextInputEvent& e) {
        if (e.phase == Phase::Submitted) removing->remove();
    });
    type(removing->widget(), Qt::Key_Return);
    EXPECT_EQ(removing->widget(), nullptr);

    auto dropped = std::make_unique<QtTextInput>(&canvas, false);
    QPointer<QWidget> widget = dropped->widget();
    dropped->setListener([&](const engine::TextInputEvent& e) {
        // Destroys the input while its own setFocus is still on the stack; code running after the
        // listener call must not use the input's members.
        if (e.phase == Phase::Began) dropped.reset();
    });
    dropped->setFocus(true);
    EXPECT_EQ(dropped, nullptr);
    deleteLaterNow();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(TextInputTest, CanvasGoingFirstLeavesInputsHarmless) {
    auto canvasFirst = std::make_unique<QWidget>();
    QtTextInput input(canvasFirst.get(), false);
    // A QWidget deletes its children, so the native field goes with the canvas while `input` lives
    // on. Later calls, and the input's destructor, have to cope with a widget that is already
    // gone.
    canvasFirst.reset();
    input.setText("x");
    input.setFrame(160, 240, 100, 30);
    EXPECT_EQ(input.widget(), nullptr);
}

}  // namespace
}  // namespace platform_test
