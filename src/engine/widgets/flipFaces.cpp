/*
 * Turns a card over by animating two display objects that it refers to only weakly. Both flipTo()
 * and show() lock the two faces first and do nothing if either is gone or no engine was given.
 * They also cancel the faces' running transitions, which would otherwise go on changing the same
 * properties.
 */
#include "flipFaces.h"

namespace engine {

FlipFaces::FlipFaces(Engine& engine, ObjectPtr front, ObjectPtr back)
    : engine_(&engine), front_(front), back_(back) {}

std::shared_ptr<DisplayObject> FlipFaces::face(Face face) const {
    return (face == Face::Front ? front_ : back_).lock();
}

void FlipFaces::flipTo(Face face, double ms) {
    auto up = this->face(face);
    auto down = this->face(face == Face::Front ? Face::Back : Face::Front);
    if (!engine_ || !up || !down) return;
    engine_->transitions().cancelObject(up.get());
    engine_->transitions().cancelObject(down.get());
    engine_->to(down, {.alpha = 0.0, .yScale = kSquashed, .time = ms, .easing = Easing::InQuad});
    // The delay equals the first half's duration: at 160 ms this face starts to grow once the
    // other is flat, and the flip takes 320 ms.
    engine_->to(up,
                {.alpha = 1.0, .yScale = 1.0, .time = ms, .delay = ms, .easing = Easing::InQuad});
}

void FlipFaces::show(Face face) {
    auto up = this->face(face);
    auto down = this->face(face == Face::Front ? Face::Back : Face::Front);
    if (!engine_ || !up || !down) return;
    for (const auto& f : {up, down}) {
        engine_->transitions().cancelObject(f.get());
        f->yScale = 1;
    }
    up->alpha = 1;
    down->alpha = 0;
}

bool FlipFaces::atFullHeight(Face face) const {
    auto f = this->face(face);
    return f && !f->removed() && f->yScale == 1;
}

}  // namespace engine
