#include "lib/screen.h"

#include <memory>
#include <utility>

namespace app {

namespace {

// Dialogs open on the stage, above every screen.
struct StageDialogs {
    int open = 0;
};

Screen* screenOnShow(App& app) {
    return dynamic_cast<Screen*>(app.engine.scenes().current());
}

}  // namespace

Screen::Screen(App& app, ScreenRules rules) : app_(app), rules_(std::move(rules)) {
    std::optional<std::string>& target = app.state.shell.previousPage;
    if (std::holds_alternative<std::monostate>(rules_.back.rule)) {
        // Keep matches neither branch, so the target stays as it was.
        target.reset();
    } else if (auto* name = std::get_if<std::string>(&rules_.back.rule)) {
        target = *name;
    }
}

void Screen::show(Phase phase) {
    if (phase == Phase::Will) {
        build();
        refreshFields();
        return;
    }
    shown();
    auto& scenes = app_.engine.scenes();
    // A screen built again under its own name finds that name as the
    // previous one when nothing else was shown between.
    std::string previous = scenes.previousName();
    if (!previous.empty() && previous != name()) scenes.removeScene(previous);
    for (const std::string& stale : rules_.alsoRemove)
        if (stale != name()) scenes.removeScene(stale);
}

void Screen::hide(Phase phase) {
    if (phase != Phase::Will) return;
    // A list that is already gone writes nothing, so the record keeps its earlier offset.
    if (auto list = scrolled_.lock(); list && !list->removed())
        app_.saveRecord(scrollKey_, list->contentOffsetY());
    for (auto& view : webViews_) view->remove();
    webViews_.clear();
    // Inputs with MoveAway stay in the vector and so stay alive with the screen; the others are
    // destroyed here, and references to them end.
    std::erase_if(inputs_, [](OwnedInput& owned) {
        if (auto* away = std::get_if<MoveAway>(&owned.whenLeft)) {
            owned.input->setFocus(false);
            owned.input->setFrame(-600, 0, away->width, away->height);
            return false;
        }
        owned.input->setFocus(false);
        owned.input->remove();
        return true;
    });
    // By now the owned web views are destroyed, so a leaving step must not use references from
    // ownWebView.
    leaving();
}

void Screen::rebuild() {
    app_.engine.scenes().reload(name());
}

// Only one list is tracked: a second call replaces the first list and its key.
void Screen::keepScrollPosition(const std::shared_ptr<engine::ScrollView>& list, std::string key) {
    // The view keeps the offset within the list, so an offset stored for a
    // longer list lands on its end.
    list->setContentOffsetY(app_.records.number(key).value_or(0));
    scrolled_ = list;
    scrollKey_ = std::move(key);
}

engine::NativeWebView& Screen::ownWebView() {
    webViews_.push_back(app_.platform.createWebView());
    return *webViews_.back();
}

engine::NativeTextInput& Screen::ownTextInput(bool multiline,
                                              std::variant<RemoveIt, MoveAway> whenLeft) {
    inputs_.push_back({app_.platform.createTextInput(multiline), whenLeft});
    return *inputs_.back().input;
}

bool Screen::fieldsCovered() const {
    return dialogsOver_ > 0 || app_.moduleState<StageDialogs>().open > 0;
}

void Screen::refreshFields() {
    const bool covered = fieldsCovered();
    for (OwnedInput& owned : inputs_) owned.input->setVisible(!covered);
}

void Screen::uncoverFields() {
    refreshFields();
    // Hiding a field took its keyboard down; a screen that keeps a field
    // typing (the spelling quiz) gets it back, as after the web overlay.
    if (!fieldsCovered() && !inputs_.empty() && app_.state.shell.showKeyBoard)
        app_.state.shell.showKeyBoard();
}

std::function<void()> coverNativeFields(App& app, bool aboveEveryScreen) {
    // Copies of the returned function share it: the cover ends once.
    auto open = std::make_shared<bool>(true);
    if (aboveEveryScreen) {
        ++app.moduleState<StageDialogs>().open;
        if (Screen* screen = screenOnShow(app)) screen->refreshFields();
        return [&app, open] {
            if (!std::exchange(*open, false)) return;
            --app.moduleState<StageDialogs>().open;
            if (Screen* screen = screenOnShow(app)) screen->uncoverFields();
        };
    }
    Screen* screen = screenOnShow(app);
    if (!screen) return [] {};
    ++screen->dialogsOver_;
    screen->refreshFields();
    // A dialog in a screen's view goes with the screen.
    return [screen, alive = screen->lifetime().watch(), open] {
        if (!std::exchange(*open, false) || alive.expired()) return;
        --screen->dialogsOver_;
        screen->uncoverFields();
    };
}

engine::ScrollViewOptions pageListOptions(const App& app, double top) {
    return {.left = 0,
            .top = top,
            .width = 320,
            .height = 480 - app.state.layout.bottomHeight - top,
            .hideBackground = true,
            .tapCancel = engine::TapCancel::AnyMove};
}

void Screen::goBack() {
    if (const auto& target = app_.state.shell.previousPage) app_.engine.scenes().gotoScene(*target);
}

}  // namespace app
