// The home screen: the word books of the student's class, the side menu
// that leads to the other parts of the app, and the dark-mode toggle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"

namespace app {

class Level0 : public Screen {
public:
    explicit Level0(App& app);

private:
    void build() override;
    void addPage();
    void addBooks();
    void addMenu();
    void addMenuRow(const std::shared_ptr<engine::ScrollView>& rows, int number);
    void openMenu(bool slide);
    void closeMenu();
    void slideTo(double x);
    void toggleDarkMode();

    engine::GroupPtr screen_;  // everything that slides aside for the menu
    std::shared_ptr<engine::ScrollView> books_;
    std::shared_ptr<engine::Rect> cover_;
    engine::TransitionHandle slide_;
};

}  // namespace app
