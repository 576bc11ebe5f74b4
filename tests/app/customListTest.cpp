/*
 * Opens the customList scene with several modes and books and checks its three fixed rows, the
 * bookmark file it makes and where the back key leads. open() sets the shared state the scene
 * reads before it enters the scene.
 */
#include <gtest/gtest.h>

#include "combinedFixture.h"

using namespace combined_fixture;

namespace {

struct CustomList : ::testing::Test {
    CustomList() : h(withBook(numberedBook(40))) { addStandIns(h, "customList"); }
    void open(const std::string& mode, int book = 1) {
        h.app->state.shell.levelSelect = book;
        h.app->state.study.page05Mode = mode;
        h.app->state.study.select1 = 2;
        // One leftover record, so that the test can see the scene empty the list.
        h.app->state.study.showWords = {std::make_shared<app::WordRecord>()};
        // Removing the scene first makes gotoScene build it anew from the state set above.
        h.engine->scenes().removeScene("customList");
        h.engine->scenes().gotoScene("customList");
        h.advance(10);
    }
    Harness h;
};

TEST_F(CustomList, ShowsThreePlaceholderRowsWhateverTheBook) {
    for (int book : {1, 4}) {
        SCOPED_TRACE(book);
        open("normal", book);
        EXPECT_EQ(study_fixture::list(h).rowCount(), 3u);
        EXPECT_EQ(study_fixture::rowTexts(h, 11), (std::vector<std::string>{"1.", "2.", "3."}));
        EXPECT_TRUE(h.app->state.study.showWords.empty());
        // The book's bookmark list is made when missing, and kept when not.
        EXPECT_EQ(h.document("saveWords" + std::to_string(book) + ".json"), "[]");
        EXPECT_TRUE(h.findNamed("backBtn").empty());
    }
    // The file now exists with content, and opening must not reset it to "[]".
    h.writeDocument("saveWords1.json", "[3]");
    open("save");
    EXPECT_EQ(h.document("saveWords1.json"), "[3]");
    // A row opens nothing.
    engine::Bounds b = study_fixture::list(h).contentBounds();
    h.tap(160, b.yMin + 20);
    EXPECT_EQ(h.scene(), "customList");
    EXPECT_EQ(h.speech.spoken.size(), 1u);
}

TEST_F(CustomList, TheBackKeyLeadsToTheUnitListAndOnlyNormalKeepsTheScroll) {
    open("save");
    // Set after opening, so it is the back key that has to clear it.
    h.app->state.study.reviewMode = true;
    h.backKey();
    EXPECT_EQ(h.scene(), "level");
    EXPECT_FALSE(h.app->state.study.reviewMode);
    // The key joins the book and select1: book 1 and 2 give page05Y_1_2. In "save" mode it is not
    // written.
    EXPECT_FALSE(h.document("page05Y_1_2"));
    open("normal");
    h.backKey();
    EXPECT_EQ(h.document("page05Y_1_2"), "0");
}

}  // namespace
