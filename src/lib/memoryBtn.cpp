/*
 * Ties each marker to a small shared record that its button, the popup and the popup's squares
 * pass along. showBtn draws the discs and wires the tap; the tap builds the popup in the marker's
 * own parent; releasing a square leads to choose, which reads, saves, closes and recolours. One
 * slot in the app's module state holds the open popup, so a marker ignores its tap while another's
 * popup is up. Only the tapped marker is recoloured: others already drawn for the same word keep
 * their colours.
 */
#include "lib/memoryBtn.h"

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"

namespace app::memoryBtn {

using engine::Color;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

const char* kLevelLabels[] = {"低", "中", "高"};
const double kLevelX[] = {73, 160, 247};

// The one familiarity popup open, for all familiarity markers together.
struct Popup {
    std::weak_ptr<engine::Group> open;
};
// Returns the slot itself, which callers assign or reset; the overload taking a marker is the one
// that builds a popup.
std::weak_ptr<engine::Group>& openPopup(App& app) {
    return app.moduleState<Popup>().open;
}
const double kPanelY = 210;

// What one marker needs after it was made: its word and its two discs to
// recolour.
struct Marker {
    App& app;
    std::string word;
    // Weak, so a choice made after the discs are gone finds nothing to recolour.
    std::weak_ptr<engine::Image> outer, inner;
};

// The level indexes the theme's colours directly, so it must be 1 to 3, as check and the popup's
// squares give it; an absent one gives two greys.
void colour(const Marker& m, std::optional<int> level) {
    const AppState& s = m.app.state;
    auto outer = m.outer.lock();
    auto inner = m.inner.lock();
    if (!outer || !inner) return;
    if (level) {
        outer->tint = s.theme.memoryRgb[*level];
        inner->tint = s.theme.memoryRgb1[*level];
    } else {
        outer->tint = Color::grey(0.75);
        inner->tint = Color::grey(0.66);
    }
}

bool popupOpen(App& app) {
    auto popup = openPopup(app).lock();
    // A group taken off the stage can outlive its removal while something still holds it, so a
    // live pointer alone does not mean an open popup.
    return popup && !popup->removed();
}

void closePopup(App& app) {
    if (auto popup = openPopup(app).lock()) popup->removeSelf();
    openPopup(app).reset();
}

void choose(const std::shared_ptr<Marker>& m, int level) {
    json map = loadJsonMap(m->app, kFile);
    // Taken before the map changes, as the level to fall back on: with 1 stored and 3 chosen, a
    // failed save leaves the discs showing 1.
    const std::optional<int> before = check(map, m->word);
    map[m->word] = level;
    const bool saved = saveJsonMap(m->app, kFile, map);
    closePopup(m->app);
    colour(*m, saved ? level : before);
}

void addLevelButton(const std::shared_ptr<Marker>& m, engine::Group& popup, int level,
                    double fontSize) {
    App& app = m->app;
    auto& e = app.engine;
    const AppState& s = app.state;
    // Labels and positions count from 0, theme colours from 1. The squares span x 44 to 102, 131
    // to 189 and 218 to 276, inside the panel's 20 to 300.
    const double x = kLevelX[level - 1], y = kPanelY + 14 * s.layout.a;
    const double w = 58, h = 58 * s.layout.a;

    auto square = e.newImage(popup, "images/roundEdge.png", x, y, w, h);
    square->tint = s.theme.memoryRgb[level];
    e.newImage(popup, "images/topbar123.png", x, y, w, h)->tint = s.theme.memoryRgb1[level];
    auto shadow = e.newText(popup, kLevelLabels[level - 1], x + 1, y + 1,
                            engine::Font::systemBold(), fontSize);
    shadow->align = engine::Text::Align::Center;
    shadow->fill = Color::grey(0.52);
    auto label =
        e.newText(popup, kLevelLabels[level - 1], x, y, engine::Font::systemBold(), fontSize);
    label->align = engine::Text::Align::Center;
    label->fill = Color::grey(1);

    engine::ButtonOptions o = touchArea(x, y, w, h);
    std::weak_ptr<engine::Image> weakSquare = square;
    o.onEvent = [weakSquare](const TouchEvent& ev) {
        if (auto sq = weakSquare.lock()) {
            // Sliding off the square restores full opacity and sliding back dims it again; any
            // phase other than these two restores it too.
            bool down =
                ev.phase == TouchEvent::Phase::Began ||
                (ev.phase == TouchEvent::Phase::Moved && sq->containsContentPoint({ev.x, ev.y}));
            sq->alpha = down ? 0.65 : 1;
        }
        return false;
    };
    o.onRelease = [m, level](const TouchEvent&) { choose(m, level); };
    engine::Button::make(e, popup, std::move(o));
}

void openPopup(const std::shared_ptr<Marker>& m, engine::Group& parent) {
    App& app = m->app;
    auto& e = app.engine;
    const AppState& s = app.state;

    auto popup = popupGroup(app, parent);
    openPopup(app) = popup;

    auto cover = e.newRect(*popup, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.3};
    // A tap outside the panel closes the popup and saves nothing.
    cover->setTouchListener([&app](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Ended) closePopup(app);
        return true;
    });
    auto panel = e.newRoundedRect(*popup, 160, kPanelY, 280, 120 * s.layout.a, 10);
    panel->fill = Color::grey(1);
    // Takes touches between the squares, which would otherwise reach the cover beneath and close
    // the popup.
    panel->setTouchListener([](const TouchEvent&) { return true; });

    const double fontSize = 14 / s.layout.a * s.layout.ipadScale;
    auto title = e.newText(*popup, "熟悉度", 160, kPanelY - 36 * s.layout.a,
                           engine::Font::systemBold(), fontSize);
    title->align = engine::Text::Align::Center;
    title->fill = s.theme.color();
    for (int level = 1; level <= 3; ++level) addLevelButton(m, *popup, level, fontSize);
}

}  // namespace

engine::GroupPtr popupGroup(App& app, engine::Group& parent) {
    auto popup = app.engine.newGroup(parent);
    engine::Transform toParent = parent.worldTransform();
    if (toParent.invertible()) {
        // Maps the content origin into the parent's coordinates: in an unscaled list scrolled to y
        // -120 the popup sits at y 120. A parent scaled to nothing has no inverse, and the popup
        // then stays at the parent's origin.
        engine::Point origin = toParent.inverse().apply({0, 0});
        popup->x = origin.x;
        popup->y = origin.y;
    }
    return popup;
}

MapReading readMap(App& app) {
    return std::make_shared<const json>(loadJsonMap(app, kFile));
}

std::optional<int> check(const json& map, const std::string& word) {
    auto it = map.find(word);
    if (it == map.end() || !it->is_number()) return std::nullopt;
    double level = it->get<double>();
    // Compared before the cast, which would turn 2.5 into 2; a stored 2.0 still counts as 2.
    if (level == 1 || level == 2 || level == 3) return static_cast<int>(level);
    return std::nullopt;
}

std::optional<int> check(App& app, const std::string& word) {
    return check(loadJsonMap(app, kFile), word);
}

engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, MapReading shown, MarkerTouch touch) {
    auto& e = app.engine;
    const AppState& s = app.state;
    auto m = std::make_shared<Marker>(Marker{app, word, {}, {}});

    auto group = e.newGroup(parent);
    group->name = "memoryBtn";
    group->x = x;
    group->y = y;
    if (touch.takesTouches) {
        engine::ButtonOptions o = touchArea(0, 0, touch.width, 35 * s.layout.a);
        // Weak, since the group holds the button whose handler this is, and a strong pointer would
        // keep the group alive through its own child.
        std::weak_ptr<engine::Group> weakGroup = group;
        o.onRelease = [m, weakGroup](const TouchEvent&) {
            auto g = weakGroup.lock();
            if (!g || !g->parent() || popupOpen(m->app)) return;
            openPopup(m, *g->parent());
        };
        engine::Button::make(e, *group, std::move(o));
    }
    m->outer = e.newImage(*group, "images/circle.png", 0, 0, 14, 14 * s.layout.a);
    m->inner = e.newImage(*group, "images/circle1.png", 0, 0, 14, 14 * s.layout.a);
    colour(*m, check(shown ? *shown : loadJsonMap(app, kFile), word));
    return group;
}

namespace {
// A type of its own, because module state is looked up by type: sharing Popup would mix this
// marker with the open popup.
struct CardMarker {
    std::weak_ptr<engine::Group> group;
};
}  // namespace

std::weak_ptr<engine::Group>& memoryGroup0(App& app) {
    return app.moduleState<CardMarker>().group;
}

}  // namespace app::memoryBtn
