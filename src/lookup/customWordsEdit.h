// The own-word editor "單字編輯": the word of the entry at position
// `select2` of customWords.json, its phonetics in a field and its note in a
// box. "儲存" shows once either is edited and saves the list it loaded with
// that one entry changed; leaving with unsaved edits asks first.
#pragma once

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "engine/widgets/button.h"
#include "lib/screen.h"

namespace app {

class CustomWordsEdit : public Screen {
public:
    explicit CustomWordsEdit(App& app);

private:
    void build() override;
    void leaving() override;
    void addTitleBar();
    void setUnsaved(bool unsaved);
    void save();
    void leave();

    nlohmann::json list_;
    size_t index_ = 0;
    bool hasEntry_ = false;
    std::string word_;
    engine::NativeTextInput* field_ = nullptr;
    engine::NativeTextInput* box_ = nullptr;
    std::weak_ptr<engine::Button> saveButton_;
};

}  // namespace app
