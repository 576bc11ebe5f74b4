// A test fixture made by hand at another screen shape, for a test that runs
// one table of shapes through a fixture built for the harness's default.
#pragma once

#include <utility>

#include "support/harness.h"

namespace testing_support {

inline HarnessOptions withShape(HarnessOptions options, int width, int height) {
    options.deviceWidth = width;
    options.deviceHeight = height;
    return options;
}

// `Fixture` takes its harness options in its constructor.
template <typename Fixture>
struct AtShape : Fixture {
    AtShape(HarnessOptions options, int width, int height)
        : Fixture(withShape(std::move(options), width, height)) {}
    void TestBody() override {}
};

}  // namespace testing_support
