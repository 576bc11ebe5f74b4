// Ways into the quiz screens for their tests: word lists handed to the quiz
// menu as the word list hands them, and what the screens show.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wordRecord.h"
#include "engine/widgets/button.h"
#include "support/harness.h"
#include "support/testScreen.h"
#include "support/touchAt.h"

namespace quiz_screens {

using json = nlohmann::json;
using testing_support::Harness;
using testing_support::HarnessOptions;

struct Entry {
    std::string a, c, b = "";
};

inline app::WordList records(const std::vector<Entry>& entries) {
    app::WordList out;
    int num = 0;
    for (const Entry& e : entries) {
        auto w = std::make_shared<app::WordRecord>();
        w->A = e.a;
        w->C = e.c;
        w->B = e.b;
        w->Num = ++num;
        out.push_back(w);
    }
    return out;
}

// `n` words "w1" ... with the meanings "m1" ...
inline std::vector<Entry> numbered(int n) {
    std::vector<Entry> out;
    for (int k = 1; k <= n; ++k) out.push_back({"w" + std::to_string(k), "m" + std::to_string(k)});
    return out;
}

// The quiz menu on `words`, entered as from the word list (a stand-in of
// that name, so that its back arrow has somewhere to go).
inline void openMenu(Harness& h, app::WordList words) {
    if (!h.engine->scenes().find("words"))
        testing_support::addTestScreen(h, "words", std::string("level"));
    h.app->state.study.quizWords = std::move(words);
    h.engine->scenes().gotoScene("quiz0");
    h.advance(10);
    if (h.scene() != "quiz0") throw std::runtime_error("quiz menu not shown");
}

// Selects the mode button `mode` and starts the run, waiting out the fade.
inline void startMode(Harness& h, int mode) {
    h.tapNamed("mode" + std::to_string(mode));
    h.tapNamed("startButton");
    h.advance(400);
}

inline std::shared_ptr<engine::Text> named(const Harness& h, const std::string& name,
                                           size_t index = 0) {
    auto found = h.findNamed(name);
    if (found.size() <= index) return nullptr;
    return std::dynamic_pointer_cast<engine::Text>(found[index]);
}

inline std::string textOf(const Harness& h, const std::string& name, size_t index = 0) {
    auto t = named(h, name, index);
    return t ? t->text() : "<none>";
}

inline std::shared_ptr<engine::Button> button(const Harness& h, const std::string& name) {
    auto found = h.findNamed(name);
    return found.empty() ? nullptr : std::dynamic_pointer_cast<engine::Button>(found[0]);
}

// The screen shapes the quiz screens are laid out for, in device pixels:
// 16:9, 3:2, 4:3, 19.5:9 and 20:9.
struct Shape {
    int width, height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline const std::vector<Shape> kShapes = {
    {360, 640}, {640, 960}, {768, 1024}, {1080, 2340}, {1440, 3200}};

inline HarnessOptions shaped(const Shape& shape) {
    HarnessOptions o;
    o.deviceWidth = shape.width;
    o.deviceHeight = shape.height;
    return o;
}

// The height of one line of the system font at `size`.
inline double lineHeight(const Harness& h, double size = 16) {
    return h.app->platform.textMetrics->measure("國", engine::Font::system(), size, 0).height;
}

using testing_support::touchedAt;

inline bool within(const engine::ObjectPtr& o, const engine::ObjectPtr& ancestor) {
    for (const engine::DisplayObject* p = o.get(); p; p = p->parent())
        if (p == ancestor.get()) return true;
    return false;
}

// Whether a touch that goes to `touched` counts as one on `object`: it is
// the object, lies inside it in the tree, or is a control named `onIt`
// lying wholly on it (an option's speaker).
inline bool counts(const engine::ObjectPtr& touched, const engine::ObjectPtr& object,
                   const std::string& onIt) {
    if (!touched) return false;
    if (within(touched, object)) return true;
    const engine::Bounds t = touched->contentBounds(), o = object->contentBounds();
    return !onIt.empty() && touched->name == onIt && t.xMin >= o.xMin - 1 &&
           t.xMax <= o.xMax + 1 && t.yMin >= o.yMin - 1 && t.yMax <= o.yMax + 1;
}

// A point of `box` (on a grid, 1 unit in from its edges) where a touch does
// not count as one on `object`; nothing when there is none.
inline std::optional<engine::Point> missedPoint(const Harness& h, const engine::ObjectPtr& object,
                                                engine::Bounds box, const std::string& onIt = "") {
    for (double fx = 0; fx <= 1; fx += 0.125)
        for (double fy = 0; fy <= 1; fy += 0.125) {
            const engine::Point p{box.xMin + 1 + fx * (box.width() - 2),
                                  box.yMin + 1 + fy * (box.height() - 2)};
            if (!counts(touchedAt(h, p), object, onIt)) return p;
        }
    return std::nullopt;
}
inline std::optional<engine::Point> missedPoint(const Harness& h, const engine::ObjectPtr& object,
                                                const std::string& onIt = "") {
    return missedPoint(h, object, object->contentBounds(), onIt);
}

// The name of a shown control drawn after `object` whose box overlaps its
// box (by more than a unit both ways), or "" when none lies over it.
inline std::string controlDrawnOver(const Harness& h, const engine::ObjectPtr& object) {
    const engine::Bounds b = object->contentBounds();
    bool after = false;
    std::string over;
    std::function<void(const engine::ObjectPtr&)> walk = [&](const engine::ObjectPtr& o) {
        if (!o->isVisible || (o->alpha <= 0 && !o->isHitTestable) || !over.empty()) return;
        if (o == object) after = true;
        const engine::Bounds c = o->contentBounds();
        if (after && o->touchListener() && !within(object, o) &&
            std::min(b.xMax, c.xMax) - std::max(b.xMin, c.xMin) > 1 &&
            std::min(b.yMax, c.yMax) - std::max(b.yMin, c.yMin) > 1)
            over = o->name.empty() ? "<unnamed>" : o->name;
        if (o->kind() == engine::DisplayObject::Kind::Group)
            for (const auto& child : std::static_pointer_cast<engine::Group>(o)->children())
                walk(child);
    };
    walk(h.engine->stage().sceneLayer());
    return over;
}

inline std::string where(const std::optional<engine::Point>& p) {
    return p ? "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ")" : "nowhere";
}

// Ends the run by the end button and "YES".
inline void endRun(Harness& h) {
    h.tapNamed("endButton");
    h.advance(300);
    h.tapText("YES");
    h.advance(300);
}

}  // namespace quiz_screens
