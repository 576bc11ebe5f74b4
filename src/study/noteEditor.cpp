#include "study/noteEditor.h"

#include "core/jsonTable.h"
#include "engine/widgets/button.h"

namespace app {

using engine::Color;
using engine::TouchEvent;

namespace {

const double kPanelY = 130, kPanelWidth = 310, kPanelHeight = 180;

// The editor open now, if any.
struct Open {
    std::shared_ptr<NoteEditor> editor;
};

}  // namespace

void NoteEditor::open(App& app, const std::string& word, const std::string& note,
                      bool releaseFocus) {
    auto editor = std::make_shared<NoteEditor>(app, word, releaseFocus);
    app.moduleState<Open>().editor = editor;
    editor->build(note);
}

std::shared_ptr<NoteEditor> NoteEditor::current(App& app) {
    return app.moduleState<Open>().editor;
}

NoteEditor::NoteEditor(App& app, std::string word, bool releaseFocus)
    : app_(app), word_(std::move(word)), releaseFocus_(releaseFocus) {}

void NoteEditor::build(const std::string& note) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    group_ = e.newGroup(*e.stage().overlay());

    auto cover = e.newRect(*group_, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.5};
    cover->setTouchListener([](const TouchEvent&) { return true; });

    const double top = kPanelY - kPanelHeight / 2, bottom = kPanelY + kPanelHeight / 2;
    auto panel = e.newRoundedRect(*group_, 160, kPanelY, kPanelWidth, kPanelHeight, 5);
    panel->fill = Color::grey(0.2);
    auto title = e.newText(*group_, "輸入備註", 160, top + 16, engine::Font::systemBold(), 14);
    title->fill = Color::grey(1);

    box_ = app_.platform.createTextInput(true);
    box_->setFrame(160, kPanelY - 5, 300, 100);
    box_->setFontSize(18);
    box_->setPlaceholder("未輸入");
    box_->setText(note);
    box_->setFocus(true);

    // The buttons hold the editor weakly, as AppState owns it; each handler
    // keeps it alive while it runs, since closing ends it.
    std::weak_ptr<NoteEditor> weak = app_.moduleState<Open>().editor;
    engine::ButtonOptions ok;
    ok.x = 160;
    ok.y = bottom - 22;
    ok.width = 40;
    ok.height = 30 * a;
    ok.shape = engine::ButtonOptions::Shape::RoundedRect;
    ok.cornerRadius = 5;
    ok.fillDefault = Color::grey(1);
    ok.fillOver = Color::grey(0.8);
    ok.label = "確認";
    ok.fontSize = 14;
    ok.labelDefault = ok.labelOver = app_.state.theme.color();
    ok.onRelease = [weak](const TouchEvent&) {
        if (auto self = weak.lock()) self->confirm();
    };
    engine::Button::make(e, *group_, std::move(ok));

    engine::ButtonOptions x;
    x.x = 160 + kPanelWidth / 2 - 15;
    x.y = top + 16;
    x.width = 25;
    x.height = 25 * a;
    x.shape = engine::ButtonOptions::Shape::Rect;
    x.fillDefault = Color{1, 1, 1, 0.01};
    x.fillOver = Color{1, 1, 1, 0.2};
    x.label = "x";
    x.font = engine::Font::system();
    x.fontSize = 18;
    x.labelDefault = x.labelOver = Color::grey(1);
    x.onRelease = [weak](const TouchEvent&) {
        if (auto self = weak.lock()) self->close();
    };
    engine::Button::make(e, *group_, std::move(x));
}

void NoteEditor::confirm() {
    // The map is read again now: the card that opened the editor may be long
    // gone, and other notes may have been saved since it was built.
    nlohmann::json notes = loadJsonMap(app_, kNoteFile);
    notes[word_] = box_->text();
    // A note that could not be saved stays in the box, so nothing typed is
    // lost; the save has logged why.
    if (!saveJsonMap(app_, kNoteFile, notes)) return;
    close();
    app_.engine.scenes().reload("words1");
}

void NoteEditor::close() {
    if (releaseFocus_) box_->setFocus(false);
    box_->remove();
    group_->removeSelf();
    auto& open = app_.moduleState<Open>().editor;
    if (open.get() == this) open.reset();
}

}  // namespace app
