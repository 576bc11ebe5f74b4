/*
 * Checks the dictionary panel in two stages: first its rules as plain function calls (folder
 * names, search, row texts, history, decoding), then the whole panel driven by typing, taps and
 * drags on a simulated screen. The screen tests share one fixture, which writes two book files
 * into the harness's documents and whose open() builds a host screen with the panel on it. From
 * there a test types into the fake text field and reads the result back from named objects on the
 * stage, the panel's module state, the saved history document and the harness's records of speech,
 * busy indicator and log. A host button under the panel counts the taps that reach it. Derived
 * fixtures change the harness options before the panel exists: a stored history, a bundle with its
 * own word file, or another screen shape.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "core/files.h"
#include "core/historyList.h"
#include "lib/btn.h"
#include "lib/dic.h"
#include "support/harness.h"
#include "support/testScreen.h"

using app::dic::Book;
using app::dic::Entry;
using testing_support::Harness;
using json = nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The fixture files: two books of our own (the first named, with 25 words
// that begin with "st"; the second without a name, with ten), the bundled
// book, a history of twenty words and a notebook.
std::string fixture(const std::string& relative) {
    return app::readFile(std::string(LEXICON_SOURCE_DIR) + "/tests/lookup/panel/" + relative)
        .value();
}

// Fills the fields these tests don't vary with fixed values, so a case states just the word and,
// where needed, its part of speech and phonetic text. The two closing numbers are text, as in the
// word files.
Entry entry(const std::string& word, const std::string& speech = "n.",
            const std::string& phonetic = "") {
    return {word, speech, phonetic, "譯", "1", "1"};
}

// ----- The rules, without a view.

TEST(DicPanelRules, TakesOnlyAPlainRelativeFolderName) {
    // A folder passes when each part between slashes is a real name: spaces and non-ASCII letters
    // are fine. An empty part (from a leading, doubled or trailing slash), ".", "..", a backslash
    // or a control character makes the whole name fail.
    const std::pair<const char*, bool> cases[] = {
        {"data", true},  {"books/b1", true}, {"b 1", true},    {"書/一", true},
        {"", false},     {"/etc", false},    {"../x", false},  {"a/../b", false},
        {"..", false},   {"a//b", false},    {"a/", false},    {"./a", false},
        {"a\\b", false}, {"a\nb", false},    {"a/./b", false}, {"\x01", false},
    };
    for (const auto& [folder, plain] : cases)
        EXPECT_EQ(app::dic::isPlainFolder(folder), plain) << folder;
}

// The limit of thirty is tested between books, not within one: a book once begun is searched
// through, and the next is read only while the count has not passed 30. Reading one match beyond
// the limit is what stops the search.
TEST(DicPanelRules, SearchListsThirtyAndReadsOnUntilTheBookThatPassesThem) {
    struct Case {
        std::vector<int> matches;  // per book
        size_t rows;
        std::vector<size_t> read;  // the books whose file was read
    };
    // In the second case book 0 brings exactly 30, so book 1 is still read; its match makes 31 and
    // book 2 is left alone. In the third, book 0 alone gives 31, so book 1 is not read and the
    // 31st match is cut from the rows.
    const Case cases[] = {
        {{25, 10, 5}, 30, {0, 1}},  // the 35th match is in book 1: book 2 is not read
        {{30, 1, 1}, 30, {0, 1}},   // 30 have not passed 30
        {{31, 5}, 30, {0}},
        {{0, 2, 0}, 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<size_t> read;
        const auto results = app::dic::searchBooks(
            c.matches.size(),
            [&](size_t b) {
                // Records each call of the loader, so the test sees which books were opened and in
                // what order, not just what came back.
                read.push_back(b);
                // A word that doesn't match comes first in each book, so a search that returned
                // whole books would give too many rows.
                std::vector<Entry> words = {entry("other")};
                for (int i = 0; i < c.matches[b]; ++i)
                    words.push_back(entry("st" + std::to_string(i)));
                return words;
            },
            "st");
        EXPECT_EQ(results.size(), c.rows);
        EXPECT_EQ(read, c.read);
        // Rows stay grouped in the order of the books; equal neighbours are allowed because one
        // book gives many rows.
        for (size_t i = 1; i < results.size(); ++i) EXPECT_LE(results[i - 1].book, results[i].book);
    }
}

TEST(DicPanelRules, SearchMatchesBeginningsWithTheLookupsRules) {
    // The list mixes case, one and two apostrophes, a space, accented and Chinese words and an
    // empty word. Matches are expected in this order, so "Stand" comes before "stand" whatever the
    // case of the query.
    const std::vector<Entry> words = {entry("Stand"),   entry("can't"), entry("can''t"),
                                      entry("look up"), entry("café"),  entry("stand"),
                                      entry("中文"),    entry("")};
    struct Case {
        const char* query;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"st", {"Stand", "stand"}},  // no duplicate test
        {"ST", {"Stand", "stand"}},
        {"can'", {"can't", "can''t"}},  // "'" literal
        {"can''", {"can''t"}},
        {"look%u", {"look up"}},  // "%" is a space
        {"caf", {"café"}},
        {"café", {"café"}},
        {"中", {}},  // no prefix search for a non-ASCII beginning
        {"", {}},
        {"x", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const auto& r : app::dic::searchBooks(
                 1, [&](size_t) { return words; }, c.query))
            found.push_back(r.entry.vocabulary_name);
        EXPECT_EQ(found, c.found) << c.query;
    }
}

// The typed count cuts the word in two and the word keeps its own capitals: "Stable" with 2 typed
// gives "St" and "able". A count longer than the word is held to its length, so "st" with 5 typed
// gives "st" and an empty rest.
TEST(DicPanelRules, RowTextsShowTheBooksNameOrElseThePhonetic) {
    const Book named{"b1", "港口英文"}, unnamed{"b2", std::nullopt};
    struct Case {
        Entry entry;
        // A reference, so the two books declared above must outlive the cases.
        const Book& book;
        size_t typed;
        app::dic::RowTexts texts;
    };
    // The phonetic text is joined to the part of speech with three spaces, but only for a book
    // without a name; a named book drops it even when the entry has one. With no phonetic text the
    // grey part is the part of speech alone, without leading spaces.
    const Case cases[] = {
        {entry("Stable", "adj.", "ˋstebḷ"), named, 2, {"St", "able", "adj.", "港口英文"}},
        {entry("step", "v.", "stɛp"), unnamed, 3, {"ste", "p", "stɛp   v.", ""}},
        {entry("stem", "n."), unnamed, 2, {"st", "em", "n.", ""}},
        {entry("st", ""), named, 5, {"st", "", "", "港口英文"}},
    };
    for (const Case& c : cases) {
        const auto t = app::dic::rowTexts(c.entry, c.book, c.typed);
        // Tying the four fields compares them as one value, so RowTexts needs no equality operator
        // of its own.
        EXPECT_EQ(std::tie(t.typed, t.rest, t.grey, t.bookName),
                  std::tie(c.texts.typed, c.texts.rest, c.texts.grey, c.texts.bookName))
            << c.entry.vocabulary_name;
    }
}

TEST(DicPanelRules, HistoryKeepsTwentyNewestFirstEachOnce) {
    // The front is the newest, so w1 is the latest word and w20 the oldest.
    std::vector<std::string> history;
    for (int i = 1; i <= 20; ++i) history.push_back("w" + std::to_string(i));
    // Adding a word already in the list moves it: w7 goes to the front, the others keep their
    // order, and the size stays 20 with w20 still last.
    app::addToHistory(history, "w7", app::dic::kMaxHistory);
    EXPECT_EQ(history.size(), 20u);
    EXPECT_EQ(history[0], "w7");
    EXPECT_EQ(std::count(history.begin(), history.end(), "w7"), 1);
    EXPECT_EQ(history.back(), "w20");
    // A new word makes 21, so the last one, w20, is dropped and w19 becomes the end.
    app::addToHistory(history, "new", app::dic::kMaxHistory);
    EXPECT_EQ(history.size(), 20u) << "the oldest went";
    EXPECT_EQ(history[0], "new");
    EXPECT_EQ(history.back(), "w19");
}

TEST(DicPanelRules, DecodesWhatAWordFileHolds) {
    const auto entries = app::dic::decodeEntries(fixture("harbour/result_word.json"));
    // Two elements are no objects; a word that is no text reads empty.
    ASSERT_EQ(entries.size(), 27u);
    EXPECT_EQ(entries[0].vocabulary_name, "harbour");
    EXPECT_EQ(entries[0].word_translation, "港口；避風的地方");
    EXPECT_EQ(entries[3].vocabulary_name, "");
    // Anything but a complete JSON array gives an empty list instead of an exception: a lone
    // object, plain text, an empty file and an array cut short.
    for (const char* text : {"{\"vocabulary_name\": \"x\"}", "not json", "", "[1, 2"})
        EXPECT_TRUE(app::dic::decodeEntries(text).empty()) << text;
    // The whole text has to be a number, so a leading space or a trailing letter gives no value,
    // and neither does a number too large for an int, such as 99999999999. A minus sign is
    // accepted.
    const std::pair<const char*, std::optional<int>> numbers[] = {{"3", 3},
                                                                  {"12", 12},
                                                                  {"-1", -1},
                                                                  {"", std::nullopt},
                                                                  {"3a", std::nullopt},
                                                                  {" 3", std::nullopt},
                                                                  {"x", std::nullopt},
                                                                  {"99999999999", std::nullopt}};
    for (const auto& [text, n] : numbers) EXPECT_EQ(app::dic::entryNumber(text), n) << text;
}

// ----- The panel on a screen.

// The bundle with a word file in its data/ folder: the real bundle's
// entries linked into a folder of the test's own.
fs::path bundleWithWordFile(const fs::path& dir) {
    const fs::path real = LEXICON_BUNDLE_DIR;
    // data/ is made as a real folder and its contents linked one by one. Were it a link itself,
    // the word file copied below would be written into the real bundle.
    fs::create_directories(dir / "data");
    for (const auto& e : fs::directory_iterator(real))
        if (e.path().filename() != "data") fs::create_symlink(e.path(), dir / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "data"))
        fs::create_symlink(e.path(), dir / "data" / e.path().filename());
    // copy_file without options fails on an existing target, so the real data/ must hold no
    // result_word.json and the test's folder must start empty.
    fs::copy_file(std::string(LEXICON_SOURCE_DIR) + "/tests/lookup/panel/data/result_word.json",
                  dir / "data/result_word.json");
    return dir;
}

struct DicPanel : ::testing::Test {
    // The options go straight to the harness, which is built before this body runs. That is why
    // derived fixtures hand in documents, bundle or screen size through the constructor: by the
    // time their own bodies run, the harness is set up.
    explicit DicPanel(testing_support::HarnessOptions o = {}) : h(std::move(o)) {
        h.writeDocument("books/harbour/result_word.json", fixture("harbour/result_word.json"));
        h.writeDocument("books/lantern/result_word.json", fixture("lantern/result_word.json"));
        h.engine->scenes().gotoScene("level0");
        h.advance(10);
    }
    static std::vector<Book> books() {
        // One book has a name and the other has none, so both kinds of row occur in a single
        // search.
        return {{"books/harbour", "港口英文"}, {"books/lantern", std::nullopt}};
    }
    // The host screen: a button of its own under the panel.
    void open(std::vector<Book> list = books(), std::optional<std::string> bookPath = {}) {
        // The list and the path are captured by value because the builder runs later, when the
        // scene is entered.
        testing_support::addTestAppScreen(
            h, "dicHost", "level0", [this, list, bookPath](app::Screen& s) {
                h.engine->newText(s.view(), "宿主", 160, 300, engine::Font::system(), 14);
                auto button = app::invisibleButton(*h.app, s.view(), 160, 300, 100, 40,
                                                   [this] { ++hostTaps; });
                button->name = "hostButton";
                app::dic::addDic(s, s.view(), list, bookPath);
            });
        // Without removing the earlier scene first, a second open() could show the old screen with
        // its old panel instead of building one from the new arguments.
        h.engine->scenes().removeScene("dicHost");
        h.engine->scenes().gotoScene("dicHost");
        h.advance(10);
        ASSERT_EQ(h.scene(), "dicHost");
        field = h.lastTextInput();
        ASSERT_TRUE(field);
    }
    // The cast is unchecked, so the name given must belong to text objects. The order is that of
    // findNamed, and an object a row doesn't have leaves no gap.
    std::vector<std::string> texts(const char* name) const {
        std::vector<std::string> out;
        for (const auto& t : h.findNamed(name))
            out.push_back(std::static_pointer_cast<engine::Text>(t)->text());
        return out;
    }
    // Each result row's word, the typed part and the rest.
    std::vector<std::string> words() const {
        // Pairs the two lists by index, stopping at the shorter; "St" and "able" become "St|able",
        // so a test sees where the red part ends.
        auto typed = texts("dicPanelTyped"), rest = texts("dicPanelRest");
        std::vector<std::string> out;
        for (size_t i = 0; i < typed.size() && i < rest.size(); ++i)
            out.push_back(typed[i] + "|" + rest[i]);
        return out;
    }
    // A missing document reads as an empty list, so a test that needs to know no file was made has
    // to ask for the document itself. An element that is not text makes the conversion throw.
    std::vector<std::string> history() const {
        auto text = h.document("saveResults.json");
        return text ? json::parse(*text).get<std::vector<std::string>>()
                    : std::vector<std::string>{};
    }
    double clearAlpha() const { return h.findNamed("dicPanelClear").at(0)->alpha; }

    Harness h;
    // Shared ownership keeps the fake field readable after the panel has removed it, which is how
    // tests can check its removed flag.
    std::shared_ptr<testing_support::FakeTextInput> field;
    int hostTaps = 0;
};

struct DicPanelWithHistory : DicPanel {
    // Static because it runs before the base class, and so the harness, exists.
    static testing_support::HarnessOptions withHistory() {
        testing_support::HarnessOptions o;
        o.documents["saveResults.json"] = fixture("saveResults.json");
        return o;
    }
    DicPanelWithHistory() : DicPanel(withHistory()) {}
};

// Gives the harness a bundle of its own in the temporary folder. The process id in the name keeps
// test processes that run side by side out of each other's folder.
struct DicPanelBundled : DicPanel {
    static fs::path folder() {
        return fs::temp_directory_path() / ("lexicon-panel-bundle-" + std::to_string(::getpid()));
    }
    static testing_support::HarnessOptions withBundledBook() {
        // Clears what an interrupted run may have left, since making a link fails when its name is
        // taken.
        fs::remove_all(folder());
        testing_support::HarnessOptions o;
        o.bundleDir = bundleWithWordFile(folder()).string();
        return o;
    }
    DicPanelBundled() : DicPanel(withBundledBook()) {}
    // remove_all deletes the links themselves and does not follow them, so the real bundle's files
    // stay.
    ~DicPanelBundled() override { fs::remove_all(folder()); }
};

TEST_F(DicPanel, TypingListsThirtyMatchesOverTheBooksWithTheTypedBeginningInRed) {
    open();
    EXPECT_FALSE(field->focused) << "no keyboard when the panel opens";
    EXPECT_TRUE(h.shows("請輸入搜尋單字"));
    EXPECT_FALSE(h.shows("搜尋紀錄"));
    EXPECT_EQ(clearAlpha(), 0);

    // 25 words of the first book and ten of the second match, so the thirty rows are those 25 and
    // the second book's first five, rows 25 to 29.
    field->type("ST");
    EXPECT_FALSE(h.shows("請輸入搜尋單字"));
    EXPECT_EQ(clearAlpha(), 1);
    const auto rows = words();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0], "St|able") << "the word's own letters";
    EXPECT_EQ(rows[1], "st|ack");
    EXPECT_EQ(rows[25], "st|eep") << "the second book after the first book's 25";
    EXPECT_EQ(rows[29], "st|ew") << "the second book's fifth";
    EXPECT_EQ(texts("dicPanelBookName").size(), 25u) << "only the named book's rows";
    EXPECT_EQ(texts("dicPanelBookName")[0], "港口英文");
    EXPECT_EQ(texts("dicPanelGrey")[0], "adj.") << "a named book shows no phonetic";
    EXPECT_EQ(texts("dicPanelGrey")[28], "stɛp   v.");
    EXPECT_EQ(h.findNamed("dicPanelResult").size(), 30u);

    // type() replaces the field's whole text rather than adding to it.
    field->type("harbour");
    EXPECT_EQ(words(), (std::vector<std::string>{"harbour|", "harbour|"})) << "once per book";
    EXPECT_EQ(texts("dicPanelTranslation"),
              (std::vector<std::string>{"港口；避風的地方", "藏匿；心懷"}));
    // The prompt belongs to an empty field, not to an empty list: a search without matches leaves
    // the panel blank. The Chinese word is in a translation, which the search doesn't look at.
    for (const char* none : {"港口", "qq"}) {
        field->type(none);
        EXPECT_TRUE(words().empty()) << none;
        EXPECT_FALSE(h.shows("請輸入搜尋單字"));
    }
    field->submit();
    EXPECT_FALSE(field->focused) << "the return key hides the keyboard";
    field->type("st");
    // The field must have the focus before the drag, or the check after it would prove nothing.
    ASSERT_TRUE(field->focused);
    h.drag({160, 400}, {160, 200});
    EXPECT_FALSE(field->focused) << "dragging the list hides it";
    // The drag ran from 400 to 200, straight across the host button at 300, and still did not
    // reach it.
    EXPECT_EQ(hostTaps, 0);
    field->type("");
    EXPECT_TRUE(h.shows("請輸入搜尋單字"));
    EXPECT_EQ(clearAlpha(), 0);
}

TEST_F(DicPanel, ALongTranslationShrinksToItsRow) {
    open();
    field->type("steel");
    auto row = h.findNamed("dicPanelResult").at(0);
    auto translation =
        std::static_pointer_cast<engine::Text>(h.findNamed("dicPanelTranslation").at(0));
    // The text starts at size 14 and shrinks by 0.5 at most ten times, so it ends below 14 and no
    // lower than 9. The wrap width stays as it was.
    EXPECT_LT(translation->size(), 14);
    EXPECT_GE(translation->size(), 14 - 10 * 0.5);
    EXPECT_EQ(translation->wrapWidth(), 303);
}

TEST_F(DicPanelWithHistory, ShowsTheHistoryAndATappedWordIsSearchedUnderTheBusyIndicator) {
    // Replaces the fixture's twenty words before the panel reads them. The number 7 is no word and
    // is passed over, so four elements give three rows.
    h.writeDocument("saveResults.json", R"(["harbour", "steel", 7, "lantern"])");
    open();
    EXPECT_TRUE(h.shows("搜尋紀錄"));
    EXPECT_FALSE(h.shows("請輸入搜尋單字"));
    EXPECT_EQ(h.findNamed("dicPanelHistoryRow").size(), 3u);
    ASSERT_TRUE(h.tapText("harbour"));
    EXPECT_EQ(field->value, "harbour");
    // busyShown logs each call, so one true means that the indicator was put up and not yet taken
    // down.
    EXPECT_EQ(h.system.busyShown, std::vector<bool>{true});
    h.advance(20);  // 55 ms since the tap's release
    EXPECT_TRUE(words().empty());
    // The search waits so that the indicator can appear first: nothing is listed at 55 ms and both
    // rows are there ten later.
    h.advance(10);
    EXPECT_EQ(words().size(), 2u);
    EXPECT_EQ(h.system.busyShown, (std::vector<bool>{true, false}));

    // Clearing returns to the history and gives the field the focus, so the user can type at once.
    ASSERT_TRUE(h.tapNamed("dicPanelClear"));
    EXPECT_EQ(field->value, "");
    EXPECT_TRUE(field->focused);
    EXPECT_EQ(clearAlpha(), 0);
    EXPECT_EQ(h.findNamed("dicPanelHistoryRow").size(), 3u);
}

TEST_F(DicPanelWithHistory, TheBusyIndicatorGoesWhenThePanelGoesFirst) {
    open();
    // The back button is tapped while the delayed search is still waiting. Going away must take
    // the indicator down, and the long advance shows that the search doesn't run afterwards and
    // report a second time.
    ASSERT_TRUE(h.tapNamed("dicPanelHistoryRow", 2));
    ASSERT_TRUE(h.tapNamed("dicPanelBack"));
    h.advance(100);
    EXPECT_EQ(h.system.busyShown, (std::vector<bool>{true, false}));
}

TEST_F(DicPanelWithHistory, AResultOpensItsCardAloneAndPutsTheWordFirstInTheHistory) {
    open();
    field->type("harb");
    ASSERT_TRUE(h.tapNamed("dicPanelResult", 1));  // the second book's
    h.advance(10);
    ASSERT_EQ(h.scene(), "words1");
    const auto& study = h.app->state.study;
    // The card scene gets a list of one word, not the whole unit, so there is nothing to page to.
    ASSERT_EQ(study.showWords.size(), 1u);
    EXPECT_EQ(study.showWords[0]->A, "harbour");
    EXPECT_EQ(study.showWords[0]->C, "藏匿；心懷");
    EXPECT_EQ(study.levelSelect2, 1);
    const auto& panel = h.app->moduleState<app::dic::PanelState>();
    // The module state keeps what the choice was made from: the book, the unit, the word's
    // one-based place in that unit and the text typed. "harbour" stands second in its unit, hence
    // 2.
    EXPECT_EQ(panel.book_path, "books/lantern");
    EXPECT_EQ(panel.selectUnitDic, 1);
    EXPECT_EQ(panel.selectWord, 2);
    EXPECT_EQ(panel.textFieldText1, "harb");
    // decodedWords holds the whole book's twelve entries, while wordsDic holds the two of the
    // chosen unit.
    EXPECT_EQ(panel.decodedWords.size(), 12u);
    std::vector<std::string> unit;
    for (const Entry& e : panel.wordsDic) unit.push_back(e.vocabulary_name);
    EXPECT_EQ(unit, (std::vector<std::string>{"lantern", "harbour"}));
    EXPECT_TRUE(field->removed);
    auto after = history();
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after.front(), "harbour");
    EXPECT_EQ(after.back(), "w19") << "the 21st went";

    // Again: the word is first already, and stays once.
    open();
    field->type("harbour");
    ASSERT_TRUE(h.tapNamed("dicPanelResult"));
    EXPECT_EQ(history(), after);
    EXPECT_EQ(h.app->moduleState<app::dic::PanelState>().book_path, "books/harbour");
}

TEST_F(DicPanelBundled, AWordOfTheBundledBookIsSpokenAndNotRecorded) {
    // The folder "data" is found in the bundle, the other book in the documents. A word from the
    // first is handled differently: tapping it speaks it and leaves the panel open.
    open({{"data", std::nullopt}, {"books/harbour", "港口英文"}});
    field->type("starl");
    ASSERT_EQ(words(), std::vector<std::string>{"starl|ight"});
    ASSERT_TRUE(h.tapNamed("dicPanelResult"));
    h.advance(10);
    ASSERT_FALSE(h.speech.spoken.empty());
    EXPECT_EQ(h.speech.spoken.back().text, "starlight");
    EXPECT_EQ(h.scene(), "dicHost");
    EXPECT_FALSE(field->removed);
    // No document at all, rather than an empty list: the history was not saved even once.
    EXPECT_EQ(h.document("saveResults.json"), std::nullopt);
    field->type("harbour");
    // The same word in both books gives two rows, in the order in which the books were passed to
    // the panel.
    EXPECT_EQ(texts("dicPanelTranslation"),
              (std::vector<std::string>{"港口（隨附的書）", "港口；避風的地方"}));
}

TEST_F(DicPanel, ThePanelTakesTheTouchesUntilItsBackButtonRemovesIt) {
    open();
    // The tap lands on the host button's place, but the panel above takes it; the same tap counts
    // once the panel is gone.
    h.tap(160, 300);
    EXPECT_EQ(hostTaps, 0);
    // Holding the group here keeps the object alive, so its removed state can be read after the
    // panel goes.
    auto group = h.app->moduleState<app::dic::PanelState>().dicGroup.lock();
    ASSERT_TRUE(group);
    ASSERT_TRUE(h.tapNamed("dicPanelBack"));
    EXPECT_TRUE(field->removed);
    EXPECT_TRUE(group->removed());
    // The test still owns the group, so the weak pointer can't have expired by itself: the panel
    // has to clear it.
    EXPECT_TRUE(h.app->moduleState<app::dic::PanelState>().dicGroup.expired());
    h.tap(160, 300);
    EXPECT_EQ(hostTaps, 1);
}

TEST_F(DicPanel, LeavingTheScreenRemovesTheField) {
    open();
    field->type("st");
    // The screen is left by a scene change, without the back button, so the field has to be
    // removed by the screen's own end.
    h.engine->scenes().gotoScene("level0");
    h.advance(10);
    EXPECT_TRUE(field->removed);
    // A panel placed again finds its screen's new field.
    open();
    field->type("lan");
    EXPECT_EQ(words(), std::vector<std::string>{"lan|tern"});
}

TEST_F(DicPanel, ABookLimitIsThePanelsOwn) {
    std::vector<Book> list = books();
    // The book path narrows the search to that one book although the list holds two. The second
    // open() passes none and must find both again, so the limit must not linger in the shared
    // module state.
    open(list, "books/lantern");
    field->type("harbour");
    EXPECT_EQ(texts("dicPanelTranslation"), std::vector<std::string>{"藏匿；心懷"});
    EXPECT_TRUE(texts("dicPanelBookName").empty());
    open(list);
    field->type("harbour");
    EXPECT_EQ(words().size(), 2u) << "a later panel searches every book";
}

TEST_F(DicPanel, AnUnsafeOrMissingBookFolderGivesNoWords) {
    // The unsafe name "books/../outside" would lead to exactly this file. If it were followed, its
    // translation would appear as an extra row.
    h.writeDocument("outside/result_word.json", fixture("harbour/result_word.json"));
    // A refused folder or a missing one counts as a book without words and doesn't stop the
    // search, so the last book is still reached.
    open({{"books/../outside", std::nullopt},
          {"/etc", std::nullopt},
          {"books/none", std::nullopt},
          {"books/lantern", std::nullopt}});
    field->type("harbour");
    EXPECT_EQ(texts("dicPanelTranslation"), std::vector<std::string>{"藏匿；心懷"});
    EXPECT_NE(std::find(h.system.logLines.begin(), h.system.logLines.end(),
                        "Skipped unsafe folder name: books/../outside"),
              h.system.logLines.end());
}

TEST_F(DicPanel, NotebookCheckShowsTheMarkerOnlyForANote) {
    h.writeDocument("books/harbour/notebook.json", fixture("notebook.json"));
    auto marker = h.engine->newRect(h.engine->stage().root(), 0, 0, 1, 1);
    struct Case {
        const char* folder;
        const char* word;
        double alpha;
    };
    const Case cases[] = {
        {"books/harbour", "harbour", 1}, {"books/harbour", "lantern", 0},  // an empty note
        {"books/harbour", "stamp", 0},                                     // no text
        {"books/harbour", "steel", 0},   {"books/lantern", "harbour", 0},
    };
    for (const Case& c : cases) {
        // Starts the marker at the opposite of the expected value, so the check has to set it each
        // time, to 0 as well as to 1.
        marker->alpha = 1 - c.alpha;
        app::dic::checkNotebook(*h.app, c.folder, c.word, *marker);
        EXPECT_EQ(marker->alpha, c.alpha) << c.folder << " " << c.word;
    }
    // Looking up a note in a book without a notebook writes an empty object there, while an
    // existing notebook is left byte for byte as it was.
    EXPECT_EQ(h.document("books/lantern/notebook.json"), "{}") << "made empty where missing";
    EXPECT_EQ(h.document("books/harbour/notebook.json"), fixture("notebook.json"));

    // A folder that fails the plain-name rule hides the marker, even one shown before, and must
    // not have a notebook created for it: "../escape" would land beside the documents folder.
    for (const char* unsafe : {"../escape", "/tmp", "books/../..", ""}) {
        marker->alpha = 1;
        app::dic::checkNotebook(*h.app, unsafe, "harbour", *marker);
        EXPECT_EQ(marker->alpha, 0) << unsafe;
    }
    EXPECT_FALSE(fs::exists(h.documentsDir().parent_path() / "escape"));
    // The marker hangs on the stage root and not in a scene, so no scene change would take it
    // away.
    marker->removeSelf();
}

// Row heights follow the aspect factor and font sizes do not: on every
// screen shape each result's texts keep to their row, and the back button,
// whose label's empty lines make it taller than the bar, takes touches over
// its place in the bar and nowhere under it.
struct DicPanelAtShape : DicPanel, ::testing::WithParamInterface<std::pair<int, int>> {
    static testing_support::HarnessOptions shaped() {
        testing_support::HarnessOptions o;
        // GetParam() is static and set before the fixture is built, so it can be read here, ahead
        // of the base constructor.
        std::tie(o.deviceWidth, o.deviceHeight) = GetParam();
        return o;
    }
    DicPanelAtShape() : DicPanel(shaped()) {}
};

// Touching edges count as inside; the small tolerance absorbs rounding in the computed bounds.
bool holds(const engine::Bounds& outer, const engine::Bounds& inner) {
    constexpr double e = 1e-9;
    return inner.xMin >= outer.xMin - e && inner.yMin >= outer.yMin - e &&
           inner.xMax <= outer.xMax + e && inner.yMax <= outer.yMax + e;
}

TEST_P(DicPanelAtShape, RowTextsKeepToTheirRowsAndTheBackButtonToTheBar) {
    open();
    field->type("st");
    const auto rows = h.findNamed("dicPanelResult");
    ASSERT_EQ(rows.size(), 30u);
    for (const char* name : {"dicPanelTyped", "dicPanelRest", "dicPanelGrey", "dicPanelBookName",
                             "dicPanelTranslation"}) {
        const auto found = h.findNamed(name);
        ASSERT_FALSE(found.empty()) << name;
        // Index i pairs a text with its row. This holds for the book names too, fewer than the
        // rows, because the named book comes first and fills the first 25.
        for (size_t i = 0; i < found.size(); ++i) {
            // A translation still too tall after its ten steps may pass its row.
            auto text = std::static_pointer_cast<engine::Text>(found[i]);
            if (text->wrapWidth() > 0 && text->size() <= 14 - 10 * 0.5) continue;
            EXPECT_TRUE(holds(rows[i]->contentBounds(), text->contentBounds()))
                << name << " of row " << i;
        }
    }

    const auto& l = h.app->state.layout;
    const double barMiddle = l.topBgY0 + l.topBgY / 2, barBottom = l.topBgY0 + l.topBgY;
    auto back = h.findNamed("dicPanelBack").at(0);
    // The label's bounds reach below the bar, so the touch area has to be cut to the bar;
    // otherwise these points would hit the button instead of the list.
    for (double y : {barBottom + 2, barBottom + 10})
        EXPECT_FALSE(back->containsContentPoint({30, y})) << "under the bar at y " << y;
    auto group = h.app->moduleState<app::dic::PanelState>().dicGroup.lock();
    ASSERT_TRUE(group);
    h.tap(57, barMiddle);  // right of the label, inside the button's 60 units
    EXPECT_TRUE(group->removed());
}

// The shapes run from squat to very tall, with heights of about 1.33 (768 by 1024) to 2.22 (1440
// by 3200) times the width.
INSTANTIATE_TEST_SUITE_P(Shapes, DicPanelAtShape,
                         ::testing::Values(std::pair{360, 640}, std::pair{768, 1024},
                                           std::pair{1080, 2340}, std::pair{1440, 3200}));

}  // namespace
