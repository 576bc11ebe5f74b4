// The colours a bundle picture shows: a sample of its opaque pixels, for
// telling whether a picture can be seen on what lies beneath it.
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"

namespace testing_support {

// The colours of the picture's pixels that are more than half opaque, each
// once; none when it cannot be read. Each file is read once.
const std::vector<engine::Color>& pictureInk(const std::string& bundleDir,
                                             const std::string& path);

}  // namespace testing_support
