// Short texts laid out character by character, so that parts of them can be
// set in bold: each "*" switches bold on or off and is never drawn, and a
// line may break between any two characters (the texts are Chinese
// meanings, which have no spaces). Also the two UTF-8 text functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/text.h"

namespace app {

// One text object per drawn character, in text order and without a parent:
// the system font at `fontSize`, black, regular at 70 % opacity or bold and
// opaque. The first character's left edge is at x 16 and its centre on `y`;
// each next one follows its neighbour overlapping it by 1 unit, and one whose
// right edge would pass 16 + `width` starts the next line, `fontSize` lower.
// With `centre` the whole block moves up by half of its extra lines' height.
std::vector<std::shared_ptr<engine::Text>> label2(App& app, const std::string& text,
                                                  double fontSize, double y, double width,
                                                  bool centre);

// The number of UTF-8 characters of `text`, each counted by its lead byte.
// A character cut short by the end of the text counts as one and never
// reaches past it.
size_t utfstrlen(const std::string& text);

// The characters of `text`, each whole (one cut short by the end of the
// text keeps the bytes it has).
std::vector<std::string> utf8Characters(const std::string& text);

// `count` characters from character number `start` (from 1; 1 or less is
// the first), fewer when the text ends first, empty when `start` lies past
// the end.
std::string subUTF8String(const std::string& text, long start, long count);

}  // namespace app
