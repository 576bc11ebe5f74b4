#include "support/layoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pickerWheel.h"
#include "engine/widgets/scrollView.h"
#include "support/pictureInk.h"

namespace testing_support {

namespace {

using engine::Bounds;
using engine::DisplayObject;
using engine::Group;
using engine::mapBox;
using engine::ObjectPtr;
using engine::Point;
using Rule = LayoutViolation::Rule;

// Shared edges and rounding.
constexpr double kTolerance = 1;
// The spacing of the points tried over an object, and their most along an axis.
constexpr double kStep = 4;
constexpr int kMostPoints = 10;
constexpr Bounds kContentArea{0, 0, 320, 480};
// What is fainter than this is not meant to be seen (a touch area at 0.01).
constexpr double kSeenAlpha = 0.3;
// The least difference of a colour channel, times alpha, that a person sees
// (a sheen of one colour over a square of a close one still shows).
constexpr double kSeenContrast = 0.05;

bool empty(const Bounds& b) {
    return b.width() <= 0 || b.height() <= 0;
}

Bounds intersect(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

// `inner` lies within `outer`, give or take the tolerance.
bool within(const Bounds& inner, const Bounds& outer) {
    return inner.xMin >= outer.xMin - kTolerance && inner.yMin >= outer.yMin - kTolerance &&
           inner.xMax <= outer.xMax + kTolerance && inner.yMax <= outer.yMax + kTolerance;
}

// They share more than an edge.
bool overlap(const Bounds& a, const Bounds& b) {
    Bounds i = intersect(a, b);
    return i.width() > kTolerance && i.height() > kTolerance;
}

bool contains(const Bounds& b, Point p) {
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
}

Bounds nativeFrame(double x, double y, double w, double h) {
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// One shown object of the tree, in drawing order.
struct Node {
    ObjectPtr object;
    size_t index = 0;     // in drawing order
    double alpha = 1;     // its own alpha times its ancestors'
    Bounds box;           // in content units; a text's the box of its lines' ink
    Bounds shown;         // the part inside every clip above it (and its touch area)
    bool touchable = false;
    // The nearest scroll window above it (a scroll view or a picker wheel).
    const Group* scroller = nullptr;
    // The nearest clip above it that is no scroll window, in content units.
    std::optional<Bounds> fixedClip;
    bool insideFixedClip = false;  // that clip is nearer than any scroll window
};

bool isScrollWindow(const Group& g) {
    return dynamic_cast<const engine::ScrollView*>(&g) || dynamic_cast<const engine::PickerWheel*>(&g);
}

// Whether the engine lets touches reach into this object at all.
bool passesTouches(const DisplayObject& o) {
    return o.isHitTestable || (o.isVisible && o.alpha > 0);
}

bool blank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Blank lines at a text's start and end hold no ink (a label's empty lines
// widen its touch area), nor do the spaces that end a text of one line (the
// space after a word).
Bounds withoutBlanks(engine::TextMetrics* metrics, const engine::Text& text, Bounds box) {
    std::vector<std::string_view> lines;
    std::string_view rest = text.text();
    for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        lines.push_back(rest.substr(0, end));
    lines.push_back(rest);
    size_t first = 0, last = lines.size();
    while (first < last && blank(lines[first])) ++first;
    while (last > first && blank(lines[last - 1])) --last;
    if (first == last) return box;  // no ink at all: left as it stands
    const double scaleY = box.height() / text.height(), scaleX = box.width() / text.width();
    const double one = metrics->measure("國", text.font(), text.size(), 0).height;
    const double step = metrics->measure("國\n國", text.font(), text.size(), 0).height - one;
    box.yMin += static_cast<double>(first) * step * scaleY;
    box.yMax -= static_cast<double>(lines.size() - last) * step * scaleY;
    if (last - first > 1 || text.wrapWidth() > 0) return box;
    const std::string line(lines[first]);
    const double whole = metrics->measure(line, text.font(), text.size(), 0).width * scaleX;
    // Only where that line is the text's widest, so that it spans the box.
    if (std::abs(whole - box.width()) > kTolerance) return box;
    const std::string ink = line.substr(0, line.find_last_not_of(' ') + 1);
    box.xMax = box.xMin + metrics->measure(ink, text.font(), text.size(), 0).width * scaleX;
    return box;
}

// A text's box is as wide as its wrap width; its lines may be narrower.
Bounds inkBox(engine::TextMetrics* metrics, const engine::Text& text) {
    Bounds box = text.contentBounds();
    if (!metrics || text.width() <= 0 || text.height() <= 0) return box;
    box = withoutBlanks(metrics, text, box);
    if (text.wrapWidth() <= 0) return box;
    const double widest =
        metrics->measure(text.text(), text.font(), text.size(), text.wrapWidth()).width *
        box.width() / text.width();
    switch (text.align) {
        case engine::Text::Align::Left: box.xMax = std::min(box.xMax, box.xMin + widest); break;
        case engine::Text::Align::Right: box.xMin = std::max(box.xMin, box.xMax - widest); break;
        case engine::Text::Align::Center: {
            const double mid = (box.xMin + box.xMax) / 2;
            box = {std::max(box.xMin, mid - widest / 2), box.yMin,
                   std::min(box.xMax, mid + widest / 2), box.yMax};
            break;
        }
    }
    return box;
}

struct Walk {
    engine::TextMetrics* metrics = nullptr;
    std::vector<Node> nodes;

    void add(const ObjectPtr& o, const Node& above, bool touchesPass) {
        if (!o->isVisible || o->removed()) return;
        Node n;
        n.object = o;
        n.index = nodes.size();
        n.alpha = above.alpha * o->alpha;
        n.box = o->kind() == DisplayObject::Kind::Text
                    ? inkBox(metrics, static_cast<const engine::Text&>(*o))
                    : o->contentBounds();
        // An object with a touch area of its own (a word kept to its line's
        // band, a button whose label is taller than its bar) counts, with
        // what it holds, only over that area; its texts count on their own.
        if (o->touchArea) n.box = intersect(n.box, mapBox(o->worldTransform(), *o->touchArea));
        n.shown = intersect(n.box, above.shown);
        n.scroller = above.scroller;
        n.fixedClip = above.fixedClip;
        n.insideFixedClip = above.insideFixedClip;
        touchesPass = touchesPass && passesTouches(*o);
        n.touchable = touchesPass && o->touchListener();
        if (auto button = dynamic_cast<const engine::Button*>(o.get()))
            n.touchable = n.touchable && button->enabled();
        nodes.push_back(n);
        if (o->kind() != DisplayObject::Kind::Group) return;
        const auto& group = static_cast<const Group&>(*o);
        Node inner = n;
        if (group.clip) {
            Bounds window = mapBox(group.worldTransform(), *group.clip);
            inner.shown = intersect(inner.shown, window);
            if (isScrollWindow(group)) {
                inner.scroller = &group;
                inner.insideFixedClip = false;
            } else {
                inner.fixedClip = inner.fixedClip ? intersect(*inner.fixedClip, window) : window;
                inner.insideFixedClip = true;
            }
        }
        for (const auto& child : group.children()) add(child, inner, touchesPass);
    }
};

std::string textOf(const DisplayObject& o) {
    if (o.kind() == DisplayObject::Kind::Text) return static_cast<const engine::Text&>(o).text();
    if (o.kind() != DisplayObject::Kind::Group) return "";
    for (const auto& child : static_cast<const Group&>(o).children()) {
        if (!child->isVisible) continue;
        std::string t = textOf(*child);
        if (!t.empty()) return t;
    }
    return "";
}

const char* kindName(const DisplayObject& o) {
    if (dynamic_cast<const engine::Button*>(&o)) return "button";
    switch (o.kind()) {
        case DisplayObject::Kind::Group: return "group";
        case DisplayObject::Kind::Rect: return "rect";
        case DisplayObject::Kind::RoundedRect: return "rounded rect";
        case DisplayObject::Kind::Circle: return "circle";
        case DisplayObject::Kind::Line: return "line";
        case DisplayObject::Kind::Text: return "text";
        case DisplayObject::Kind::Image: return "image";
        case DisplayObject::Kind::Snapshot: return "snapshot";
    }
    return "object";
}

std::string boxText(const Bounds& b) {
    char s[96];
    std::snprintf(s, sizeof s, "[%.1f,%.1f – %.1f,%.1f]", b.xMin, b.yMin, b.xMax, b.yMax);
    return s;
}

// At most this many characters of a long text (whole UTF-8 characters).
std::string shortened(const std::string& text, size_t most = 24) {
    size_t count = 0, i = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == most) break;
    std::string out = text.substr(0, i);
    if (i < text.size()) out += "…";
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

std::string describe(const DisplayObject& o) {
    std::string s = kindName(o);
    if (!o.name.empty()) s += " " + o.name;
    // A group's text is its first one; a nameless object is known by its group's name.
    if (o.name.empty())
        for (const Group* p = o.parent(); p; p = p->parent())
            if (!p->name.empty()) {
                s += " in " + p->name;
                break;
            }
    std::string t = textOf(o);
    if (!t.empty()) s += " «" + shortened(t) + "»";
    return s + " " + boxText(o.contentBounds());
}

bool isAncestor(const DisplayObject& ancestor, const DisplayObject& o) {
    for (const Group* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// A touch-taking layer that covers the content area's whole height on
// purpose: a dialog's, a popup's or the side menu's cover, the note editor's,
// the essay prompt's background, the web overlay's.
// A dialog may lift its cover with itself, above a keyboard.
bool isModalLayer(const Node& n) {
    return n.touchable && n.box.height() >= kContentArea.yMax - kTolerance &&
           n.box.width() >= kContentArea.xMax / 2;
}

// --- The places laid on one spot on purpose, and only those. ---

// An object that cannot be touched over part of its box because `top` lies there.
bool coveredOnPurpose(const std::string& scene, const DisplayObject& object,
                      const DisplayObject& top) {
    // The past-exam home's settings button lies under its title bar and its
    // back arrow, which covers it wholly: a tap there goes back home.
    if (scene == "pastExamPage1" && object.name == "btnSetting" && top.name == "backBtn")
        return true;
    // The quiz menu's tap area of the class dots is larger than a dot, 80 by
    // 60 units, so that a finger finds it; it reaches over its neighbours.
    if (scene == "quiz0" && (object.name == "familiarityClass" || top.name == "familiarityClass"))
        return true;
    // The autoplay's power-saving button lies in the title bar over the
    // title, and over the right part of the back arrow's touch area; the
    // arrow's picture stays clear of it.
    if (object.name == "backBtn" && top.parent() && top.parent()->name == "powerSaving")
        return true;
    return false;
}

// A text or button that reaches off the content area.
bool offContentOnPurpose(const DisplayObject& object, const Bounds& box) {
    // The back arrow's left half lies off the screen, so that its touch area
    // starts at the screen's left edge.
    return dynamic_cast<const engine::Button*>(&object) && box.xMin < 0 &&
           std::abs((box.xMin + box.xMax) / 2 - 20) < kTolerance && box.yMin >= -kTolerance &&
           box.yMax <= kContentArea.yMax / 4;
}

// A text under an object drawn after it.
bool textUnderOnPurpose(const std::string& scene, const engine::Text& text,
                        const DisplayObject& cover) {
    // The own-word editor's grey "儲存" lies under its save button: it shows
    // while the button is hidden, that there is nothing to save.
    if (scene == "customWordsEdit" && cover.name == "saveEdit" && text.text() == "儲存")
        return true;
    // The paper list's button for a run of the bookmarked questions lies
    // over the row's bookmark count, so that a tap on the count starts it.
    if (scene == "pastExamPage2" && text.text().starts_with("x") &&
        dynamic_cast<const engine::Button*>(&cover) && std::abs(cover.width() - 54) < kTolerance)
        return true;
    // The back arrow's touch area is wider than its picture, so that a finger
    // finds it; a title that starts right of the picture lies partly in it.
    if (cover.name == "backBtn" && text.contentBounds().xMin >= 40 &&
        text.contentBounds().yMax <= cover.contentBounds().yMax + kTolerance)
        return true;
    // The quiz menu's tap area of the class dots reaches over the row's label.
    if (scene == "quiz0" && cover.name == "familiarityClass") return true;
    // So does the range picker's, as large, over its class dot.
    if (scene == "custom" && cover.name == "classDot") return true;
    // The word card's swipe area lies over its title bar and bands, so that
    // a swipe over the header turns pages too.
    if (scene.starts_with("words1") && cover.kind() == DisplayObject::Kind::Rect &&
        cover.alpha <= 0.02 && cover.width() >= kContentArea.xMax && cover.height() >= kContentArea.yMax)
        return true;
    return false;
}

// --- The four rules. ---

struct NativeBox {
    std::string what;
    Bounds box;
    bool modal;  // a web view: the page covers what lies beneath on purpose
};

std::vector<NativeBox> nativeBoxes(const StandIns& natives) {
    std::vector<NativeBox> out;
    for (const auto& input : natives.textInputs)
        if (!input->removed && input->visible) {
            Bounds b = nativeFrame(input->x, input->y, input->width, input->height);
            std::string value = input->value.empty() ? input->placeholder : input->value;
            out.push_back({"native field «" + shortened(value) + "» " + boxText(b), b, false});
        }
    for (const auto& view : natives.webViews)
        if (!view->removed) {
            Bounds b = nativeFrame(view->x, view->y, view->width, view->height);
            out.push_back({"web view " + boxText(b), b, true});
        }
    return out;
}

bool alertOpen(const StandIns& natives) {
    return std::any_of(natives.alerts.shown.begin(), natives.alerts.shown.end(),
                       [](const ShownAlert& a) { return !a.answered; });
}

class Checker {
public:
    Checker(engine::Engine& engine, const StandIns& natives)
        : engine_(engine),
          scene_(engine.scenes().currentName()),
          natives_(nativeBoxes(natives)),
          bundleDir_(natives.system.bundle),
          background_(engine::Color::grey(
              natives.system.backgroundGrey < 0 ? 1 : natives.system.backgroundGrey)) {
        Node root;
        root.shown = {-1e9, -1e9, 1e9, 1e9};
        walk_.metrics = engine.platform().textMetrics;
        walk_.add(engine.stage().root().shared_from_this(), root, true);
        for (const Node& n : walk_.nodes) {
            if (n.touchable) touchables_.push_back(&n);
            if (isModalLayer(n)) modals_.push_back(&n);
            if (opaque(n)) opaques_.push_back(&n);
        }
    }

    std::vector<LayoutViolation> run(bool modalAlert) {
        if (!modalAlert) {
            untouchable();
            textsCovered();
        }
        offContent();
        cutLines();
        if (!modalAlert) unseen();
        return std::move(out_);
    }

private:
    // Once per pair of objects, with where it was first seen.
    void report(Rule rule, const std::string& objects, const std::string& where = "") {
        if (reported_.insert(objects).second) out_.push_back({rule, objects + where});
    }

    // The points tried over a box: a grid kept the tolerance off its edges.
    static std::vector<Point> grid(const Bounds& b) {
        std::vector<Point> points;
        const double w = b.width() - 2 * kTolerance, h = b.height() - 2 * kTolerance;
        if (w <= 0 || h <= 0) return points;
        const int nx = std::clamp(static_cast<int>(std::ceil(w / kStep)), 1, kMostPoints);
        const int ny = std::clamp(static_cast<int>(std::ceil(h / kStep)), 1, kMostPoints);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                points.push_back({b.xMin + kTolerance + w * (i + 0.5) / nx,
                                  b.yMin + kTolerance + h * (j + 0.5) / ny});
        return points;
    }

    // Rule 1: the hit test anywhere on a touchable finds it, a touchable
    // wholly inside it, or a modal layer.
    void untouchable() {
        for (const Node* t : touchables_) {
            const DisplayObject& object = *t->object;
            const Bounds area = intersect(t->shown, kContentArea);
            if (empty(area) || hidden(*t)) continue;
            for (Point p : grid(area)) {
                if (!object.containsContentPoint(p)) continue;  // a disc's corners
                if (underModal(*t, [p](const Bounds& b) { return contains(b, p); })) continue;
                if (const NativeBox* native = nativeAt(p)) {
                    if (!native->modal && !within(native->box, area))
                        report(Rule::Untouchable, describe(object) + " is covered by " + native->what,
                               " at " + pointText(p));
                    break;
                }
                if (!othersAt(*t, p)) continue;  // nothing else could take it there
                const ObjectPtr top = topAt(p);
                if (!top || top.get() == &object || isAncestor(object, *top)) continue;
                const Node* topNode = nodeOf(*top);
                if (topNode && (isModalLayer(*topNode) ||
                                within(intersect(topNode->shown, kContentArea), area)))
                    continue;
                if (coveredOnPurpose(scene_, object, *top)) continue;
                report(Rule::Untouchable, describe(object) + " is covered by " + describe(*top),
                       " at " + pointText(p));
            }
        }
    }

    // Rule 2: shown texts, buttons and native fields lie on the content area,
    // or in their scroll view's content.
    void offContent() {
        for (const Node& n : walk_.nodes) {
            const DisplayObject& o = *n.object;
            const bool text = o.kind() == DisplayObject::Kind::Text && !textOf(o).empty();
            const bool button = n.touchable && dynamic_cast<const engine::Button*>(&o) != nullptr;
            if ((!text && !button) || n.alpha <= 0) continue;
            if (n.insideFixedClip && n.fixedClip && !overlap(n.box, *n.fixedClip)) continue;
            // What lies wholly off the screen (a closed side menu) is not on
            // show, nor is what lies under a dialog.
            if (!overlap(n.box, kContentArea)) continue;
            if (underModal(n, [&n](const Bounds& b) { return overlap(b, n.box); })) continue;
            Bounds limit = kContentArea;
            if (n.scroller) limit = scrolledExtent(*n.scroller);
            if (within(n.box, limit) || offContentOnPurpose(o, n.box)) continue;
            report(Rule::OffContent, describe(o) + " lies outside " +
                                         (n.scroller ? "its scroll view's content " + boxText(limit)
                                                     : std::string("the content area")));
        }
        for (const NativeBox& native : natives_)
            if (!within(native.box, kContentArea) && overlap(native.box, kContentArea))
                report(Rule::OffContent, native.what + " lies outside the content area");
    }

    // Rule 3: no text lies under a touchable or an opaque object drawn after
    // it, other than the button it labels or a modal layer.
    void textsCovered() {
        std::vector<size_t> covers;
        for (size_t i = 0; i < walk_.nodes.size(); ++i)
            if (walk_.nodes[i].touchable || opaque(walk_.nodes[i])) covers.push_back(i);
        for (size_t i = 0; i < walk_.nodes.size(); ++i) {
            const Node& n = walk_.nodes[i];
            if (n.object->kind() != DisplayObject::Kind::Text || n.alpha <= 0) continue;
            const auto& text = static_cast<const engine::Text&>(*n.object);
            if (text.text().empty() || empty(n.shown) || hidden(n)) continue;
            if (underModal(n, [&n](const Bounds& b) { return overlap(b, n.shown); })) continue;
            for (size_t k : covers) {
                if (k <= i) continue;
                const Node& c = walk_.nodes[k];
                if (!overlap(n.shown, c.shown) || isModalLayer(c)) continue;
                if (isAncestor(*c.object, text)) continue;
                // A touchable over the whole of a text is the row or button it labels.
                if (c.touchable && within(n.shown, c.shown)) continue;
                if (textUnderOnPurpose(scene_, text, *c.object)) continue;
                report(Rule::TextCovered, describe(text) + " is covered by " + describe(*c.object));
            }
            for (const NativeBox& native : natives_)
                if (!native.modal && overlap(n.shown, native.box) && !within(n.shown, native.box))
                    report(Rule::TextCovered, describe(text) + " is covered by " + native.what);
        }
    }

    // Rule 4: a text in a fixed clipping box shows whole lines.
    void cutLines() {
        engine::TextMetrics* metrics = engine_.platform().textMetrics;
        if (!metrics) return;
        for (const Node& n : walk_.nodes) {
            if (n.object->kind() != DisplayObject::Kind::Text || !n.insideFixedClip ||
                !n.fixedClip || n.alpha <= 0)
                continue;
            const auto& text = static_cast<const engine::Text&>(*n.object);
            if (text.text().empty() || text.height() <= 0) continue;
            const Bounds& clip = *n.fixedClip;
            if (within(n.box, clip) || !overlap(n.box, clip)) continue;
            const double one = metrics->measure("國", text.font(), text.size(), 0).height;
            const double step = metrics->measure("國\n國", text.font(), text.size(), 0).height - one;
            // Lines are counted from the text's own top, blank ones too.
            const Bounds whole = text.contentBounds();
            const double scale = whole.height() / text.height();
            for (double edge : {clip.yMin, clip.yMax}) {
                if (edge <= n.box.yMin + kTolerance || edge >= n.box.yMax - kTolerance) continue;
                // Lines end at the first line's height and every step after it.
                const double into = (edge - whole.yMin) / scale;
                const double k = std::round((into - one) / step);
                const double lineEnd = k < 0 ? 0 : one + k * step;
                if (std::abs(into - lineEnd) * scale > kTolerance) {
                    report(Rule::CutLine, describe(text) + " is cut at y " + number(edge) +
                                              " by its clip " + boxText(clip));
                    break;
                }
            }
        }
    }

    // Rule 5: a shown text or picture differs in colour from what lies
    // beneath it. Only what is known beneath counts: a solid shape that
    // holds it wholly, or the window's background; over a picture, a
    // gradient or a translucent shape nothing is said.
    void unseen() {
        using K = DisplayObject::Kind;
        for (const Node& n : walk_.nodes) {
            const DisplayObject& o = *n.object;
            if ((o.kind() != K::Text && o.kind() != K::Image) || n.alpha < kSeenAlpha) continue;
            if (o.kind() == K::Text && static_cast<const engine::Text&>(o).text().empty()) continue;
            if (empty(intersect(n.shown, kContentArea)) || hidden(n)) continue;
            if (underModal(n, [&n](const Bounds& b) { return overlap(b, n.shown); })) continue;
            std::string beneathWhat = "the background";
            const std::optional<engine::Color> beneath = colourBeneath(n, beneathWhat);
            if (!beneath) continue;
            std::vector<engine::Color> ink;
            if (o.kind() == K::Text) {
                const auto& fill = static_cast<const engine::Text&>(o).fill;
                if (!fill) continue;
                ink.push_back(*fill);
            } else {
                const auto& image = static_cast<const engine::Image&>(o);
                const engine::Color tint = image.tint.value_or(engine::Color{});
                if (n.alpha * tint.a < kSeenAlpha) continue;  // tinted away
                for (engine::Color c : pictureInk(bundleDir_, image.path))
                    ink.push_back({c.r * tint.r, c.g * tint.g, c.b * tint.b, tint.a});
                if (ink.empty()) continue;
            }
            const auto seen = [&](const engine::Color& c) {
                const double a = n.alpha * c.a;
                return std::max({std::abs(c.r - beneath->r), std::abs(c.g - beneath->g),
                                 std::abs(c.b - beneath->b)}) *
                           a >
                       kSeenContrast;
            };
            if (std::none_of(ink.begin(), ink.end(), seen))
                report(Rule::Unseen, describe(o) + " is drawn in the colour of " + beneathWhat);
        }
    }

    // The solid colour right beneath a node, or nothing when that is unknown.
    std::optional<engine::Color> colourBeneath(const Node& n, std::string& what) const {
        using K = DisplayObject::Kind;
        for (size_t k = n.index; k-- > 0;) {
            const Node& m = walk_.nodes[k];
            const DisplayObject& below = *m.object;
            if (below.kind() == K::Group || below.kind() == K::Text || m.alpha <= 0.02 ||
                isAncestor(*n.object, below) || !overlap(m.shown, n.shown))
                continue;
            const bool solidBox = (below.kind() == K::Rect || below.kind() == K::RoundedRect) &&
                                  !below.gradient && below.fill &&
                                  below.fill->a * m.alpha >= 0.98;
            if (!solidBox || !within(n.shown, m.shown)) return std::nullopt;
            what = describe(below);
            return below.fill;
        }
        return background_;
    }

    // A modal layer drawn after the node lies over the place `at` accepts.
    template <typename At>
    bool underModal(const Node& n, At at) const {
        for (const Node* m : modals_)
            if (m->index > n.index && !isAncestor(*m->object, *n.object) && at(m->shown))
                return true;
        return false;
    }

    // Wholly under an opaque object drawn after it: not on show at all.
    bool hidden(const Node& n) const {
        for (const Node* o : opaques_)
            if (o->index > n.index && !isAncestor(*o->object, *n.object) &&
                !isAncestor(*n.object, *o->object) && within(n.shown, o->shown))
                return true;
        return false;
    }

    static bool opaque(const Node& n) {
        using K = DisplayObject::Kind;
        const DisplayObject& o = *n.object;
        double paint = n.alpha;
        switch (o.kind()) {
            case K::Rect:
            case K::RoundedRect:
            case K::Circle:
                if (o.gradient) break;
                paint *= o.fill ? o.fill->a : 0;
                break;
            // A picture's transparent pixels cannot be told from here: a
            // picture counts only as what takes touches.
            default: return false;
        }
        return paint > 0.5;
    }

    // Another touchable (not this one's own ancestor or child) or a native
    // view lies at p: only then may the hit test find something else.
    bool othersAt(const Node& t, Point p) const {
        for (const Node* o : touchables_) {
            if (o == &t || !contains(o->shown, p)) continue;
            if (isAncestor(*o->object, *t.object) || isAncestor(*t.object, *o->object)) continue;
            return true;
        }
        return false;
    }

    const NativeBox* nativeAt(Point p) const {
        for (const NativeBox& n : natives_)
            if (contains(n.box, p)) return &n;
        return nullptr;
    }

    // The object a touch at p goes to first.
    ObjectPtr topAt(Point p) const {
        for (const ObjectPtr& o : engine_.stage().hitTest(p))
            if (!o->removed() && o->touchListener()) return o;
        return nullptr;
    }

    const Node* nodeOf(const DisplayObject& o) const {
        for (const Node* n : touchables_)
            if (n->object.get() == &o) return n;
        return nullptr;
    }

    // What a scroll view can bring into its window, in content units.
    static Bounds scrolledExtent(const Group& scroller) {
        const Bounds window = mapBox(scroller.worldTransform(), *scroller.clip);
        const auto* view = dynamic_cast<const engine::ScrollView*>(&scroller);
        if (!view) return window;  // a picker wheel: its rows stay on the wheel
        const Group& content = view->content();
        // Across its axis a view shows its window's width (or height) only;
        // a view scrolls sideways only when its content is wider and no taller.
        const bool sideways =
            view->contentWidth() > view->width() && view->contentHeight() <= view->height();
        const Bounds extent{0, 0, sideways ? view->contentWidth() : view->width(),
                            sideways ? view->height() : std::max(view->height(), view->contentHeight())};
        return mapBox(content.worldTransform(), extent);
    }

    static std::string number(double v) {
        char s[32];
        std::snprintf(s, sizeof s, "%.1f", v);
        return s;
    }
    static std::string pointText(Point p) { return "(" + number(p.x) + ", " + number(p.y) + ")"; }

    engine::Engine& engine_;
    std::string scene_;
    std::vector<NativeBox> natives_;
    std::string bundleDir_;
    engine::Color background_;
    Walk walk_;
    std::vector<const Node*> touchables_;
    std::vector<const Node*> modals_;
    std::vector<const Node*> opaques_;
    std::vector<LayoutViolation> out_;
    std::set<std::string> reported_;
};

}  // namespace

std::string ruleName(Rule rule) {
    switch (rule) {
        case Rule::Untouchable: return "not touchable over its whole box";
        case Rule::OffContent: return "outside the content area";
        case Rule::TextCovered: return "text covered";
        case Rule::CutLine: return "text cut through a line";
        case Rule::Unseen: return "drawn in the colour beneath it";
    }
    return "";
}

std::vector<LayoutViolation> checkLayout(engine::Engine& engine, const StandIns& natives) {
    return Checker(engine, natives).run(alertOpen(natives));
}

}  // namespace testing_support
