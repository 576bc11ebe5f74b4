// The quote screen's own layout of a quote as tappable words, in a serif
// face, its own red and a line step of its own; a quote's source from
// "Vol. " on is set in italics.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app.h"

namespace app {

// One word of a quote as it is drawn: its label (with the space that ends
// it), its look, and whether it only breaks the line.
struct QuotePiece {
    std::string label;
    bool red = false;
    bool italic = false;
    bool lineBreak = false;
};

// The pieces of a quote's text. The text is cut at its spaces (an opening
// parenthesis is made to begin a piece, "；" reads as "; ", each "_" shows as
// five), and each piece keeps the space that ends it. A piece that holds "*"
// is red, without its "*", "." and ","; every other "*" goes too. The first
// piece that holds "Vol. " and all after it are italic, and after it "*" no
// longer makes a piece red. A piece that is only a line feed breaks the line
// and shows nothing.
std::vector<QuotePiece> quotePieces(const std::string& text);

// The word a piece looks up when tapped: its label without spaces; none for
// a blank, a year ("年"), a blank to fill ("_") or a parenthesis.
std::optional<std::string> quoteLookUp(const std::string& label);

namespace motto {

// Lays `text` out in `group` as text buttons that look their word up in the
// online dictionary: the first line centred on `y` from `left` - 2, each
// further line 20 x a lower; a line a word wraps off is spread to `width`
// from its first word, a line a line feed ends is not. Returns the centre y
// of the last line, which is also left in `nowYY`.
double showBtnWords2(App& app, const std::string& text, double left, double y, double width,
                     engine::Group& group);

}  // namespace motto

}  // namespace app
