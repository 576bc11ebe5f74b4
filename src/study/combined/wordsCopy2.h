// The combined word list: the words of one book as flip cards, in one of
// its list modes (a 35-word unit, the book's bookmarks, its custom unit), or
// in review mode the words missed in a quiz. A tap turns a row over and
// speaks its word; the title bar reaches the quiz menu, the study settings
// page07 and, for the custom unit, the range picker `custom`, and plays the
// whole list aloud. Bookmarks and familiarity levels live in per-book files
// keyed by the word's number in the book.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/flipFaces.h"
#include "engine/widgets/tableView.h"
#include "lib/screen.h"
#include "study/combined/bookFiles.h"
#include "study/combined/readAloud.h"

namespace app {

// Where the variants of the list look different.
struct CombinedLook {
    std::string savedTitle = "書籤 (";
    ReadAloudRules readAloud;
    // The front face's heart lies on a grey heart, tinted with the theme
    // colour and opaque only while the word is bookmarked.
    bool heartOnGrey = false;
    // An empty list lies under a 30 % cover with the custom icon and the
    // hints; without it, only the custom mode shows the hints.
    bool emptyCover = true;
    double hintSize = 14, secondHintSize = 13.8;
    bool boldHints = false;
};

class WordsCopy2 : public Screen, private ReadAloudList {
public:
    explicit WordsCopy2(App& app);

protected:
    WordsCopy2(App& app, CombinedLook look);

private:
    struct Row {
        size_t index = 0;
        std::weak_ptr<engine::Group> table;  // the table's row
        engine::GroupPtr content;            // everything this screen draws in it
        engine::FlipFaces faces;
        std::weak_ptr<engine::DisplayObject> word, meaning;  // on the front face
        std::weak_ptr<engine::Button> heart;
    };

    void build() override;
    void leaving() override;

    void addTitleBar(const std::string& title);
    // Returns the icon.
    std::shared_ptr<engine::Image> addTitleButton(const std::string& icon, double x,
                                                  std::function<void()> onRelease,
                                                  const std::string& name);
    void addEmptyHints();
    void renderRow(engine::Group& row, size_t index);
    engine::GroupPtr addFrontFace(Row& row, const WordRecord& w, double height);
    engine::GroupPtr addBackFace(const Row& row, const WordRecord& w, double height);
    void addRowButtons(Row& row, engine::Group& front, const WordRecord& w);
    void colourHeart(const Row& row);
    void rowTouched(size_t index);
    void applyLook(Row& row);
    void nextDisplayMode();
    void toggleBookmark(int number);
    void askBookmarkAll();
    void openNote(const WordRecord& w);
    void openQuiz();
    // The rows built so far, still in the table.
    std::vector<Row*> builtRows();

    // The list the autoplay reads: rows count from 1.
    size_t rowCount() const override { return words_.size(); }
    std::string rowWord(size_t row) const override;
    std::string rowMeaning(size_t row) const override;
    void flipRowToBack(size_t row) override;
    void turnRowsToFront() override;
    void scrollRowToTop(size_t row) override;
    void showPlaying(bool playing) override;

    CombinedLook look_;
    int book_ = 0;
    bool review_ = false;
    int displayMode_ = 1;
    bool magnifier_ = true, imageSearch_ = true, heart_ = true, familiarityDot_ = true;
    WordList words_;
    std::optional<BookmarkList> bookmarks_;
    std::optional<FamiliarityMap> familiarity_;
    std::shared_ptr<engine::TableView> list_;
    std::map<size_t, Row> rows_;
    std::weak_ptr<engine::Image> playIcon_;
    bool touchLock_ = false;
    std::unique_ptr<ReadAloud> readAloud_;
};

}  // namespace app
