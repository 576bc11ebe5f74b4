/*
 * Draws a disc tinted by a word's level and lets a tap change that level through a popup. showBtn
 * makes a Marker that the disc's touch handler and the popup's buttons share. A tap runs
 * openPopup, and a square runs choose, which saves the map, closes the popup and recolours the
 * disc. The open popup is remembered in the app's module state, so a tap on another of these discs
 * does nothing while it is up.
 */
#include "lib/memory.h"

#include <cmath>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"

namespace app::memory {

using engine::Color;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

const Color kUnrated = Color::grey(0.8);
const double kLevelX[] = {73, 160, 247};
const double kPanelY = 220;

// The one popup of these markers that is open.
struct Popup {
    // Weak, so a popup destroyed along with its parent counts as closed without a call to
    // closePopup.
    std::weak_ptr<engine::Group> open;
};

struct Marker {
    App& app;
    std::string word;
    memoryBtn::MapReading shown;  // what the disc shows
    // Weak, because the popup's buttons hold the marker too and the popup lies outside the disc's
    // group.
    std::weak_ptr<engine::Image> disc;
};

void colour(const Marker& m) {
    auto disc = m.disc.lock();
    if (!disc) return;
    auto level = memoryBtn::check(*m.shown, m.word);
    disc->tint = level ? levelColor(*level) : kUnrated;
}

void closePopup(App& app) {
    if (auto popup = app.moduleState<Popup>().open.lock()) popup->removeSelf();
    app.moduleState<Popup>().open.reset();
}

// The map is read at the choice and saved with its one change, so markers on
// one map never undo each other; the disc then shows what was saved.
void choose(const std::shared_ptr<Marker>& m, int level) {
    json map = loadJsonMap(m->app, memoryBtn::kFile);
    map[m->word] = level;
    // The old reading is replaced, not changed, since other markers may share it. After a failed
    // save `shown` stays as it was, and the disc keeps its former colour.
    if (saveJsonMap(m->app, memoryBtn::kFile, map))
        m->shown = std::make_shared<const json>(std::move(map));
    closePopup(m->app);
    colour(*m);
}

void addLevelButton(const std::shared_ptr<Marker>& m, engine::Group& popup, int level) {
    App& app = m->app;
    const AppState& s = app.state;
    const double size = 58;
    // The square root lightens a component between 0 and 1: 0.25 gives 0.5.
    const Color outline{std::sqrt(s.theme.rgb1), std::sqrt(s.theme.rgb2), std::sqrt(s.theme.rgb3),
                        1};
    // levelColor's own opacity is overwritten for the squares: 1 at rest and 0.4 while pressed.
    Color pressed = levelColor(level);
    pressed.a = 0.4;
    Color normal = levelColor(level);
    normal.a = 1;
    auto button =
        engine::Button::make(app.engine, popup,
                             {.x = kLevelX[level - 1],
                              .y = kPanelY + 14 * s.layout.a,
                              .width = size,
                              .height = size * s.layout.a,
                              .shape = engine::ButtonOptions::Shape::RoundedRect,
                              .cornerRadius = 10,
                              .fillDefault = normal,
                              .fillOver = pressed,
                              .strokeDefault = outline,
                              .strokeOver = outline,
                              .strokeWidth = 1,
                              .onRelease = [m, level](const TouchEvent&) { choose(m, level); }});
    button->alpha = 0.5;
    button->name = "memoryLevel" + std::to_string(level);
}

void openPopup(const std::shared_ptr<Marker>& m, engine::Group& parent) {
    App& app = m->app;
    auto& e = app.engine;
    const AppState& s = app.state;
    auto popup = memoryBtn::popupGroup(app, parent);
    app.moduleState<Popup>().open = popup;
    // Only a choice closes the popup: the cover takes every touch and does
    // nothing with it, and the panel lets touches through to the cover.
    auto cover = e.newRect(*popup, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.3};
    cover->setTouchListener([](const TouchEvent&) { return true; });
    e.newRoundedRect(*popup, 160, kPanelY, 280, 120 * s.layout.a, 10)->fill = Color::grey(1);
    auto title = e.newText(*popup, "熟悉度", 160, kPanelY - 36 * s.layout.a,
                           engine::Font::systemBold(), 12 / s.layout.a * s.layout.ipadScale);
    title->align = engine::Text::Align::Center;
    // The grey depends on the theme: a background of 1 gives 0.4, one of 0 gives 0.6.
    title->fill = Color::grey(std::abs(1 - s.theme.mainBgColor - 0.4));
    for (int level = 1; level <= 3; ++level) addLevelButton(m, *popup, level);
}

}  // namespace

// Any level but 1 and 2 gets the green of level 3; the callers here pass only 1 to 3.
Color levelColor(int level) {
    switch (level) {
        case 1:
            return {1, 0.35, 0.35, 0.425};
        case 2:
            return {0.83, 0.83, 0, 0.51};
        default:
            return {0, 0.8, 0, 0.34};
    }
}

std::optional<int> check(App& app, const std::string&) {
    loadJsonMap(app, memoryBtn::kFile);
    return std::nullopt;
}

engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, memoryBtn::MapReading shown) {
    auto& e = app.engine;
    const double a = app.state.layout.a;
    // Without a given reading the map is loaded here, so `shown` is set before colour reads
    // through it.
    auto m = std::make_shared<Marker>(Marker{app, word, shown ? shown : memoryBtn::readMap(app), {}});
    auto group = e.newGroup(parent);
    group->name = "memory";
    group->x = x;
    group->y = y;
    engine::ButtonOptions o = touchArea(0, 0, 20, 20 * a);
    std::weak_ptr<engine::Group> weakGroup = group;
    o.onRelease = [m, weakGroup](const TouchEvent&) {
        auto g = weakGroup.lock();
        auto open = m->app.moduleState<Popup>().open.lock();
        // The popup goes into the marker's parent, not its own group, so a marker without a parent
        // cannot open one.
        if (!g || !g->parent() || (open && !open->removed())) return;
        openPopup(m, *g->parent());
    };
    engine::Button::make(e, *group, std::move(o));
    m->disc = e.newImage(*group, "images/circle.png", 0, 0, 25.5, 25.5 * a);
    // Needs the disc set just above; before that it would return without tinting.
    colour(*m);
    return group;
}

}  // namespace app::memory
