/*
 * Edits the phonetics and the note of one saved word, which is picked by the position left in the
 * app state. build loads the whole list and fills two native inputs; typing in either calls
 * setUnsaved, which shows the save button and makes the back key ask first. save writes the
 * complete list back, and leave asks for confirmation only while that button is showing.
 */
#include "lookup/customWordsEdit.h"

#include <cmath>

#include "engine/lifetime.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"
#include "lookup/customWordList.h"

namespace app {

using engine::Color;
using engine::Font;

namespace {

constexpr double kSaveX = 285;

}  // namespace

CustomWordsEdit::CustomWordsEdit(App& app) : Screen(app, {.back = Back::to("customWords")}) {}

void CustomWordsEdit::build() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const double a = s.layout.a;

    // The whole list is kept because save writes all of it back, with index_ pointing into this
    // same copy.
    list_ = loadCustomWords(app_);
    const int position = s.lookup.select2;
    // The position counts from 1: in a list of five, 3 means index 2, while 0 or 6 means no entry.
    // The inputs are then empty and save writes nothing.
    hasEntry_ = position >= 1 && static_cast<size_t>(position) <= list_.size() &&
                list_[static_cast<size_t>(position) - 1].is_object();
    index_ = hasEntry_ ? static_cast<size_t>(position) - 1 : 0;
    const CustomWord entry =
        hasEntry_ ? customWord(list_[index_]).value_or(CustomWord{}) : CustomWord{};
    word_ = entry.A;

    // Comes before the inputs, because their listener reaches the save button through setUnsaved.
    addTitleBar();
    const double top = s.layout.topBgY0 + s.layout.topBgY;
    const Color ink = Color::grey(std::abs(1 - s.theme.mainBgColor));
    auto label = [&](const char* text, double y, double size) {
        auto t = e.newText(view(), text, 20, y, Font::system(), size);
        t->anchorX = 0;
        t->fill = ink;
        return t;
    };
    label("單字:", top + 25 * a, 15);
    label(word_.c_str(), top + 55 * a, 20)->name = "editedWord";
    label("補充:", top + 95 * a, 15);
    label("註釋:", top + 175 * a, 15);

    auto edited = [this](const engine::TextInputEvent& ev) {
        if (ev.phase == engine::TextInputEvent::Phase::Editing) setUnsaved(true);
    };
    engine::NativeTextInput& field = ownTextInput(false);
    field.setFrame(160, top + 130 * a, 280, 36 * a);
    field.setText(entry.B);
    field.setFontSize(18);
    field.setTextColor(0.25, 0.25, 0.25);
    field.setPlaceholder("未輸入");
    // Set after the stored text is filled in, so that filling it cannot count as an edit.
    field.setListener(edited);
    field_ = &field;

    engine::NativeTextInput& box = ownTextInput(true);
    box.setFrame(160, top + 285 * a, 280, 180 * a);
    box.setText(entry.C);
    box.setFontSize(22);
    box.setPlaceholder("未輸入");
    box.setListener(edited);
    box_ = &box;
}

void CustomWordsEdit::addTitleBar() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    addTopBar(app_, "單字編輯", 160, view());
    backBtn(
        app_, [this](const engine::TouchEvent&) { leave(); }, view());

    const double y = l.topBgY0 + l.topBgY / 2;
    e.newText(view(), "儲存", kSaveX, y, Font::systemBold(), 16)->fill = Color::grey(0.6);
    // The button's label lies on the grey word, which shows through while
    // the button is hidden.
    engine::ButtonOptions area = touchArea(kSaveX, y, 56, l.topBgY);
    area.label = "儲存";
    area.fontSize = 16;
    area.labelDefault = area.labelOver = Color::grey(1);
    area.onRelease = [this](const engine::TouchEvent&) { save(); };
    auto button = engine::Button::make(e, view(), std::move(area));
    button->name = "saveEdit";
    saveButton_ = button;
    setUnsaved(false);
}

// Keeps the button's look, its touch and the back key in step. leave reads the button's alpha as
// the unsaved flag, so change that alpha nowhere else.
void CustomWordsEdit::setUnsaved(bool unsaved) {
    auto button = saveButton_.lock();
    if (!button) return;
    // Hidden by full transparency, and then it takes no touch.
    button->alpha = unsaved ? 1 : 0;
    button->setEnabled(unsaved);
    // The back key asks, as the back arrow does, while there is something
    // to lose.
    if (unsaved) {
        app_.state.shell.onBackKey = [this] { leave(); };
    } else {
        app_.state.shell.onBackKey = nullptr;
    }
}

void CustomWordsEdit::save() {
    if (app_.platform.sound) app_.platform.sound->play("sound/btn.mp3");
    if (!hasEntry_) return;
    // Only these three fields are assigned, so other fields of the entry survive. The word itself
    // cannot be edited here and goes back as it was loaded.
    nlohmann::json& entry = list_[index_];
    entry["A"] = word_;
    entry["B"] = field_ ? field_->text() : "";
    entry["C"] = box_ ? box_->text() : "";
    // After a failed save the button stays and leaving still asks, so the student can press again
    // with the typed text intact.
    if (saveCustomWords(app_, list_)) setUnsaved(false);
}

void CustomWordsEdit::leave() {
    const bool unsaved = !saveButton_.expired() && saveButton_.lock()->alpha > 0;
    if (!unsaved) {
        app_.engine.scenes().gotoScene("customWords");
        return;
    }
    // An answer that comes after the screen has gone does nothing.
    app_.platform.alerts->show({"尚未儲存", "確定返回上一頁嗎 ?", {"NO", "YES"}},
                               engine::guarded(lifetime(), [this](int chosen) {
                                   // Answers count from 0 in the order of the labels, so 1 is
                                   // "YES"; with another answer the student stays here with the
                                   // text untouched.
                                   if (chosen == 1) {
                                       app_.state.shell.onBackKey = nullptr;
                                       app_.engine.scenes().gotoScene("customWords");
                                   }
                               }));
}

void CustomWordsEdit::leaving() {
    // The handler captures this screen but is stored in the app's state, so it must not remain
    // there once the screen goes.
    app_.state.shell.onBackKey = nullptr;
    // Plain pointers to the inputs, dropped here so that a later save would read empty text and
    // not a dead input.
    field_ = box_ = nullptr;
}

}  // namespace app
