/*
 * Makes the engine's platform out of one run's fakes and finds what is on the stage. Controls the
 * app creates through the platform land in textInputs and webViews, where a test can read them.
 * The finders walk the tree from the stage's root, a parent before its children, and leave out a
 * hidden object with everything under it.
 */
#include "support/standIns.h"

namespace testing_support {

engine::Platform StandIns::platform(engine::TextMetrics& metrics, engine::ImageSource& images,
                                    engine::Http& http) {
    engine::Platform p;
    p.textMetrics = &metrics;
    p.images = &images;
    p.http = &http;
    p.speech = &speech;
    p.sound = &sound;
    p.credentials = &credentials;
    p.alerts = &alerts;
    p.system = &system;
    p.createTextInput = [this](bool multiline) {
        auto input = std::make_shared<FakeTextInput>(multiline);
        textInputs.push_back(input);
        return proxyFor(input);
    };
    p.createWebView = [this] {
        auto view = std::make_shared<FakeWebView>();
        webViews.push_back(view);
        return proxyFor(view);
    };
    return p;
}

namespace {

// Multiplies alpha up the parent chain: 0.5 inside 0.5 gives 0.25, and a single 0 on the way up
// hides the object.
double effectiveAlpha(const engine::DisplayObject& o) {
    double a = 1;
    for (const engine::DisplayObject* p = &o; p; p = p->parent()) a *= p->alpha;
    return a;
}

void collectTexts(const engine::ObjectPtr& o, std::vector<std::shared_ptr<engine::Text>>& out) {
    if (!o->isVisible) return;
    if (o->kind() == engine::DisplayObject::Kind::Group) {
        for (const auto& c : static_cast<engine::Group&>(*o).children()) collectTexts(c, out);
    } else if (o->kind() == engine::DisplayObject::Kind::Text && effectiveAlpha(*o) > 0) {
        out.push_back(std::static_pointer_cast<engine::Text>(o));
    }
}

// Alpha plays no part here, so unlike collectTexts this also finds a fully transparent object.
void collectNamed(const engine::ObjectPtr& o, const std::string& name,
                  std::vector<engine::ObjectPtr>& out) {
    if (!o->isVisible) return;
    if (o->name == name) out.push_back(o);
    if (o->kind() == engine::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<engine::Group&>(*o).children()) collectNamed(c, name, out);
}

}  // namespace

std::vector<std::shared_ptr<engine::Text>> visibleTexts(engine::Engine& engine) {
    std::vector<std::shared_ptr<engine::Text>> out;
    collectTexts(engine.stage().root().shared_from_this(), out);
    return out;
}

std::shared_ptr<engine::Text> findText(engine::Engine& engine, const std::string& text) {
    auto texts = visibleTexts(engine);
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if ((*it)->text() == text) return *it;
    return nullptr;
}

std::vector<engine::ObjectPtr> findNamed(engine::Engine& engine, const std::string& name) {
    std::vector<engine::ObjectPtr> out;
    collectNamed(engine.stage().root().shared_from_this(), name, out);
    return out;
}

}  // namespace testing_support
