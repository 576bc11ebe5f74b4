// Dialogs: the yes/no dialog, the fading toast, and the top label, update
// and rating dialogs. A dialog given no group stands on the stage above
// every screen until it is closed; one given a group goes with that group.
#pragma once

#include <functional>
#include <string>

#include "core/app.h"

namespace app {

// While it is open the native fields of the screen beneath are hidden
// (coverNativeFields).
void roundedAlert(App& app, const std::string& title, const std::string& message,
                  engine::Group* group, std::function<void()> onYes);

// The fading toast: one line on a black box at (160, 100) on the stage.
void alert2(App& app, const std::string& text);

// A one-line toast on the stage, above every screen: the text on a box 12
// units wider and 10 x the aspect factor higher, centred at (160, y); it
// stays 200 ms, fades out over 1000 ms, easing in, and is removed. Each
// call shows its own, above any earlier one.
struct ToastLook {
    double y = 100;
    engine::Font font{"Times-Bold"};
    double fontSize = 18.5;
    engine::Color text{1, 1, 1, 0.95}, box{0, 0, 0, 0.7};
};
void toast(App& app, const std::string& text, const ToastLook& look);
// The lower edge of a one-line toast's box, or `floor` where that lies
// lower: a screen keeps its texts below it where a toast must not hide them.
double toastBottom(App& app, double floor, const ToastLook& look = {});

// Shows a label near the top; an absent text removes the last one shown.
void alert3(App& app, const std::optional<std::string>& text, engine::Group& group,
            std::optional<double> x = std::nullopt);

void newVersion(App& app, const std::string& title, const std::string& message,
                engine::Group& group);

// Its "確 認" asks the platform's rate-this-app popup for the app that the
// settings rateAndroidPackage and rateIosAppId name, and adds 500 to the
// record "openTimes". The text is not shown: the message is fixed.
void rateAlert(App& app, const std::string& title, const std::string& text, engine::Group& group);

// Logs the value.
void ssaaa(App& app, const std::string& value);

// A number field of the module that nothing reads.
inline constexpr int hh = 2444;

}  // namespace app
