// The standard controls: the text button, the title bar's back arrow and
// its other buttons, picture buttons and invisible touch areas.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"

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

// A touch area (see touchArea) that runs `onRelease` when a touch ends on it;
// `onEvent` is the button's (a list's handOverTo for one on a list row).
std::shared_ptr<engine::Button> invisibleButton(
    App& app, engine::Group& group, double x, double y, double width, double height,
    std::function<void()> onRelease,
    std::function<bool(const engine::TouchEvent&)> onEvent = nullptr);

// A button drawn as a picture, `pressed` while a touch is on it.
struct PictureButton {
    std::string file, pressed;
    double x = 0, y = 0, width = 0, height = 0;
    std::function<void()> onRelease;
    std::string name;  // the button's name in the display tree
    std::function<bool(const engine::TouchEvent&)> onEvent = nullptr;  // as invisibleButton's
};
std::shared_ptr<engine::Button> pictureButton(App& app, engine::Group& group,
                                              PictureButton options);

// A button of the title bar at x: its icon (24 units wide, at `iconAlpha`)
// and around it a touch area 40 units wide and as high as the bar.
void titleBarButton(App& app, engine::Group& group, const std::string& icon, double x,
                    double iconAlpha, std::function<void()> onRelease, std::string name = {});

// The full-width bar "返 回" at the foot of a page shown in a web view (the
// feedback form, a past-exam picture or error-report form): theme colour at
// `alpha`, just above the bottom inset, 30 x a + 2 high.
std::shared_ptr<engine::Button> returnBar(App& app, engine::Group& group, double alpha,
                                          std::function<void()> onRelease);
// The top of that bar.
double returnBarTop(const App& app);

// A button filled with its own colour.
std::shared_ptr<engine::Button> btnColor(App& app, const std::string& label, double x, double y,
                                         double width, double height, double r, double g, double b,
                                         ReleaseHandler onRelease, engine::Group& group);

}  // namespace app
