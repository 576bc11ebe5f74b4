/*
 * Draws a title bar from the top of the screen down to topBgY0 + topBgY, with the title centred in
 * the lower part, below topBgY0.
 */
#include "lib/topBar.h"

namespace app {

std::shared_ptr<engine::Rect> addTopBar(App& app, const std::string& title, double x,
                                        engine::Group& group) {
    auto& e = app.engine;
    const AppState& s = app.state;
    double bottom = s.layout.topBgY0 + s.layout.topBgY;
    // The grey line marks the bar's lower edge in dark mode.
    if (s.theme.darkMode()) {
        auto line = e.newLine(group, {0, bottom}, {320, bottom});
        line->stroke = engine::Color::grey(0.5, 0.5);
        line->strokeWidth = 1;
    }
    auto bar = e.newRect(group, 160, bottom / 2, 320, bottom);
    bar->fill = s.theme.color();

    auto text = e.newText(group, title, x, s.layout.topBgY0 + s.layout.topBgY / 2,
                          engine::Font::systemBold(), 16);
    text->align = engine::Text::Align::Center;
    text->fill = engine::Color{1, 1, 1, 1};
    // Twenty steps of 0.3 take the size from 16 to 10 at the least; a title still wider than 200
    // then stays so.
    for (int i = 0; i < 20 && text->width() > 200; ++i) text->setFontSize(text->size() - 0.3);
    return bar;
}

}  // namespace app
