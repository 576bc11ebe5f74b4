// Native alerts as dialogs over the canvas. show() returns at once; the app
// goes on running behind the dialog, which takes the input of the canvas
// until a button is pressed.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/platform.h"

namespace platform {

class QtAlerts : public engine::Alerts {
public:
    explicit QtAlerts(QWidget* canvas);
    // Alerts still open are closed without calling back.
    ~QtAlerts() override;
    QtAlerts(const QtAlerts&) = delete;
    QtAlerts& operator=(const QtAlerts&) = delete;

    // Buttons in the order given; `chosen` runs once, with the index of the
    // button pressed. An alert cannot be dismissed otherwise, as on a phone.
    // Without buttons it shows one "OK" (index 0), so it can be closed.
    void show(const engine::AlertRequest& request, std::function<void(int chosen)> chosen) override;

private:
    QPointer<QWidget> canvas_;
    std::vector<QPointer<QWidget>> dialogs_;
    // Parent of the dialogs' connections, so that no answer outlives us.
    std::unique_ptr<QObject> owner_;
};

}  // namespace platform
