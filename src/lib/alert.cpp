/*
 * Builds dialogs, toasts and the top label out of plain engine objects, in the caller's group or
 * on the stage overlay. A dialog starts with a group that fades in and a cover that takes the
 * touches, then adds its box, texts and buttons; its buttons share one closure that removes the
 * group. A toast needs no button: the end of its fade removes it. Closures refer to their group
 * weakly, so one that is already gone is skipped. Only alert3 remembers something between calls,
 * in the app's module state.
 */
#include "lib/alert.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/screen.h"

namespace app {

using engine::Color;
using engine::Font;
using engine::Group;

// A black cover over the whole content area that takes every touch.
static void addCover(App& app, Group& group) {
    auto cover = app.engine.newRect(group, 160, 240, 320, 480);
    cover->fill = Color{0, 0, 0, 0.6};
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });
}

// Without a group the dialog goes on the stage overlay. It starts invisible and reaches full
// opacity after 250 ms; the cover already takes touches during the fade.
static std::shared_ptr<Group> dialogGroup(App& app, Group* group) {
    Group& parent = group ? *group : *app.engine.stage().overlay();
    auto g = app.engine.newGroup(parent);
    g->alpha = 0;
    app.engine.to(g, {.alpha = 1.0, .time = 250});
    return g;
}

void roundedAlert(App& app, const std::string& title, const std::string& message, Group* group,
                  std::function<void()> onYes) {
    auto& e = app.engine;
    const AppState& s = app.state;
    auto g = dialogGroup(app, group);
    // Added before the panel and buttons, so that they lie above the cover and still get their
    // touches.
    addCover(app, *g);

    // Everything is placed from the panel's centre at y 220, and the panel's height grows with the
    // aspect factor. At factor 1 the height is 139.5, the title stands at about 172.6, the message
    // at about 210.6 and the buttons at 264.75.
    double panelH = 139.5 * s.layout.a;
    auto panel = e.newImage(*g, "lib/alert/alertRect.png", 160, 220, 296, panelH);
    if (s.theme.darkMode()) panel->tint = Color::rgb255(29, 39, 52);

    // The text takes the opposite grey of the background: 0 (black) on a background of 1, and 1
    // (white) on 0.
    double grey = std::abs(1 - s.theme.mainBgColor);
    auto titleText = e.newText(*g, title, 160, 220 - 0.34 * panelH, Font::system(), 18.5);
    titleText->align = engine::Text::Align::Center;
    titleText->fill = Color::grey(grey);

    auto messageText = e.newText(*g, message, 160, 220 - 0.0675 * panelH, Font::system(), 15, 250);
    messageText->align = engine::Text::Align::Center;
    messageText->fill = Color::grey(grey, 0.6);
    // Shrinks a long message by half a point at a time until it is at most 40 units high. The
    // limit of 20 steps ends the loop at size 5 even if the text still does not fit.
    for (int i = 0; i < 20 && messageText->height() > 40; ++i)
        messageText->setFontSize(messageText->size() - 0.5);

    Color fill = s.theme.darkMode() ? Color{0.1741, 0.2494, 0.3671, 1} : s.theme.color();
    Color pressed = fill;
    pressed.a = 0.6;
    double buttonH = 32.8 * s.layout.a;
    double buttonY = 220 + panelH / 2 - 25 * s.layout.a;
    // The buttons inside the group hold this closure; a strong pointer in it would make the group
    // keep itself alive.
    std::weak_ptr<Group> weak = g;
    // The native fields are covered here, once, as the closure is made; calling it brings them
    // back. The argument tells coverNativeFields whether the dialog stands on the stage. Both
    // buttons get a copy of the closure.
    auto close = [weak, uncover = coverNativeFields(app, group == nullptr)] {
        if (auto dialog = weak.lock()) dialog->removeSelf();
        uncover();
    };

    struct Choice {
        const char* label;
        double x;
        bool yes;
    };
    for (Choice c : {Choice{"NO", 72.5, false}, Choice{"YES", 247.5, true}}) {
        bool yes = c.yes;
        engine::Button::make(e, *g,
                             {.x = c.x,
                              .y = buttonY,
                              .width = 87.9,
                              .height = buttonH,
                              .shape = engine::ButtonOptions::Shape::RoundedRect,
                              .cornerRadius = buttonH / 2,
                              .fillDefault = fill,
                              .fillOver = pressed,
                              .onRelease =
                                  [close, onYes, yes](const engine::TouchEvent&) {
                                      // The dialog closes before onYes runs. If onYes opens
                                      // another dialog, that one's cover over the native fields
                                      // comes after this uncover and is not undone by it.
                                      close();
                                      // "NO" only closes, and an empty onYes makes "YES" do the
                                      // same.
                                      if (yes && onYes) onYes();
                                  }})
            ->name = c.label;
        auto label = e.newText(*g, c.label, c.x, buttonY, Font::systemBold(), 15);
        label->align = engine::Text::Align::Center;
        label->fill = Color::grey(1);
    }
}

static double toastBoxHeight(const App& app, double textHeight) {
    return textHeight + 10 * app.state.layout.a;
}

void toast(App& app, const std::string& text, const ToastLook& look) {
    auto& e = app.engine;
    auto g = e.newGroup(*e.stage().overlay());
    // The label is made outside the group because the box needs its measured size. It is inserted
    // after the box, so that it is drawn over it.
    auto label = std::make_shared<engine::Text>(e.platform().textMetrics);
    label->setFont(look.font);
    label->setFontSize(look.fontSize);
    label->setText(text);
    auto back =
        e.newRect(*g, 160, look.y, label->width() + 12, toastBoxHeight(app, label->height()));
    back->fill = look.box;
    label->x = 160;
    label->y = look.y;
    label->fill = look.text;
    g->insert(label);
    std::weak_ptr<Group> weak = g;
    // The fade starts after 200 ms and lasts 1000, so the group is removed about 1200 ms after the
    // call.
    e.to(g, {.alpha = 0.0,
             .time = 1000,
             .delay = 200,
             .easing = engine::Easing::InQuad,
             .onComplete = [weak] {
                 if (auto shown = weak.lock()) shown->removeSelf();
             }});
}

// With the default look and aspect factor 1, the bound is 100 + (37 + 10) / 2 = 123.5: a floor of
// 130 is returned at once, while one of 110 needs the line measured.
double toastBottom(App& app, double floor, const ToastLook& look) {
    // A line is never taller than twice its size: where `floor` lies below
    // that bound the toast's font is not even loaded (the login screen, the
    // first one shown, would wait for it).
    if (floor >= look.y + toastBoxHeight(app, 2 * look.fontSize) / 2) return floor;
    engine::Text line(app.engine.platform().textMetrics);
    line.setFont(look.font);
    line.setFontSize(look.fontSize);
    // One character is enough, since only the height of the line is used. This text joins no group
    // and is never shown.
    line.setText("國");
    return std::max(floor, look.y + toastBoxHeight(app, line.height()) / 2);
}

void alert2(App& app, const std::string& text) {
    toast(app, text, {});
}

namespace {

// The newest top label of alert3.
struct Alert3State {
    // Weak, so a label that went with its group leaves nothing to remove.
    std::weak_ptr<Group> label;
};

}  // namespace

void alert3(App& app, const std::optional<std::string>& text, Group& group,
            std::optional<double> x) {
    auto& e = app.engine;
    // Removing the label leaves the expired pointer in the state; a second call without text then
    // finds nothing and returns.
    if (!text) {
        if (auto old = app.moduleState<Alert3State>().label.lock()) old->removeSelf();
        return;
    }
    auto g = e.newGroup(group);
    double cx = x.value_or(160), cy = 27.5 * app.state.layout.a;
    auto label = std::make_shared<engine::Text>(e.platform().textMetrics);
    label->setFontSize(13);
    label->setText(*text);
    auto back = e.newRoundedRect(*g, cx, cy, label->width() + 12, label->height() + 10, 5);
    back->fill = Color::grey(1);
    back->stroke = Color::grey(0.1, 0.15);
    back->strokeWidth = 1;
    // The box's height is set without the aspect factor, so the stretch is applied here. At factor
    // 1.2 the box is 1.2 times as high, around a centre at y 33.
    back->yScale = app.state.layout.a;
    label->x = cx;
    label->y = cy;
    label->fill = Color::grey(0.1, 0.95);
    g->insert(label);
    g->alpha = 0;
    // The label stays invisible for 200 ms and is fully shown after 400.
    e.to(g, {.alpha = 1.0, .time = 200, .delay = 200, .easing = engine::Easing::InQuad});
    app.moduleState<Alert3State>().label = g;
}

// The layout that the update and rating dialogs share, with "確 認" (running onConfirm, then
// closing) and "取 消".
static void boxDialog(App& app, const std::string& title, const std::string& message, Group& group,
                      std::function<void()> onConfirm) {
    auto& e = app.engine;
    const AppState& s = app.state;
    auto g = dialogGroup(app, &group);
    addCover(app, *g);
    // The header sits on top of the box, not inside it. At aspect factor 1 the box spans y 165 to
    // 275 and the header 135 to 165, so the two together are not centred on 220.
    double boxH = 110 * s.layout.a, headerH = 30 * s.layout.a;
    double boxTop = 220 - boxH / 2;
    auto box = e.newRect(*g, 160, 220, 280, boxH);
    box->fill = Color::grey(1);
    auto header = e.newRect(*g, 160, boxTop - headerH / 2, 280, headerH);
    header->fill = s.theme.color();
    auto titleText = e.newText(*g, title, 160, boxTop - headerH / 2, Font::system(), 16);
    titleText->fill = Color::grey(1);
    auto messageText =
        e.newText(*g, message, 160, boxTop + 15 * s.layout.a, Font::system(), 14, 250);
    // Makes y the top edge of the message, so that more lines grow downwards and not up into the
    // header.
    messageText->anchorY = 0;
    messageText->align = engine::Text::Align::Center;
    messageText->fill = Color{0, 0, 0, 0.85};

    std::weak_ptr<Group> weak = g;
    auto close = [weak] {
        if (auto dialog = weak.lock()) dialog->removeSelf();
    };
    double buttonY = 220 + boxH / 2 - 20;
    btn1(
        app, "確 認", 100, buttonY, 80, 29,
        [close, onConfirm](const engine::TouchEvent&) {
            // Here the action runs first, while the dialog is still up, unlike in roundedAlert.
            // onConfirm is called without a test, so it must not be empty.
            onConfirm();
            close();
        },
        *g);
    btn1(
        app, "取 消", 220, buttonY, 80, 29, [close](const engine::TouchEvent&) { close(); }, *g);
}

void newVersion(App& app, const std::string& title, const std::string& message, Group& group) {
    boxDialog(app, title, message, group, [&app] {
        bool android = app.platform.system->isAndroid();
        // The platform and the store address are looked up when the button is pressed, not when
        // the dialog opens.
        app.platform.system->openUrl(
            app.settings.text(android ? "storePageAndroid" : "storePageIos"));
    });
}

void rateAlert(App& app, const std::string& title, const std::string&, Group& group) {
    boxDialog(app, title, "喜歡這個APP嗎?\n希望您可以給我們評分唷!", group, [&app] {
        app.platform.system->openRatePopup(app.settings.text("rateAndroidPackage"),
                                           app.settings.text("rateIosAppId"));
        // A missing record counts as 0. Confirming takes 12 to 512, whatever the student then does
        // in the popup; "取 消" leaves the record alone.
        double opened = app.records.number("openTimes").value_or(0);
        app.saveRecord("openTimes", opened + 500);
    });
}

void ssaaa(App& app, const std::string& value) {
    app.log(value);
}

}  // namespace app
