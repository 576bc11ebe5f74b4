// The old-bank quiz's stem as tappable words: the text cut into pieces after
// every space, starred words in red until a "Vol. " turns the rest italic,
// lines filled up to the width and justified, a line feed alone starting a
// new, unjustified line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"

namespace app::exams::oldBank {

struct StemPiece {
    std::string text;  // as shown: with its space, stars (and a starred word's ".", ",") gone
    bool red = false;
    bool italic = false;
    bool lineFeed = false;  // shown empty; starts a new line
};

// A space appended, a space put before every "(", "；" as "; ", each "_" as
// five underscores; then cut after every space and styled.
std::vector<StemPiece> stemPieces(std::string text);

struct PiecePlace {
    double x, y;  // left edge and line
};
// Places pieces of the given widths: from left - 2 on the first line, each
// after the one before; a piece that would end beyond width + 15 starts the
// next line (20 x a lower) at left - 2 and the line it leaves is justified
// to `width`; a line feed starts the next line at left - 7, its line kept as
// it is. The last line is never justified.
std::vector<PiecePlace> placePieces(const std::vector<StemPiece>& pieces,
                                    const std::vector<double>& widths, double left, double firstY,
                                    double width, double lineStep);

// Whether a tapped piece opens the dictionary in look-up mode: the year
// suffix and the blank open nothing.
bool opensDictionary(const std::string& word);

// Lays the stem out in `group` and returns the y of its last line. A tap on a
// piece hands `onTap` the piece's text without spaces.
double stemWordLayout(App& app, const std::string& text, double left, double y, double width,
                      engine::Group& group, std::function<void(const std::string&)> onTap);

}  // namespace app::exams::oldBank
