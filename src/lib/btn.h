// The standard controls: the text button and the title bar's back arrow.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "engine/widgets/button.h"

namespace app {

using ReleaseHandler = std::function<void(const engine::TouchEvent&)>;

// A theme-coloured rounded button centred at (x, y); height is scaled by a.
std::shared_ptr<engine::Button> btn1(App& app, const std::string& label, double x, double y,
                                     double width, double height, ReleaseHandler onRelease,
                                     engine::Group& group);

// The back arrow at the left end of the title bar.
std::shared_ptr<engine::Button> backBtn(App& app, ReleaseHandler onRelease, engine::Group& group);

// The options of a button that draws nothing: a touch area larger than the
// small picture it lies on. Callers add the handlers and make the button.
engine::ButtonOptions touchArea(double x, double y, double width, double height);

// A button filled with its own colour.
std::shared_ptr<engine::Button> btnColor(App& app, const std::string& label, double x, double y,
                                         double width, double height, double r, double g, double b,
                                         ReleaseHandler onRelease, engine::Group& group);

}  // namespace app
