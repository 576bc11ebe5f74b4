#include "lib/saveBtn.h"

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/libWebView.h"

namespace app::saveBtn {

using engine::Color;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

const Color kOn{1, 0.6, 0.6, 1};
const Color kOffAtStart = Color::grey(0.95);
const Color kTurnedOff = Color::grey(0.9);
// How long the touch guard outlasts a heart's touch, so that a list row
// beneath the heart ignores that touch.
const double kGuardMs = 30;

struct Marker {
    App& app;
    std::string word;
    std::weak_ptr<engine::Image> heart;
    bool touched = false;  // a touch began on the heart and has not ended
};

void toggle(Marker& m) {
    json map = loadJsonMap(m.app, kFile);
    const bool on = check(map, m.word).has_value();
    if (on) {
        map.erase(m.word);
    } else {
        map[m.word] = 1;
    }
    const bool nowOn = saveJsonMap(m.app, kFile, map) ? !on : on;
    if (auto heart = m.heart.lock()) heart->tint = nowOn ? kOn : kTurnedOff;
}

}  // namespace

MapReading readMap(App& app) {
    return std::make_shared<const json>(loadJsonMap(app, kFile));
}

std::optional<int> check(const json& map, const std::string& word) {
    auto it = map.find(word);
    if (it != map.end() && it->is_number() && it->get<double>() == 1) return 1;
    return std::nullopt;
}

std::optional<int> check(App& app, const std::string& word) {
    return check(loadJsonMap(app, kFile), word);
}

engine::GroupPtr showBtn(App& app, const std::string& word, engine::Group& parent, double x,
                         double y, MapReading shown, MarkerTouch touch) {
    auto& e = app.engine;
    const AppState& s = app.state;
    auto m = std::make_shared<Marker>(Marker{app, word, {}});

    auto group = e.newGroup(parent);
    group->name = "saveBtn";
    group->x = x;
    group->y = y;
    if (touch.takesTouches) {
        engine::ButtonOptions o = touchArea(0, 0, touch.width, 35 * s.layout.a);
        // The heart keeps its touch until the touch ends (the button holds
        // the focus), so the guard set when it begins is always cleared.
        o.onEvent = [m](const TouchEvent& ev) {
            bool& guard = m->app.state.shell.isHeartPress;
            if (ev.phase == TouchEvent::Phase::Began) {
                m->touched = true;
                guard = true;
            } else if (ev.phase == TouchEvent::Phase::Cancelled && m->touched) {
                m->touched = false;
                guard = false;
            } else if (ev.phase == TouchEvent::Phase::Ended && m->touched) {
                m->touched = false;
                armTouchGuard(m->app, kGuardMs);
            }
            return false;
        };
        o.onRelease = [m](const TouchEvent&) { toggle(*m); };
        engine::Button::make(e, *group, std::move(o));
    }

    auto heart = e.newImage(*group, "images/bt_add_heart_off.png", 0, 0, 35, 29.4 * s.layout.a);
    heart->tint = check(shown ? *shown : loadJsonMap(app, kFile), word) ? kOn : kOffAtStart;
    m->heart = heart;
    return group;
}

namespace {
struct CardHeart {
    std::weak_ptr<engine::Group> group;
};
}  // namespace

std::weak_ptr<engine::Group>& saveGroup0(App& app) {
    return app.moduleState<CardHeart>().group;
}

}  // namespace app::saveBtn
