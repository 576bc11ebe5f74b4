// The settings screen "其它設定": the theme colour for the rest of the run
// (picked with the colour picker, or the default blue), dark mode, the
// Chinese variant of the pages the online dictionaries open, and a hidden
// gesture that opens the layout-code dialog.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "lib/screen.h"
#include "shell/layoutCodeDialog.h"

namespace app {

class Setting : public Screen {
public:
    explicit Setting(App& app);

private:
    void build() override;
    void shown() override;
    void leaving() override;

    void addTitleBar();
    void addColourButtons(double swatchY);
    // A check row's label, box and tick; returns the tick.
    std::shared_ptr<engine::Image> addCheckRow(const std::string& label, double y, bool on);
    void addLanguage(double y);
    void addHiddenGesture();

    void setThemeColour(const engine::Color& colour);
    void toggleDarkMode();
    void selectLanguage(int number);
    void tapCorner(bool left);

    // The colour the picker opens on: the theme colour, then each colour
    // set here, always opaque.
    engine::Color start_;
    int leftTaps_ = 0, rightTaps_ = 0;
    std::shared_ptr<engine::Rect> bar_;
    std::shared_ptr<engine::RoundedRect> swatch_;
    std::shared_ptr<engine::Image> darkTick_;
    // Recoloured with dark mode: the row labels and "簡繁轉換", the note.
    std::vector<std::shared_ptr<engine::Text>> labels_;
    std::shared_ptr<engine::Text> note_;
    struct LanguageButton {
        std::shared_ptr<engine::DisplayObject> button;
        std::shared_ptr<engine::Text> text;
    };
    std::array<LanguageButton, 2> languages_;
    std::unique_ptr<LayoutCodeDialog> dialog_;
};

}  // namespace app
