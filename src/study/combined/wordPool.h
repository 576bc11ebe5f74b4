// The word pool allWordsNew as the combined list and the range picker read
// it: for each book of the home screen's list, its word records in book
// order, each carrying its word number (its position in the book, from 1)
// in "Num". These records are the combined list's own, apart from the unit
// list's.
#pragma once

#include "core/app.h"
#include "core/wordRecord.h"

namespace app {

// The entry of book `book` (its position in the home screen's list, from
// 1); empty when the position names no book or the book has no words.
const WordList& bookWords(App& app, int book);

}  // namespace app
