// Screens as scenes: registered by name, built on their first visit, kept
// hidden after they are left until someone removes them. A removed scene is
// built afresh (a new object from its factory) on its next visit.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "displayObject.h"
#include "transitions.h"

namespace engine {

class Engine;

class Scene {
public:
    enum class Phase { Will, Did };
    virtual ~Scene() = default;

    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    virtual void destroy() {}

    Group& view() const { return *view_; }
    const GroupPtr& viewPtr() const { return view_; }
    const std::string& name() const { return name_; }
    // Ends when the scene is removed: timers and callbacks of the screen
    // should be owned by it.
    const Lifetime& lifetime() const { return view_->lifetime(); }

private:
    friend class Scenes;
    GroupPtr view_;
    std::string name_;
};

enum class SceneEffect { None, Fade };

class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    explicit Scenes(Engine& engine) : engine_(engine) {}

    // Registers the scene `name`. A name that is registered already is a
    // fault of the registry: two screens would answer to one name and the
    // later would silently win, so it is logged and thrown as a logic_error.
    void add(const std::string& name, Factory factory);
    // Puts `factory` in place of the registered scene `name` (a stand-in of
    // a test); a live scene of that name is built from it on its next visit.
    // Registers it when the name is new.
    void replace(const std::string& name, Factory factory);
    bool known(const std::string& name) const { return factories_.count(name) != 0; }

    // Going to a name nobody registered logs one line and stays.
    void gotoScene(const std::string& name, SceneEffect effect = SceneEffect::None, double ms = 0);
    // A scene that does not exist is skipped.
    void removeScene(const std::string& name);
    // Builds the scene `name` afresh in place: it is left as for another
    // scene (its hide "will" step runs, so it can keep what it keeps when
    // left), removed, and gone to again. The scene shown before it stays the
    // previous one. A scene that is not current is only removed and gone to.
    void reload(const std::string& name);

    // During a change the scene being left is still the current one, and
    // it is already the previous one: a screen building itself in its "will"
    // phase finds the screen it comes from under previousName().
    std::string currentName() const { return current_ ? current_->name() : ""; }
    std::string previousName() const { return previous_; }
    Scene* find(const std::string& name) const;
    Scene* current() const { return current_; }
    bool changing() const { return changing_; }

    // Scenes removed while their own code was running are kept until the
    // engine has returned from that code.
    void releaseRemoved() { graveyard_.clear(); }

private:
    struct Request {
        std::string name;
        SceneEffect effect;
        double ms;
    };
    struct Change {
        std::string fromName;
        Lifetime::Watch from;
        Scene* to = nullptr;
        Lifetime::Watch toAlive;
        TransitionHandle fade;  // the half of the fade under way
    };
    void run(const Request& request);
    void finish();
    void next();

    Engine& engine_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> live_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
    Scene* current_ = nullptr;
    std::string previous_;
    bool changing_ = false;
    Change change_;  // the change under way while changing_
    std::deque<Request> queue_;
};

}  // namespace engine
