/*
 * Builds the home page, a scrolling list of books with a side menu, inside one group, screen_,
 * whose x decides whether the menu shows. Taps on a book or a menu row put the choice into the
 * shared state and the saved records before changing the scene. The menu's open state is kept in
 * the shared state and not in the object, so a rebuild, such as the one after a dark mode switch,
 * comes back with the menu still out.
 */
#include "shell/level0.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/topBar.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::TouchEvent;
using json = nlohmann::json;

namespace {

// The side menu's tap, on the channel of button sounds.
const char* kMenuSound = "sound/btn.mp3";
const int kButtonSoundChannel = 2;

// Also the distance the screen slides, so the opened menu fills exactly the space that is
// uncovered.
const double kMenuWidth = 180;
const double kSlideMs = 150;
const double kRowHeight = 38;

struct MenuRow {
    const char* label;
    const char* scene;
};
// Numbered from 1 in the order shown; the number names the row's icon.
const MenuRow kMenuRows[] = {
    {"考古題", "pastExamPage1"}, {"作文佳作", "articles"}, {"單字查詢", "dic"},
    {"意見回饋", "forms"},       {"登出", "loginPage"},
};

// A record read as a list position. A text that is no number, or a number
// no int can hold, reads as 0 (no book chosen).
int positionRecord(const App& app, const std::string& key) {
    // The range is tested before the cast because converting a double that no int can hold is
    // undefined behaviour. A NaN fails both comparisons and so gives 0 too, and a fraction is cut
    // off, 2.9 becoming 2.
    double v = app.records.number(key).value_or(0);
    return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0;
}

}  // namespace

Level0::Level0(App& app)
    : Screen(app, {.back = Back::unset(), .alsoRemove = {"words", "words1", "level", "dic"}}) {
    // Decoded as the module loads, so the first tap plays at once.
    if (app.platform.sound) app.platform.sound->load(kMenuSound);
}

// The order matters: addBooks() needs the titles and screen_, and openMenu() comes last so that
// its cover lies over the page, the books and the menu button. A menu that was already open is put
// in place without a slide.
void Level0::build() {
    AppState& s = app_.state;
    s.shell.levelSelect = positionRecord(app_, "levelSelect");
    s.shell.level0topic = classBookTitles(app_);
    screen_ = app_.engine.newGroup(view());
    addPage();
    addBooks();
    addMenu();
    if (s.shell.menuMode) openMenu(false);
}

void Level0::addPage() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    engine::Group& g = *screen_;
    Color page = s.theme.darkMode() ? Color::rgb255(21, 60.9, 94.5) : Color::rgb255(41, 157, 255);

    e.newRect(g, 160, 240, 320, 480)->fill = page;
    // The panel keeps 7.5 clear below the top bar and above the screen's bottom, and 9 at each
    // side. The book list in addBooks() starts and ends 2.5 further in.
    double top = s.layout.topBgY0 + s.layout.topBgY + 7.5, bottom = 480 - 7.5;
    auto panel = e.newRoundedRect(g, 160, (top + bottom) / 2, 302, bottom - top, 9);
    panel->fill = Color::grey(s.theme.darkMode() ? 0.15 : s.theme.mainBgColor);
    auto picture =
        e.newImage(g, "image1/level0Bg.png", 160, s.layout.topBgY0, 320, 650 * s.layout.a);
    picture->anchorY = 0;
    picture->alpha = 0.2;
    // The picture runs past the panel; the strip keeps the bottom margin.
    e.newRect(g, 160, 480 - 7.5 / 2, 320, 7.5)->fill = page;

    addTopBar(app_, "嵐岳英文", 160, g);
}

void Level0::addBooks() {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    double top = s.layout.topBgY0 + s.layout.topBgY + 10;
    books_ = engine::ScrollView::make(
        e, *screen_,
        {.left = 0, .top = top, .width = 320, .height = 480 - 10 - top, .hideBackground = true});
    engine::Group& list = books_->content();

    // Rows are 1.5 * h apart, which leaves half a row's height between them. With a = 1, h is
    // about 53.1, so the first button is centred at about 42.7 and the second at about 122.4.
    double h = 372.0 / 7 * s.layout.a;
    // Counts from 1 because the number is stored as levelSelect, where 0 stands for no book
    // chosen.
    for (size_t i = 1; i <= s.shell.level0topic.size(); ++i) {
        double y = i * 1.5 * h - 37 * s.layout.a;
        // Added before the button and shifted 3.5 right and down, so it shows only along the
        // button's right and lower edges.
        e.newImage(list, "image1/coverBtnS.png", 160 + 3.5, y + 3.5 * s.layout.a, 276, h);
        engine::Button::make(e, list,
                             {.x = 160,
                              .y = y,
                              .width = 276,
                              .height = h,
                              .defaultFile = "image1/coverBtn.png",
                              .overFile = "image1/coverBtn1.png",
                              .label = s.shell.level0topic[i - 1],
                              .font = Font::systemBold(),
                              .fontSize = 18 * s.layout.ipadScale,
                              .labelDefault = s.theme.color(),
                              .labelOver = s.theme.color(),
                              .onRelease =
                                  [this, i](const TouchEvent&) {
                                      // The state serves this run, while the record is what
                                      // build() reads levelSelect back from on a later visit.
                                      app_.state.shell.levelSelect = static_cast<int>(i);
                                      app_.saveRecord("levelSelect", static_cast<int>(i));
                                      app_.engine.scenes().gotoScene("level");
                                  },
                              .onEvent = engine::handOverTo(books_)});
    }
    keepScrollPosition(books_, "level0YYYYY");
}

void Level0::addMenu() {
    auto& e = app_.engine;
    AppState& s = app_.state;

    // The menu lies left of the screen; opening slides the screen aside.
    auto menu = e.newGroup(*screen_);
    // A child of screen_, so it needs no movement of its own: at x = -180 it is off the left edge,
    // and with screen_ at 180 it stands at 0.
    menu->x = -kMenuWidth;
    e.newRect(*menu, kMenuWidth / 2, 240, kMenuWidth, 480)->fill = Color::grey(0.5, 0.1);

    double headerHeight = s.layout.topBgY0 + s.layout.topBgY + 26;
    double headerY = headerHeight / 2;
    e.newRect(*menu, kMenuWidth / 2, headerY, kMenuWidth, headerHeight)->fill = s.theme.color();
    auto title = e.newText(*menu, "更多功能", kMenuWidth / 2, headerY, Font::system(), 18);
    title->align = engine::Text::Align::Center;
    title->fill = Color::grey(1);
    double moonX = kMenuWidth / 2 - 60;
    e.newImage(*menu, "image1/moon.png", moonX, headerY, 14, 14 * s.layout.a);
    invisibleButton(app_, *menu, moonX, headerY, 25, 25 * s.layout.a, [this] {
        toggleDarkMode();
    })->name = "darkModeButton";

    auto rows = engine::ScrollView::make(e, *menu,
                                         {.left = 0,
                                          .top = headerHeight,
                                          .width = kMenuWidth,
                                          .height = 480 - headerHeight,
                                          .hideBackground = true});
    for (int n = 1; n <= static_cast<int>(std::size(kMenuRows)); ++n) addMenuRow(rows, n);

    double barY = s.layout.topBgY0 + s.layout.topBgY / 2;
    e.newImage(*screen_, "image1/Menu.png", 20, barY, 14, 14 * s.layout.a);
    invisibleButton(app_, *screen_, 20, barY, 40, s.layout.topBgY, [this] {
        // Set before opening so that any rebuild from now on finds the menu open; closeMenu()
        // clears it.
        app_.state.shell.menuMode = true;
        openMenu(true);
    })->name = "menuButton";
}

// Adds the row with the given number, counted from 1, which picks the table entry, the icon file
// and the place. Row 3 has its top at 76, its centre at 95 and its divider at 114.
void Level0::addMenuRow(const std::shared_ptr<engine::ScrollView>& rows, int number) {
    auto& e = app_.engine;
    const AppState& s = app_.state;
    const MenuRow& row = kMenuRows[number - 1];
    engine::Group& list = rows->content();
    double top = (number - 1) * kRowHeight, y = top + kRowHeight / 2;

    engine::Button::make(e, list,
                         {.x = kMenuWidth / 2,
                          .y = y,
                          .width = kMenuWidth,
                          .height = kRowHeight,
                          .shape = engine::ButtonOptions::Shape::Rect,
                          .fillDefault = s.theme.color(0.01),
                          .fillOver = s.theme.color(0.2),
                          .onRelease =
                              [this, number](const TouchEvent&) {
                                  if (app_.platform.sound)
                                      app_.platform.sound->play(kMenuSound, kButtonSoundChannel);
                                  // menuMode is left as it is here, so a later build() opens with
                                  // the menu out unless something has cleared it meanwhile.
                                  app_.state.shell.menuSelect = number;
                                  app_.saveRecord("menuSelect", number);
                                  app_.engine.scenes().gotoScene(kMenuRows[number - 1].scene);
                              },
                          .onEvent = engine::handOverTo(rows)});

    auto label = e.newText(list, row.label, 25, y, Font::system(), 14.5);
    label->anchorX = 0;
    // Keeps the text in contrast with the background: a background of 1 gives a dark 0.14, and the
    // dark mode's 0.095 gives a light 0.765.
    label->fill = Color::grey(std::abs(0.86 - s.theme.mainBgColor));
    auto icon = e.newImage(list, "image1/icon" + std::to_string(number) + ".png", 20, y, 14,
                           14 * s.layout.a);
    icon->alpha = 0.5;
    // On a light background the icon is tinted black; on a dark one it keeps its own colours.
    if (s.theme.mainBgColor > 0.5) icon->tint = Color{0, 0, 0, 1};
    auto divider = e.newLine(list, {10, top + kRowHeight}, {170, top + kRowHeight});
    divider->stroke = Color::grey(0.5, 0.25);
    divider->strokeWidth = 1;
}

// Makes a new cover at each opening and moves the screen aside, at once when slide is false. The
// cover moves with screen_, so it leaves the menu free and also hides the menu button, which
// therefore cannot open the menu twice.
void Level0::openMenu(bool slide) {
    // Over the screen's own part, taking every touch: no book can be
    // chosen while the menu is open, and a touch that ends here closes it.
    cover_ = app_.engine.newRect(*screen_, 160, 240, 320, 480);
    cover_->fill = Color{0, 0, 0, 0.5};
    cover_->setTouchListener([this](const TouchEvent& ev) {
        if (ev.phase == TouchEvent::Phase::Ended) closeMenu();
        return true;
    });
    if (slide) {
        slideTo(kMenuWidth);
    } else {
        screen_->x = kMenuWidth;
    }
}

// Needs the cover that openMenu() made. The cover goes before the slide starts, so the page takes
// touches again while it is still moving back.
void Level0::closeMenu() {
    app_.state.shell.menuMode = false;
    cover_->removeSelf();
    cover_.reset();
    slideTo(0);
}

// The running slide is cancelled first; otherwise closing the menu within the 150 ms of its
// opening would leave two transitions pulling at the same x.
void Level0::slideTo(double x) {
    app_.engine.transitions().cancel(slide_);
    slide_ = app_.engine.to(screen_, {.x = x, .time = kSlideMs});
}

void Level0::toggleDarkMode() {
    AppState& s = app_.state;
    // A missing record counts as 0, so the first switch stores 0.905 and the next one 0 again. The
    // background grey is the distance from 1: 0.095 for the dark mode and 1 for the light one.
    double stored = app_.records.number("page07_mode11").value_or(0) < 0.5 ? 0.905 : 0;
    app_.saveRecord("page07_mode11", stored);
    // The theme has to change before rebuild(), since build() takes its colours from it.
    s.theme.mainBgColor = std::abs(1 - stored);
    app_.platform.system->setBackgroundGrey(s.theme.mainBgColor);
    // Built afresh, the screen draws the new mode with the menu still open.
    rebuild();
}

}  // namespace app
