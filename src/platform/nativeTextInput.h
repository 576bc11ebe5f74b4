// Native text fields over the canvas: a QLineEdit for one line, a
// QPlainTextEdit for a text box. Frames and font sizes are in content units
// and follow the canvas's scale.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "engine/platform.h"

namespace platform {

class QtTextInput : public engine::NativeTextInput {
public:
    QtTextInput(QWidget* canvas, bool multiline);
    // Removes the control.
    ~QtTextInput() override;
    QtTextInput(const QtTextInput&) = delete;
    QtTextInput& operator=(const QtTextInput&) = delete;

    void setFrame(double x, double y, double width, double height) override;
    void setText(const std::string& text) override;
    std::string text() const override;
    void setPlaceholder(const std::string& text) override;
    void setSecure(bool secure) override;
    void setFontSize(double size) override;
    void setTextColor(double r, double g, double b) override;
    void setHasBackground(bool hasBackground) override;
    void setVisible(bool visible) override;
    void setFocus(bool focused) override;
    void selectAll() override;
    void setListener(std::function<void(const engine::TextInputEvent&)> listener) override;
    // The widget goes at once from the screen and is deleted on the next
    // event-loop turn (the app may remove a field from inside its own
    // listener); every later call does nothing.
    void remove() override;

    // The widget, for tests; null once removed.
    QWidget* widget() const { return widget_; }

private:
    class Field;
    class Box;

    // The widget's focus and edits, as the engine's phases.
    void focusChanged(bool in, Qt::FocusReason reason);
    void report(engine::TextInputEvent::Phase phase);
    double scaleX() const;
    double scaleY() const;

    QPointer<QWidget> canvas_;
    QPointer<QWidget> widget_;
    bool multiline_;
    std::function<void(const engine::TextInputEvent&)> listener_;
    // Whether setText() is running, so that it is not reported as editing.
    bool settingText_ = false;
    bool editing_ = false;  // between Began and Ended
    // Held until removed; the widget's handlers reach this object only
    // through it, so that none runs against a removed or deleted input.
    std::shared_ptr<QtTextInput*> self_;
};

}  // namespace platform
