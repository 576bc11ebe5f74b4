/*
 * Builds display objects, drives the clock and passes input on to the app. The factory methods set
 * an object up first and insert it last, on top of its parent's children. Time enters through
 * advanceTo(), which moves the timers before the transitions, while touches and keys enter through
 * the dispatch methods. These paths end in settle(), which lets the scenes release what was
 * removed and raises frame_ to show that something may have changed.
 */
#include "engine.h"

#include <utility>

namespace engine {

// timers_ is declared before transitions_, so it is already built when handed over; swapping the
// members would break that.
Engine::Engine(Platform platform, double deviceWidth, double deviceHeight)
    : platform_(std::move(platform)),
      deviceWidth_(deviceWidth),
      deviceHeight_(deviceHeight),
      transitions_(timers_),
      scenes_(*this) {}

Engine::~Engine() {
    // Screens end before the services they use.
    stage_.root().removeSelf();
    scenes_.releaseRemoved();
}

std::shared_ptr<Group> Engine::newGroup(Group& parent) {
    return parent.insert(std::make_shared<Group>());
}

std::shared_ptr<Rect> Engine::newRect(Group& parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Rect>();
    r->x = x;
    r->y = y;
    r->setSize(w, h);
    r->fill = Color{};
    return parent.insert(r);
}

std::shared_ptr<RoundedRect> Engine::newRoundedRect(Group& parent, double x, double y, double w,
                                                    double h, double radius) {
    auto r = std::make_shared<RoundedRect>();
    r->x = x;
    r->y = y;
    r->setSize(w, h);
    r->cornerRadius = radius;
    r->fill = Color{};
    return parent.insert(r);
}

std::shared_ptr<Circle> Engine::newCircle(Group& parent, double x, double y, double radius) {
    auto c = std::make_shared<Circle>();
    c->x = x;
    c->y = y;
    c->setRadius(radius);
    c->fill = Color{};
    return parent.insert(c);
}

std::shared_ptr<Line> Engine::newLine(Group& parent, Point from, Point to) {
    auto l = std::make_shared<Line>();
    l->x = from.x;
    l->y = from.y;
    // Points are relative to the line's position: from (10, 20) to (40, 60) stores (0, 0) and (30,
    // 40).
    l->points = {{0, 0}, {to.x - from.x, to.y - from.y}};
    l->stroke = Color{};
    l->strokeWidth = 1;
    return parent.insert(l);
}

std::shared_ptr<Text> Engine::newText(Group& parent, const std::string& text, double x, double y,
                                      Font font, double size, double wrapWidth) {
    auto t = std::make_shared<Text>(platform_.textMetrics);
    t->x = x;
    t->y = y;
    t->fill = Color{};
    t->setFont(std::move(font));
    t->setFontSize(size);
    t->setWrapWidth(wrapWidth);
    t->setText(text);
    return parent.insert(t);
}

std::shared_ptr<Image> Engine::newImage(Group& parent, const std::string& path, double x, double y,
                                        double w, double h) {
    auto img = std::make_shared<Image>();
    img->x = x;
    img->y = y;
    img->path = path;
    if (platform_.images) platform_.images->prefetch(path);
    if (w < 0 || h < 0) {
        auto natural = platform_.images ? platform_.images->naturalSize(path) : std::nullopt;
        if (!natural) log("Image not found: " + path);
        Size s = natural.value_or(Size{});
        // Each negative side is replaced on its own: w = -1 and h = 40 on a 200 x 100 picture give
        // 200 x 40. Without a natural size that side becomes 0.
        img->setSize(w < 0 ? s.width : w, h < 0 ? s.height : h);
    } else {
        img->setSize(w, h);
    }
    return parent.insert(img);
}

void Engine::setMask(Group& group, const std::string& path) {
    // A fresh Mask replaces an earlier one whole, so position and scales return to their defaults.
    // It stays set even when the picture cannot be read.
    group.mask = Mask{path};
    if (!platform_.images) return;
    platform_.images->prefetch(path);
    if (!platform_.images->naturalSize(path)) log("Image not found: " + path);
}

std::shared_ptr<Snapshot> Engine::newSnapshot(Group& parent, double x, double y, double w, double h,
                                              SnapshotLook look) {
    auto shot = std::make_shared<Snapshot>();
    shot->x = x;
    shot->y = y;
    shot->setSize(w, h);
    // Taken before the snapshot joins the tree, so it shows what was there.
    if (platform_.captureScreen) shot->bitmap = platform_.captureScreen(stage_.root(), look);
    return parent.insert(shot);
}

void Engine::advanceTo(double nowMs) {
    // Step the clock frame by frame so that transitions and timers interleave
    // as they would at 30 frames per second. The timers hold the clock: they
    // fire at their own times within a frame.
    const double step = 1000.0 / kFramesPerSecond;
    while (now() < nowMs) {
        // The last step is cut short to land on nowMs: going from 0 to 50 stops at about 33.3 and
        // then at 50.
        double next = std::min(nowMs, now() + step);
        timers_.advanceTo(next);
        transitions_.advanceTo(next);
        settle();
    }
}

void Engine::dispatchTouch(const TouchEvent& event) {
    stage_.dispatchTouch(event);
    settle();
}

bool Engine::dispatchKey(const KeyEvent& event) {
    bool handled = keyListener_ && keyListener_(event);
    settle();
    return handled;
}

void Engine::settle() {
    scenes_.releaseRemoved();
    ++frame_;
}

void Engine::afterFirstFrame(const Lifetime& owner, std::function<void()> fn) {
    if (firstFrameShown_) return fn();
    // The wrapper holds only a watch on the owner, so the owner may be gone before the queue runs.
    afterFirstFrame_.push_back(guarded(owner, std::move(fn)));
}

void Engine::firstFrameShown() {
    if (firstFrameShown_) return;
    // Set before the loop, so that afterFirstFrame() called from a callback runs its work directly
    // instead of adding to a queue that is not emptied again.
    firstFrameShown_ = true;
    // A callback may add more; those run at once.
    for (auto& fn : std::exchange(afterFirstFrame_, {})) fn();
    settle();
}

void Engine::log(const std::string& line) {
    if (platform_.system) platform_.system->log(line);
}

}  // namespace engine
