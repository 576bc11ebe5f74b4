// The two faces of a card that turns over in place, one over the other and
// centred on one point: a flip squashes the face it hides to a thousandth of
// its height while fading it out, then brings the other face to full height
// and full opacity. Which face shows is told by the faces' heights, not by
// their opacity: a face left transparent at full height counts as up.
#pragma once

#include <memory>

#include "../engine.h"

namespace engine {

class FlipFaces {
public:
    enum class Face { Front, Back };

    FlipFaces() = default;
    FlipFaces(Engine& engine, ObjectPtr front, ObjectPtr back);

    // Hides the other face over `ms` (squashed, faded out, easing in), then
    // brings `face` up over `ms` from the height it has (easing in). A flip
    // under way is dropped first: the new one starts from where it left the
    // faces.
    void flipTo(Face face, double ms = 160);
    // Shows `face` at once, opaque; the other stays at full height,
    // transparent.
    void show(Face face);
    // Whether `face` stands at its full height, whatever its opacity.
    bool atFullHeight(Face face) const;

    std::shared_ptr<DisplayObject> face(Face face) const;

    // The squashed height, as a fraction of the full one.
    static constexpr double kSquashed = 0.001;

private:
    Engine* engine_ = nullptr;
    std::weak_ptr<DisplayObject> front_, back_;
};

}  // namespace engine
