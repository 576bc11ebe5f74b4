// What the word card and its variants share: the section tags of the
// content, the student's note of a word, and the quick sideways swipe that
// turns the page.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

// The record at `levelSelect2` of `showWords`. A position outside the list
// (a note confirmed after the list changed) is brought inside it; an empty
// list has none.
const WordRecord* shownRecord(AppState& s);

// The grey of a card's texts: dark on the light background, light in dark
// mode.
engine::Color cardInk(const AppState& s);

// A text of a card's content, its top-left corner at (left, top), in the
// card's grey.
std::shared_ptr<engine::Text> cardText(App& app, engine::Group& g, const std::string& text,
                                       double left, double top, double size, double wrap);

// A heading of the content: white text, its left edge at x and centred on
// y, on a theme-colour label. Returns the label's box.
engine::Bounds sectionTag(App& app, engine::Group& g, const std::string& text, double x, double y);

// The phonetics line of a card's header: `text` in white at `size`, its left
// edge at x and its centre 20 x a below the bottom of `word`. Where the
// screen is so tall that this would reach below the header's band (which
// ends at `bandBottom`), the line is raised just enough to stay inside it.
// The markers and the speaker go on the returned text's line.
std::shared_ptr<engine::Text> phoneticsLine(App& app, engine::Group& g, const std::string& text,
                                            double x, double size, const engine::Text& word,
                                            double bandBottom);

// The speaker that speaks the card's word, at (x, y).
void wordSpeaker(App& app, engine::Group& g, const std::string& word, double x, double y);

// The "備註" tag centred on y, its edit icon, and over both a transparent
// button that runs `open`. Returns the tag's box.
engine::Bounds noteTag(App& app, engine::Group& g, double y, std::function<void()> open);

// The note map's entry for `word`, or "" when there is none.
std::string noteOf(App& app, const std::string& word);

// Removes the marker group a card keeps in memoryGroup0 or saveGroup0.
void removeHeldGroup(std::weak_ptr<engine::Group>& held);

// Where a touch that may turn a card's page began. A page turns on a move
// of more than 65 units sideways, drifting less than 40 up or down, within
// 200 ms of the touch's start; the touch that turned it turns no other.
struct PageSwipe {
    std::optional<double> startTime;  // none: no touch may turn the page
    double startX = 0, startY = 0;

    void began(double now, double x, double y);
    // -1 to the previous page, 1 to the next, 0 none.
    int moved(double now, double x, double y);
};

}  // namespace app
