#include "study/cardParts.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/wordsSound.h"
#include "study/noteEditor.h"

namespace app {

using engine::Color;

namespace {

const double kTurnDistance = 65, kTurnDrift = 40, kTurnMs = 200;

}  // namespace

const WordRecord* shownRecord(AppState& s) {
    if (s.study.showWords.empty()) return nullptr;
    // The corrected position is written back to the state, so later reads of `levelSelect2` see it
    // too. With 5 words, 9 becomes 5 and 0 becomes 1.
    s.study.levelSelect2 =
        std::clamp(s.study.levelSelect2, 1, static_cast<int>(s.study.showWords.size()));
    return s.study.showWords[static_cast<size_t>(s.study.levelSelect2 - 1)].get();
}

Color cardInk(const AppState& s) {
    // A background of 1 gives |1 - 1 - 0.2| = 0.2, a background of 0 gives 0.8. Without the
    // absolute value the first would be negative.
    return Color::grey(std::abs(1 - s.theme.mainBgColor - 0.2));
}

std::shared_ptr<engine::Text> cardText(App& app, engine::Group& g, const std::string& text,
                                       double left, double top, double size, double wrap) {
    auto t = app.engine.newText(g, text, left, top, engine::Font::system(), size, wrap);
    t->anchorX = 0;
    t->anchorY = 0;
    t->fill = cardInk(app.state);
    return t;
}

engine::Bounds sectionTag(App& app, engine::Group& g, const std::string& text, double x, double y) {
    auto& e = app.engine;
    auto label = e.newText(g, text, x, y, engine::Font::system(), 12);
    label->anchorX = 0;
    label->fill = Color::grey(1);
    double w = label->width() + 5, h = label->height() + 3.5 * app.state.layout.a;
    double centre = x + label->width() / 2;
    e.newRect(g, centre, y, w, h)->fill = app.state.theme.color(0.7);
    // The label is made first because its size sets the rectangle's, so it has to be raised over
    // the rectangle made after it.
    label->toFront();
    return {centre - w / 2, y - h / 2, centre + w / 2, y + h / 2};
}

std::shared_ptr<engine::Text> phoneticsLine(App& app, engine::Group& g, const std::string& text,
                                            double x, double size, const engine::Text& word,
                                            double bandBottom) {
    const double below = word.y + word.height() * (1 - word.anchorY) + 20 * app.state.layout.a;
    auto t = app.engine.newText(g, text, x, below, engine::Font::system(), size);
    t->anchorX = 0;
    t->fill = Color::grey(1);
    t->y = std::min(below, bandBottom - t->height() / 2);
    return t;
}

void wordSpeaker(App& app, engine::Group& g, const std::string& word, double x, double y) {
    pictureButton(app, g,
                  {.file = "image1/voice3.png",
                   .pressed = "image1/voice2.png",
                   .x = x,
                   .y = y,
                   .width = 24,
                   .height = 25 * app.state.layout.a,
                   .onRelease = [&app, word] { wordsSound1(app, word); },
                   .name = "wordSpeaker"})
        ->alpha = 0.8;
}

engine::Bounds noteTag(App& app, engine::Group& g, double y, std::function<void()> open) {
    auto& e = app.engine;
    const double a = app.state.layout.a;
    engine::Bounds tag = sectionTag(app, g, "備註", 15, y);
    auto icon = e.newImage(g, "image1/icon1.png", tag.xMax + 14.5, y, 13, 13 * a);
    icon->alpha = 0.8;
    icon->tint = Color::grey(0.65);
    // The button runs from the tag's left edge at 15 to 28 past its right edge, which takes in the
    // icon. A tag ending at 45 gives a width of 58 centred on 44.
    engine::Button::make(
        e, g,
        {.x = (15 + tag.xMax + 28) / 2,
         .y = y,
         .width = tag.xMax + 28 - 15,
         .height = tag.height(),
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color{1, 1, 1, 0},
         .fillOver = app.state.theme.color(0.2),
         .onRelease = [open = std::move(open)](const engine::TouchEvent&) { open(); }})
        ->name = "noteButton";
    return tag;
}

std::string noteOf(App& app, const std::string& word) {
    nlohmann::json notes = loadJsonMap(app, kNoteFile);
    auto it = notes.find(word);
    // An entry that is not a string counts as no note; reading it as one would throw.
    return it != notes.end() && it->is_string() ? it->get<std::string>() : "";
}

void removeHeldGroup(std::weak_ptr<engine::Group>& held) {
    // The group may already be gone with its page; then only the handle is cleared.
    if (auto g = held.lock()) g->removeSelf();
    held.reset();
}

void PageSwipe::began(double now, double x, double y) {
    startTime = now;
    startX = x;
    startY = y;
}

int PageSwipe::moved(double now, double x, double y) {
    if (!startTime || now - *startTime >= kTurnMs) return 0;
    double dx = x - startX;
    if (std::abs(y - startY) >= kTurnDrift || std::abs(dx) <= kTurnDistance) return 0;
    // Forgetting the start makes further moves of this touch return 0 until `began` runs again.
    startTime.reset();
    // A drag from x 200 to 130 has dx = -70 and gives 1, the next page; a drag to the right goes
    // back.
    return dx > 0 ? -1 : 1;
}

}  // namespace app
