// The screen engine: the display tree on its stage, scenes, the clock with its
// timers and transitions, touch and key dispatch, and the platform services.
// One engine thread runs everything; the platform calls advanceTo() once a
// frame and hands touches and keys in between.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform.h"
#include "scenes.h"
#include "shapes.h"
#include "stage.h"
#include "text.h"
#include "timers.h"
#include "transitions.h"

namespace engine {

inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;
inline constexpr int kFramesPerSecond = 30;

class Engine {
public:
    Engine(Platform platform, double deviceWidth, double deviceHeight);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return platform_; }
    Stage& stage() { return stage_; }
    Scenes& scenes() { return scenes_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }

    double deviceWidth() const { return deviceWidth_; }
    double deviceHeight() const { return deviceHeight_; }
    // Vertical over horizontal content scale: 1.5 x width / height.
    double aspect() const { return 1.5 * deviceWidth_ / deviceHeight_; }

    // Display objects, inserted on top of `parent`.
    std::shared_ptr<Group> newGroup(Group& parent);
    std::shared_ptr<Rect> newRect(Group& parent, double x, double y, double w, double h);
    std::shared_ptr<RoundedRect> newRoundedRect(Group& parent, double x, double y, double w,
                                                double h, double radius);
    std::shared_ptr<Circle> newCircle(Group& parent, double x, double y, double radius);
    std::shared_ptr<Line> newLine(Group& parent, Point from, Point to);
    std::shared_ptr<Text> newText(Group& parent, const std::string& text, double x, double y,
                                  Font font, double size, double wrapWidth = 0);
    // Without a size the image takes its natural size in pixels.
    std::shared_ptr<Image> newImage(Group& parent, const std::string& path, double x, double y,
                                    double w = -1, double h = -1);
    // A snapshot of everything the stage shows at this moment, as `look`
    // dims and blurs it, placed in a box w x h centred at x, y.
    std::shared_ptr<Snapshot> newSnapshot(Group& parent, double x, double y, double w, double h,
                                          SnapshotLook look);

    // Masks `group` by the bundle picture `path` (see Mask), at its natural
    // size until the caller sets the mask's scales.
    void setMask(Group& group, const std::string& path);

    // One-shot and repeating timers owned by `owner`.
    TimerHandle after(const Lifetime& owner, double ms, std::function<void()> fn) {
        return timers_.after(owner, ms, std::move(fn));
    }
    TransitionHandle to(const ObjectPtr& object, TransitionSpec params) {
        return transitions_.to(object, std::move(params));
    }
    // The timers and transitions under `tag`, together.
    void pauseTag(const std::string& tag) {
        timers_.pauseTag(tag);
        transitions_.pauseTag(tag);
    }
    void resumeTag(const std::string& tag) {
        timers_.resumeTag(tag);
        transitions_.resumeTag(tag);
    }
    void cancelTag(const std::string& tag) {
        timers_.cancelTag(tag);
        transitions_.cancelTag(tag);
    }

    // The clock, in milliseconds since the engine started. Inside a timer's
    // callback it reads that timer's due time.
    double now() const { return timers_.now(); }
    void advanceTo(double nowMs);
    void advanceBy(double ms) { advanceTo(now() + ms); }

    void dispatchTouch(const TouchEvent& event);
    // Returns whether the app handled the key; the platform applies its own
    // action to keys that were not handled.
    bool dispatchKey(const KeyEvent& event);
    void setKeyListener(std::function<bool(const KeyEvent&)> listener) {
        keyListener_ = std::move(listener);
    }

    void log(const std::string& line);

    // Work the first screen does not need waits until that screen is up:
    // `fn` runs once the platform has shown the first frame (at once when it
    // already has), unless `owner` has ended by then.
    void afterFirstFrame(const Lifetime& owner, std::function<void()> fn);
    // The platform calls this once the first frame is on screen.
    void firstFrameShown();

    // Set whenever anything may have changed since the last frame painted.
    uint64_t frame() const { return frame_; }

private:
    void settle();

    Platform platform_;
    double deviceWidth_, deviceHeight_;
    uint64_t frame_ = 0;
    Stage stage_;
    Timers timers_;
    Transitions transitions_;
    Scenes scenes_;
    std::function<bool(const KeyEvent&)> keyListener_;
    bool firstFrameShown_ = false;
    std::vector<std::function<void()>> afterFirstFrame_;
};

}  // namespace engine
