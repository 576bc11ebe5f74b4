/*
 * Turns a sentence into rows of text buttons: the text is cut into styled pieces, each visible
 * piece becomes a button so that its real width can be measured, and positions are then computed
 * from those widths. Pieces, widths, buttons and places are parallel lists, so an index means the
 * same piece in each of them. Cutting and placing work on plain data; only the layout step creates
 * anything on screen. It hands each tapped word to the callback unfiltered, and the dictionary
 * test is a separate function that it does not apply.
 */
#include "lib/serifWords.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/button.h"
#include "lib/lineBands.h"

namespace app::serifWords {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains what it
    // replaces, such as "_" by "_____", is not expanded again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void removeAll(std::string& text, std::string_view chars) {
    std::erase_if(text, [chars](char c) { return chars.find(c) != std::string_view::npos; });
}

// Matches a piece that is nothing but a feed; in "a\nb " the feed stays inside the word's piece
// and starts no line here.
bool isLineFeedAlone(const std::string& piece) {
    return piece == "\n" || piece == "\n ";
}

// Spreads what the line's pieces leave of `width` evenly over their gaps.
void justify(std::vector<Place>& places, const std::vector<double>& widths, size_t from, size_t to,
             double width) {
    if (to - from < 2) return;
    double total = 0;
    for (size_t i = from; i < to; ++i) total += widths[i];
    // Widths 40, 50 and 30 in a width of 300 leave 180, so each of the two gaps is 90. The gap is
    // negative when the pieces are wider than `width`, which pulls them together.
    const double gap = (width - total) / static_cast<double>(to - from - 1);
    for (size_t i = from + 1; i < to; ++i) places[i].x = places[i - 1].x + widths[i - 1] + gap;
}

}  // namespace

std::vector<Piece> pieces(std::string text) {
    text += ' ';
    // "a (b" ends up with two spaces, which yields a piece holding one space; its button hands on
    // an empty word.
    replaceAll(text, "(", " (");
    replaceAll(text, "；", "; ");
    replaceAll(text, "_", "_____");

    std::vector<Piece> out;
    bool italic = false;
    size_t start = 0;
    while (start < text.size()) {
        const size_t space = text.find(' ', start);
        const size_t end = space == std::string::npos ? text.size() : space + 1;
        Piece piece{text.substr(start, end - start)};
        start = end;
        if (isLineFeedAlone(piece.text)) {
            out.push_back({.text = "", .italic = italic, .lineFeed = true});
            continue;
        }
        if (piece.text.find('*') != std::string::npos) {
            if (italic) {
                removeAll(piece.text, "*");
            } else {
                removeAll(piece.text, ".,*");
                piece.red = true;
            }
        }
        // Tested after the star step, where a red piece has lost its ".", so "*Vol. " does not
        // start the italics.
        if (piece.text.find("Vol. ") != std::string::npos) italic = true;
        piece.italic = italic;
        out.push_back(std::move(piece));
    }
    return out;
}

std::vector<Place> place(const std::vector<Piece>& pieces, const std::vector<double>& widths,
                         double left, double firstY, double width, double lineStep) {
    std::vector<Place> places;
    size_t lineStart = 0;
    double y = firstY;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].lineFeed) {
            // The line that the feed ends is left without a call to justify, so it keeps its
            // natural spacing.
            y += lineStep;
            places.push_back({left - 7, y});
            lineStart = i;
            continue;
        }
        if (i == 0) {
            places.push_back({left - 2, y});
            continue;
        }
        // With a width of 300 the limit is 315: a piece at 290 stays if it is 25 wide and wraps if
        // it is 30.
        const double x = places[i - 1].x + widths[i - 1];
        // A line that holds nothing yet takes the piece however long it is.
        if (x + widths[i] > width + 15 && i > lineStart) {
            justify(places, widths, lineStart, i, width);
            y += lineStep;
            places.push_back({left - 2, y});
            lineStart = i;
        } else {
            places.push_back({x, y});
        }
    }
    return places;
}

bool opensDictionary(const std::string& word) {
    return !word.empty() && word.find("年") == std::string::npos &&
           word.find('_') == std::string::npos && word.find('(') == std::string::npos;
}

double layOut(App& app, const std::string& text, double left, double y, double width,
              engine::Group& group, const std::string& name,
              std::function<void(const std::string&)> onTap) {
    const AppState& s = app.state;
    const std::vector<Piece> cut = pieces(text);
    std::vector<std::shared_ptr<engine::Button>> buttons;
    std::vector<double> widths;
    for (const Piece& piece : cut) {
        // A line feed shows nothing and takes no tap: only its place counts.
        if (piece.text.empty()) {
            // The null entry keeps the indexes aligned with the pieces.
            buttons.push_back(nullptr);
            widths.push_back(0);
            continue;
        }
        std::string word = piece.text;
        removeAll(word, " ");
        auto button = engine::Button::make(
            app.engine, group,
            {.label = piece.text,
             .font = engine::Font{piece.italic ? "Times-Italic" : "Times"},
             .fontSize = 16.8 * s.layout.ipadScale,
             .labelDefault = piece.red ? engine::Color{1, 0, 0, 1}
                                       : engine::Color::grey(std::abs(1 - s.theme.mainBgColor)),
             .labelOver = engine::Color::grey(0.5),
             .onRelease = [onTap, word](const engine::TouchEvent&) { onTap(word); }});
        button->labelText()->anchorX = 0;
        button->name = name;
        widths.push_back(button->labelText()->width());
        buttons.push_back(std::move(button));
    }
    const auto places = place(cut, widths, left, y, width, 20 * s.layout.a);
    std::vector<engine::ObjectPtr> words;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        buttons[i]->x = places[i].x;
        buttons[i]->y = places[i].y;
        words.push_back(buttons[i]);
    }
    keepTouchesInLineBands(words);
    // A feed at the end of the text counts, so the result can lie below the last visible word.
    return places.empty() ? y : places.back().y;
}

}  // namespace app::serifWords
