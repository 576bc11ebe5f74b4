// What the lookup's screens hand over.
#pragma once

namespace app {

struct LookupState {
    // The position, from 1, in customWords.json of the entry the own-word
    // editor shows; set by the own word list just before it opens the editor.
    // (The past exams keep their paper choice, a text, apart.)
    int select2 = 0;
};

}  // namespace app
