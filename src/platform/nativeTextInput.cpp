/*
 * Puts a Qt text widget over the canvas and turns its focus and edits into the engine's text input
 * events. The constructor wires the widget's signals to focusChanged() and report(), which pass
 * the phase and the current text to the listener. These handlers hold only a weak pointer to
 * self_, so they fall silent once remove() has dropped it. The setters convert from content units
 * with the canvas's size at the time of the call, and do nothing once the widget is gone.
 */
#include "platform/nativeTextInput.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/fonts.h"

namespace platform {

namespace {

using Phase = engine::TextInputEvent::Phase;
using FocusHandler = std::function<void(bool in, Qt::FocusReason reason)>;

// The size of an engine text until the app sets one.
constexpr double kDefaultFontSize = 14;

// Adds a focus callback to a Qt widget class, which offers no signal for it. The base class
// handles the event first, so the callback sees the widget with its focus change done.
template <typename Base>
class Focusable : public Base {
public:
    Focusable(QWidget* parent, FocusHandler onFocus) : Base(parent), onFocus_(std::move(onFocus)) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        onFocus_(true, event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        onFocus_(false, event->reason());
    }

private:
    FocusHandler onFocus_;
};

}  // namespace

class QtTextInput::Field : public Focusable<QLineEdit> {
    using Focusable::Focusable;
};

class QtTextInput::Box : public Focusable<QPlainTextEdit> {
    using Focusable::Focusable;
};

QtTextInput::QtTextInput(QWidget* canvas, bool multiline)
    : canvas_(canvas), multiline_(multiline), self_(std::make_shared<QtTextInput*>(this)) {
    std::weak_ptr<QtTextInput*> weak = self_;
    auto onFocus = [weak](bool in, Qt::FocusReason reason) {
        if (auto self = weak.lock()) (*self)->focusChanged(in, reason);
    };
    auto on = [weak](Phase phase) {
        return [weak, phase] {
            if (auto self = weak.lock()) (*self)->report(phase);
        };
    };
    if (multiline) {
        auto* box = new Box(canvas, onFocus);
        // textChanged also fires for text set by code, which is why report() checks settingText_.
        // The single-line field's textEdited fires for the user's edits alone.
        QObject::connect(box, &QPlainTextEdit::textChanged, box, on(Phase::Editing));
        widget_ = box;
    } else {
        auto* field = new Field(canvas, onFocus);
        QObject::connect(field, &QLineEdit::textEdited, field, on(Phase::Editing));
        QObject::connect(field, &QLineEdit::returnPressed, field, on(Phase::Submitted));
        widget_ = field;
    }
    // Needs widget_, so it comes after the branch above.
    setFontSize(kDefaultFontSize);
    widget_->show();
}

QtTextInput::~QtTextInput() {
    remove();
}

double QtTextInput::scaleX() const {
    // Pixels per content unit: a canvas twice as wide as the content gives 2. Once the canvas has
    // been destroyed the scale is 1.
    return canvas_ ? canvas_->width() / engine::kContentWidth : 1;
}

double QtTextInput::scaleY() const {
    return canvas_ ? canvas_->height() / engine::kContentHeight : 1;
}

void QtTextInput::focusChanged(bool in, Qt::FocusReason reason) {
    // editing_ pairs the events: a focus that returns from a menu or another window reports no
    // second Began. The flag is set before report(), since the listener may destroy this object.
    if (in && !editing_) {
        editing_ = true;
        report(Phase::Began);
    } else if (!in && editing_ && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason) {
        // Another window (an alert) or a context menu taking the keyboard
        // for a while does not end the editing: the field keeps its place
        // as the window's focus and gets it back.
        editing_ = false;
        report(Phase::Ended);
    }
}

void QtTextInput::report(Phase phase) {
    if (phase == Phase::Editing && settingText_) return;
    // The listener may remove this input or drop it altogether: it runs on
    // a copy, and nothing of this object is touched after it.
    auto listener = listener_;
    if (listener) listener({phase, text()});
}

void QtTextInput::setFrame(double x, double y, double width, double height) {
    if (!widget_) return;
    // x and y are the centre of the frame. Both edges are rounded and the size is their
    // difference, so frames that touch in content units also touch in pixels. With x 100, width 50
    // and a scale of 1.25, the edges 93.75 and 156.25 become 94 and 156, a width of 62.
    const double sx = scaleX(), sy = scaleY();
    const int left = static_cast<int>(std::lround((x - width / 2) * sx));
    const int top = static_cast<int>(std::lround((y - height / 2) * sy));
    widget_->setGeometry(left, top, static_cast<int>(std::lround((x + width / 2) * sx)) - left,
                         static_cast<int>(std::lround((y + height / 2) * sy)) - top);
}

void QtTextInput::setText(const std::string& text) {
    if (!widget_) return;
    // The widget emits its change signal inside the calls below, so the flag has to cover them and
    // be cleared straight after.
    settingText_ = true;
    const QString value = QString::fromStdString(text);
    if (multiline_) {
        auto* box = static_cast<Box*>(widget_.data());
        box->setPlainText(value);
        box->moveCursor(QTextCursor::End);  // typing goes on after the text, as in a field
    } else
        static_cast<Field*>(widget_.data())->setText(value);
    settingText_ = false;
}

std::string QtTextInput::text() const {
    if (!widget_) return {};
    if (multiline_) return static_cast<Box*>(widget_.data())->toPlainText().toStdString();
    return static_cast<Field*>(widget_.data())->text().toStdString();
}

void QtTextInput::setPlaceholder(const std::string& text) {
    if (!widget_) return;
    const QString value = QString::fromStdString(text);
    if (multiline_)
        static_cast<Box*>(widget_.data())->setPlaceholderText(value);
    else
        static_cast<Field*>(widget_.data())->setPlaceholderText(value);
}

void QtTextInput::setSecure(bool secure) {
    // Only the single-line field has an echo mode; a text box ignores the request.
    if (!widget_ || multiline_) return;
    static_cast<Field*>(widget_.data())
        ->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void QtTextInput::setFontSize(double size) {
    if (!widget_) return;
    QFont font = qtFont(engine::Font::system());
    // Size 14 at a vertical scale of 1.5 gives 21 pixels. The lower bound of 1 is there because Qt
    // accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scaleY()))));
    widget_->setFont(font);
}

void QtTextInput::setTextColor(double r, double g, double b) {
    if (!widget_) return;
    // Works on a copy of the current palette, so the background chosen by setHasBackground() is
    // kept.
    QPalette palette = widget_->palette();
    auto unit = [](double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); };
    palette.setColor(QPalette::Text, QColor::fromRgbF(unit(r), unit(g), unit(b)));
    widget_->setPalette(palette);
}

void QtTextInput::setHasBackground(bool hasBackground) {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    // The colour comes from the style's own palette, because the widget's may already have been
    // made transparent by an earlier call.
    palette.setColor(QPalette::Base, hasBackground
                                         ? widget_->style()->standardPalette().color(QPalette::Base)
                                         : QColor(Qt::transparent));
    widget_->setPalette(palette);
    if (multiline_) {
        auto* box = static_cast<Box*>(widget_.data());
        box->setFrameShape(hasBackground ? QFrame::StyledPanel : QFrame::NoFrame);
        // A text box draws its text in a viewport, a widget of its own that would otherwise still
        // fill its background.
        box->viewport()->setAutoFillBackground(hasBackground);
    } else {
        static_cast<Field*>(widget_.data())->setFrame(hasBackground);
    }
}

void QtTextInput::setVisible(bool visible) {
    if (!widget_) return;
    // Given up first: Qt hands the focus of a hidden widget on to the next
    // field, which on a phone would not start editing by itself.
    if (!visible) widget_->clearFocus();
    widget_->setVisible(visible);
}

void QtTextInput::setFocus(bool focused) {
    if (!widget_) return;
    // The focus events that follow report Began and Ended, just as when the user moves the focus.
    if (focused)
        widget_->setFocus(Qt::OtherFocusReason);
    else
        widget_->clearFocus();
}

void QtTextInput::selectAll() {
    if (!widget_) return;
    if (multiline_)
        static_cast<Box*>(widget_.data())->selectAll();
    else
        static_cast<Field*>(widget_.data())->selectAll();
}

void QtTextInput::setListener(std::function<void(const engine::TextInputEvent&)> listener) {
    listener_ = std::move(listener);
}

void QtTextInput::remove() {
    // From here on the widget's handlers find nothing to call.
    self_.reset();
    listener_ = nullptr;
    if (!widget_) return;
    widget_->clearFocus();  // see setVisible()
    widget_->hide();
    // Deleted later because this may run inside one of the widget's own signals, which still needs
    // it on return.
    widget_->deleteLater();
    // Cleared now, not when the deletion happens, so that the other methods return early and a
    // second remove(), such as the destructor's, finds nothing to do.
    widget_ = nullptr;
}

}  // namespace platform
