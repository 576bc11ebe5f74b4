// The past-exam bookmark heart: one heart at a time, for the question on the
// question screen, kept in the bookmark map pastExam.json (question id -> 1;
// removing the bookmark removes the key; lib/pastExamBookmarks.h).
#pragma once

#include <string>

#include "core/app.h"
#include "engine/displayObject.h"
#include "engine/widgets/scrollView.h"

namespace app::savePastExamNew {

// Draws the heart of the question whose id is `key` into `group`, centred at
// (x, y), and removes the heart made before if it still exists. The filled
// heart shows whether the map bookmarks the key; a tap reads the map, turns
// the bookmark over and saves the map, and the heart then shows what the
// file holds: unchanged when the save failed. A question without an id has
// a heart that stays empty. In a scroll view, a touch on the heart that moves
// is handed to `scroller`.
void addBtn(App& app, const std::string& key, engine::Group& group, double x, double y,
            engine::ScrollView* scroller = nullptr);

}  // namespace app::savePastExamNew
