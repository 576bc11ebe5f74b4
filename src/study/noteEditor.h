// The word card's note editor: a panel above every screen with a multi-line
// native text box. It belongs to no screen: the back key may leave the card
// while it is open, and it stays until "確認" or "x".
#pragma once

#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"

namespace app {

// The note map: word "A" -> the student's note, for all books.
inline constexpr const char* kNoteFile = "note.json";

class NoteEditor {
public:
    // Opens the editor for `word`, holding `note`, with the keyboard on its
    // box. Without `releaseFocus` its buttons leave the keyboard focus as it
    // is when they take the editor away.
    static void open(App& app, const std::string& word, const std::string& note,
                     bool releaseFocus = true);
    // The editor open now, if any.
    static std::shared_ptr<NoteEditor> current(App& app);

    NoteEditor(App& app, std::string word, bool releaseFocus = true);
    NoteEditor(const NoteEditor&) = delete;
    NoteEditor& operator=(const NoteEditor&) = delete;

    const std::string& word() const { return word_; }

private:
    void build(const std::string& note);
    // Saves the box's text as the note of the word the editor was opened
    // for, then shows the card again with it.
    void confirm();
    void close();

    App& app_;
    const std::string word_;
    const bool releaseFocus_;
    engine::GroupPtr group_;
    std::unique_ptr<engine::NativeTextInput> box_;
};

}  // namespace app
