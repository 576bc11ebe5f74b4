// A sentence as tappable words in a serif face, the layout of the quote screen
// and of the old-bank quiz's stem: the text cut into pieces after every space,
// starred words in red until a "Vol. " sets the rest (a source) in italics,
// lines filled up to the width and justified, a line feed alone starting a
// new, unjustified line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"

namespace app::serifWords {

struct Piece {
    std::string text;  // as shown: with its space, stars (and a red word's ".", ",") gone
    bool red = false;
    bool italic = false;
    bool lineFeed = false;  // shown empty; starts a new line
};

// A space appended, a space put before every "(", "；" as "; ", each "_" as
// five underscores; then cut after every space. A piece that holds "*" is
// red without its "*", "." and ","; the first piece that holds "Vol. " and
// all after it are italic, and after it "*" is only removed.
std::vector<Piece> pieces(std::string text);

struct Place {
    double x, y;  // left edge and line
};
// Places pieces of the given widths: from left - 2 on the first line, each
// after the one before; a piece that would end beyond width + 15 starts the
// next line (`lineStep` lower) at left - 2 and the line it leaves is
// justified to `width`; a line feed starts the next line at left - 7, its
// line kept as it is. The last line is never justified, and a line that
// holds nothing yet takes a piece however long it is.
std::vector<Place> place(const std::vector<Piece>& pieces, const std::vector<double>& widths,
                         double left, double firstY, double width, double lineStep);

// Whether a tapped word opens the dictionary: a year ("年"), a blank ("_"),
// a parenthesis and an empty word open nothing.
bool opensDictionary(const std::string& word);

// Lays `text` out in `group` as text buttons named `name`, the first line
// centred on `y`, and returns the y of the last line. A tap on a piece hands
// `onTap` the piece's text without spaces; each piece takes touches only
// within its own line's band (lib/lineBands.h).
double layOut(App& app, const std::string& text, double left, double y, double width,
              engine::Group& group, const std::string& name,
              std::function<void(const std::string&)> onTap);

}  // namespace app::serifWords
