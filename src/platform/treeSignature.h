// A hash of everything that decides how a part of the display tree paints,
// so that the renderer can keep what it painted of that part (a masked
// group's layer) for as long as nothing in it changes. The engine keeps no
// record of changes; hashing a few hundred objects costs microseconds.
#pragma once

#include <cstddef>

#include "engine/displayObject.h"

namespace platform {

// Covers the group's children, their subtrees and the group's own clip and
// mask; not the group's own place, scale, turn or alpha, which the caller
// adds as the transform it paints with.
size_t treeSignature(const engine::Group& group);

}  // namespace platform
