// The old question bank's bookmark heart: one heart at a time, in the bottom
// bar of the old-bank quiz, for the question on screen. Its key is the old
// bank's form ("2_105_7") in the bookmark map pastExam.json, which holds the
// past-exam question ids too (lib/pastExamBookmarks.h).
#pragma once

#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app::savePastExam {

// Where the heart stands: the centre line of the quiz's bottom bar.
inline constexpr double kHeartX = 200;
double bottomBarY(const App& app);

// Draws the heart of `key` into `group`, removing the heart drawn before if
// it still exists: an outline heart and over it the filled one in the theme
// colour, shown while pastExam.json bookmarks the key and nearly invisible
// (still taking taps) while it does not. A tap turns the bookmark over and
// saves the map; the heart then shows what the file holds, unchanged when
// the save failed.
void addBtn(App& app, const std::string& key, engine::Group& group);

}  // namespace app::savePastExam
