// Selecting a native field's whole text: the next key typed replaces it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/nativeTextInput.h"

namespace platform_test {
namespace {

class TextSelectionTest : public ::testing::TestWithParam<bool> {
protected:
    TextSelectionTest() {
        canvas.setFixedSize(640, 960);
        canvas.show();
        canvas.activateWindow();
        QApplication::processEvents();
    }
    void type(QWidget* widget, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }
    QWidget canvas;
};

// A one-letter prefill, selected, is typed over: the word starts afresh.
TEST_P(TextSelectionTest, TypingReplacesTheSelectedText) {
    platform::QtTextInput input(&canvas, GetParam());
    input.setFocus(true);
    QApplication::processEvents();
    input.setText("é");
    input.selectAll();
    type(input.widget(), Qt::Key_E, "e");
    type(input.widget(), Qt::Key_X, "x");
    EXPECT_EQ(input.text(), "ex");

    // Without a selection the typing goes on after the text.
    input.setText("a");
    type(input.widget(), Qt::Key_B, "b");
    EXPECT_EQ(input.text(), "ab");

    input.remove();
    input.selectAll();  // harmless once removed
    EXPECT_EQ(input.text(), "");
}

INSTANTIATE_TEST_SUITE_P(FieldAndBox, TextSelectionTest, ::testing::Values(false, true));

}  // namespace
}  // namespace platform_test
