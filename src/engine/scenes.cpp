/*
 * Changes of screen are carried out one at a time: gotoScene queues a request, next takes it, run
 * finds or builds the scene and starts the change, and finish closes it and calls next again.
 * changing_ stays true from run until finish is nearly done, so a request made by a scene's own
 * hook waits its turn. Without a fade run calls finish itself; with one it returns early and
 * finish comes from the transitions.
 */
#include "scenes.h"

#include <stdexcept>

#include "engine.h"

namespace engine {

void Scenes::add(const std::string& name, Factory factory) {
    if (known(name)) {
        const std::string fault = "scene registered twice: " + name;
        engine_.log(fault);
        throw std::logic_error(fault);
    }
    factories_[name] = std::move(factory);
}

void Scenes::replace(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Scene* Scenes::find(const std::string& name) const {
    auto it = live_.find(name);
    return it == live_.end() ? nullptr : it->second.get();
}

void Scenes::gotoScene(const std::string& name, SceneEffect effect, double ms) {
    if (!known(name)) {
        engine_.log("gotoScene: no scene named " + name);
        return;
    }
    queue_.push_back({name, effect, ms});
    if (!changing_) next();
}

void Scenes::next() {
    while (!changing_ && !queue_.empty()) {
        // Copied and popped first, because run can reach finish and through it next, which takes
        // from this same queue.
        Request r = queue_.front();
        queue_.pop_front();
        run(r);
    }
}

void Scenes::run(const Request& request) {
    Scene* to = find(request.name);
    if (to && to == current_) return;
    changing_ = true;
    if (!to) {
        auto made = factories_[request.name]();
        made->name_ = request.name;
        made->view_ = std::make_shared<Group>();
        made->view_->name = request.name;
        to = made.get();
        live_[request.name] = std::move(made);
        engine_.stage().sceneLayer()->insert(to->view_);
        to->create();
    }
    // Read after create, since that hook may have removed the scene being left.
    Scene* from = current_;
    if (from) previous_ = from->name();
    change_ = {from ? from->name() : "", from ? from->lifetime().watch() : Lifetime::Watch{}, to,
               to->lifetime().watch()};
    to->view_->isVisible = true;
    to->view_->alpha = 1;
    to->view_->toFront();
    if (from) from->hide(Scene::Phase::Will);
    if (!change_.toAlive.expired()) to->show(Scene::Phase::Will);

    if (request.effect == SceneEffect::None || request.ms <= 0 || change_.toAlive.expired()) {
        finish();
        return;
    }
    engine_.stage().inputBlocked = true;
    // With ms = 500 the old screen fades out for 250 and the new one then fades in for 250; with
    // no visible old screen, the 250 of fading in is the whole fade.
    double half = request.ms / 2;
    to->view_->alpha = 0;
    auto fadeIn = [this, to, half] {
        change_.fade = engine_.transitions().to(
            to->view_, {.alpha = 1.0, .time = half, .onComplete = [this] { finish(); }});
    };
    if (from && from->view_->isVisible) {
        change_.fade = engine_.transitions().to(from->view_,
                                                {.alpha = 0.0, .time = half, .onComplete = fadeIn});
    } else {
        fadeIn();
    }
}

void Scenes::finish() {
    if (!changing_) return;
    Change c = change_;
    // Emptied, and input unblocked below, before the Did hooks run: a removeScene called from one
    // of them then does not enter finish again while changing_ is still true.
    change_ = {};
    // A change ended early (a scene of it was removed) stops its fade, whose
    // next step would refer to the scenes of this change.
    engine_.transitions().cancel(c.fade);
    engine_.stage().inputBlocked = false;
    if (!c.fromName.empty()) {
        // The name alone could find a newer scene built under it, so the watch must also show that
        // the one being left still lives.
        if (Scene* from = find(c.fromName); from && !c.from.expired()) {
            from->view_->isVisible = false;
            from->view_->alpha = 1;
            from->hide(Scene::Phase::Did);
        }
    }
    if (!c.toAlive.expired()) {
        c.to->view_->alpha = 1;
        current_ = c.to;
        c.to->show(Scene::Phase::Did);
    } else {
        // The scene being left is hidden and the one coming was removed:
        // nothing is current, so that any scene can be gone to next.
        current_ = nullptr;
    }
    changing_ = false;
    next();
}

void Scenes::reload(const std::string& name) {
    if (Scene* scene = find(name); scene && scene == current_ && !changing_)
        scene->hide(Scene::Phase::Will);
    // For the current scene, outside a change, this clears current_: run then finds no scene to
    // leave, so previous_ stays and no Did hide follows the Will above.
    removeScene(name);
    gotoScene(name);
}

void Scenes::removeScene(const std::string& name) {
    auto it = live_.find(name);
    if (it == live_.end()) return;
    std::unique_ptr<Scene> scene = std::move(it->second);
    live_.erase(it);
    if (current_ == scene.get()) current_ = nullptr;
    // Stops a fade of this view too, and its onComplete with it, which is why the check at the end
    // calls finish instead.
    engine_.transitions().cancelObject(scene->view_.get());
    scene->destroy();
    scene->view_->removeSelf();
    graveyard_.push_back(std::move(scene));
    // A fade whose screen went away mid-way completes at once.
    if (changing_ && (change_.from.expired() || change_.toAlive.expired()) &&
        engine_.stage().inputBlocked)
        finish();
}

}  // namespace engine
