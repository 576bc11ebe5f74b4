// The online dictionary screen "線上字典": the compiled-in headwords that
// begin with the typed text (or, for a text that begins with Chinese, the
// records of the class's first book whose meaning holds it), looked up
// online when tapped or submitted, and while the field is empty the search
// history with a heart on each entry for the own word list. The gear leads to the dictionary
// choice, "自訂單字" to the own word list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/wordRecord.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"

namespace app {

class DicOnline : public Screen {
public:
    explicit DicOnline(App& app);

private:
    void build() override;
    void leaving() override;
    void addTitleBar();
    void addSearchBar(double y, double height);
    void search(const std::string& text);
    void showHistory();
    void askToClear();
    // A new, empty list under the search bar (or under the history's
    // header), the old one gone.
    engine::Group& freshList(double top);
    void addRow(engine::Group& list, const std::string& word, size_t index, size_t redBytes);
    void addMeaningRow(engine::Group& list, const WordRecord& record, size_t index);
    void addHeart(engine::Group& list, const std::string& word, double y);
    void lookUp(const std::string& word, bool fromHistory);
    void submit(const std::string& text);
    void hideKeyboard();

    // The class's books, of which the search of the meanings reads the
    // first the word pool holds.
    std::vector<std::string> titles_;
    std::vector<std::string> history_;
    engine::NativeTextInput* field_ = nullptr;
    std::string text_;
    double listTop_ = 0;
    std::shared_ptr<engine::ScrollView> list_;
    std::shared_ptr<engine::Group> header_;
    std::weak_ptr<engine::Image> clear_;
    std::weak_ptr<engine::Text> hint_;
};

}  // namespace app
