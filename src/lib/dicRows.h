// Where the two texts of a dictionary result row go: the word on a line in
// the row's upper part and, under it, a wrapped text (a translation, a
// meaning) made smaller while it is too tall for the row.
#pragma once

namespace app {

struct RowLines {
    double lineY;       // the centre of the word's line
    double textTop;     // the top of the text under it
    double textHeight;  // the most that text may be high
};

// For a row from `top`, `height` high, whose word line, `lineHeight` high,
// is centred at `lineAt` of the row, and whose text under it starts at
// `textAt` of the row and may take `textShare` of it. Row heights follow the
// aspect factor and font sizes do not, so on a tall screen the line's box
// would reach above the row: both texts then move down until the line
// starts at the row's top, and the text under it still ends in the row.
RowLines rowLines(double top, double height, double lineHeight, double lineAt, double textAt,
                  double textShare);

}  // namespace app
