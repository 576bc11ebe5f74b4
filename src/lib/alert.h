// Dialogs: the yes/no dialog, the fading toast, and the top label, update
// and rating dialogs. A dialog given no group stands on the stage above
// every screen until it is closed; one given a group goes with that group.
#pragma once

#include <functional>
#include <string>

#include "core/app.h"

namespace app {

void roundedAlert(App& app, const std::string& title, const std::string& message,
                  engine::Group* group, std::function<void()> onYes);

void alert2(App& app, const std::string& text);

// Shows a label near the top; an absent text removes the last one shown.
void alert3(App& app, const std::optional<std::string>& text, engine::Group& group,
            std::optional<double> x = std::nullopt);

void newVersion(App& app, const std::string& title, const std::string& message,
                engine::Group& group);

void rateAlert(App& app, const std::string& title, const std::string& text, engine::Group& group);

void ssaaa(App& app, const std::string& value);

}  // namespace app
