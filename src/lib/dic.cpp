/*
 * Draws the dictionary panel over a screen and runs it from its text field. Each edit goes to
 * search, which replaces the list with the matching rows, or with the history when the text is
 * empty. Tapping a history word fills the field and searches a moment later; tapping a result
 * leaves the word and its unit in PanelState and opens the card scene. PanelState keeps the one
 * current panel, which addDic closes before it makes another. checkNotebook and cardRecord stand
 * apart from the panel's view.
 */
#include "lib/dic.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "core/files.h"
#include "core/historyList.h"
#include "core/jsonTable.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "lib/btn.h"
#include "lib/dicRows.h"
#include "lib/fitText.h"
#include "lib/wordsSound.h"

namespace app::dic {

using engine::Color;
using engine::Font;

namespace {

// Multiplied by the layout's a where they are used; widths and font sizes are not scaled.
constexpr double kHeaderHeight = 30;   // x a
constexpr double kHistoryHeight = 44;  // x a
constexpr double kResultHeight = 60;   // x a
// A tapped history word is searched this long after the busy indicator shows.
constexpr double kHistorySearchMs = 60;

const Color kInk = Color::grey(0.1);
const Color kGrey = Color::grey(0.5);
const Color kRed{0.45, 0, 0, 0.85};

}  // namespace

// Must be owned by a shared_ptr before build runs: the field's listener and the delayed history
// search hold weak pointers from weak_from_this, which would be empty inside the constructor and
// leave the field without effect.
class Panel : public std::enable_shared_from_this<Panel> {
public:
    Panel(Screen& host, engine::Group& parent, std::vector<Book> books)
        : app_(host.app()), books_(std::move(books)), history_(loadPanelHistory(app_)) {
        group_ = app_.engine.newGroup(parent);
        group_->name = "dicPanel";
        field_ = &host.ownTextInput(false);
    }

    void build();
    void close();
    // Asks the group instead of keeping a flag, because the group can also go with its screen,
    // without close being called.
    bool open() const { return group_ && !group_->removed(); }
    const std::shared_ptr<engine::Group>& group() const { return group_; }

private:
    void addBar(double top, double height);
    void search(const std::string& text);
    void showHistory();
    engine::Group& freshList();
    void addHistoryRow(engine::Group& list, const std::string& word, size_t index);
    void addResultRow(engine::Group& list, const Result& result, size_t index);
    void tapHistory(const std::string& word);
    void tapResult(const Result& result);
    void hideKeyboard() {
        if (open()) field_->setFocus(false);
    }

    App& app_;
    std::vector<Book> books_;
    std::vector<std::string> history_;
    std::shared_ptr<engine::Group> group_;
    // The host's: valid while the panel is open, removed by the host once
    // it is left (every later call is a no-op then).
    engine::NativeTextInput* field_;
    // The text last given to search. Its length in bytes tells addResultRow where to split a word
    // into its red and dark parts.
    std::string text_;
    double listTop_ = 0;
    // Replaced as a whole by freshList; rows are not reused between searches.
    std::shared_ptr<engine::ScrollView> list_;
    std::shared_ptr<engine::Button> clear_;
    std::shared_ptr<engine::Text> hint_;
};

void Panel::build() {
    auto& e = app_.engine;
    const LayoutState& l = app_.state.layout;
    // The panel is the screen while it is open: nothing beneath takes a touch.
    auto cover = e.newRect(*group_, 160, 240, 320, 480);
    cover->fill = Color::grey(1);
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });

    // Both listTop_ and hint_ have to be set before showHistory, which sizes the list from the one
    // and shows or hides the other.
    listTop_ = l.topBgY0 + l.topBgY;
    const double listBottom = 480 - l.bottomHeight;
    hint_ =
        e.newText(*group_, "請輸入搜尋單字", 160, (listTop_ + listBottom) / 2, Font::system(), 16);
    hint_->fill = kGrey;
    addBar(l.topBgY0, l.topBgY);
    showHistory();
}

void Panel::addBar(double top, double height) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a, y = top + height / 2;
    e.newRect(*group_, 160, y, 320, height)->fill = app_.state.theme.color();
    auto back = engine::Button::make(e, *group_,
                                     {.x = 30,
                                      .y = y,
                                      .width = 60,
                                      .height = height,
                                      .label = "\n   返回   \n",
                                      .font = Font::system(),
                                      .fontSize = 14,
                                      .labelDefault = Color::grey(1),
                                      .labelOver = Color::grey(1, 0.5),
                                      .onRelease = [this](const engine::TouchEvent&) { close(); }});
    back->name = "dicPanelBack";
    // A label's empty lines widen its touch area; three lines are taller than
    // the bar, so the button takes touches over its place in the bar only.
    back->touchArea = engine::Bounds{-30, -height / 2, 30, height / 2};
    e.newImage(*group_, "DIC/images/blank_searchbar_1.png", 185, y, 240, 30 * a);

    field_->setFrame(178, y, 200, 28 * a);
    field_->setFontSize(16);
    field_->setHasBackground(false);
    field_->setTextColor(0, 0, 0);
    // The field outlives no panel: its events reach this one only while it is.
    std::weak_ptr<Panel> self = weak_from_this();
    // Editing searches at once with the event's text, Began is ignored, and any other phase gives
    // up the focus.
    field_->setListener([self](const engine::TextInputEvent& ev) {
        auto panel = self.lock();
        if (!panel || !panel->open()) return;
        if (ev.phase == engine::TextInputEvent::Phase::Editing) {
            panel->search(ev.text);
        } else if (ev.phase != engine::TextInputEvent::Phase::Began) {
            panel->hideKeyboard();
        }
    });

    clear_ = pictureButton(app_, *group_,
                           {.file = "DIC/images/delete.png",
                            .pressed = "DIC/images/delete1.png",
                            .x = 290,
                            .y = y,
                            .width = 18,
                            .height = 18 * a,
                            .onRelease =
                                [this] {
                                    field_->setText("");
                                    // Called directly, so the history comes back without relying
                                    // on the field to report the change.
                                    search("");
                                    field_->setFocus(true);
                                },
                            .name = "dicPanelClear"});
    clear_->alpha = 0;
}

// Removes the old list with its rows and returns the new one's content, empty. The reference
// belongs to the current list_, so it must not be kept past the next call.
engine::Group& Panel::freshList() {
    const LayoutState& l = app_.state.layout;
    if (list_) list_->removeSelf();
    list_ = engine::ScrollView::make(app_.engine, *group_,
                                     {.left = 0,
                                      .top = listTop_,
                                      .width = 320,
                                      .height = 480 - l.bottomHeight - listTop_,
                                      .hideBackground = true,
                                      .tapCancel = engine::TapCancel::AnyMove,
                                      .listener = [this](const engine::ScrollEvent& ev) {
                                          if (ev.phase == engine::ScrollEvent::Phase::Moved)
                                              hideKeyboard();
                                      }});
    list_->name = "dicPanelList";
    return list_->content();
}

void Panel::search(const std::string& text) {
    // Stored before any row is built, since addResultRow reads its length.
    text_ = text;
    if (text.empty()) {
        clear_->alpha = 0;
        showHistory();
        return;
    }
    clear_->alpha = 1;
    hint_->isVisible = false;
    engine::Group& list = freshList();
    // Each book's word file is read when the search gets to it.
    const std::vector<Result> results = searchBooks(
        books_.size(), [this](size_t b) { return readWordFile(app_, books_[b]); }, text);
    for (size_t i = 0; i < results.size(); ++i) addResultRow(list, results[i], i);
}

void Panel::showHistory() {
    auto& e = app_.engine;
    const double a = app_.state.layout.a;
    hint_->isVisible = history_.empty();
    // Made even when there is no history, because this is what takes the old result rows away.
    engine::Group& list = freshList();
    if (history_.empty()) return;
    const double h = kHeaderHeight * a;
    e.newRect(list, 160, h / 2, 320, h)->fill = Color{1, 0.89, 0.74};
    auto label = e.newText(list, "搜尋紀錄", 12, h / 2, Font::systemBold(), 14);
    label->anchorX = 0;
    label->fill = Color{255 / 255.0, 150 / 255.0, 53 / 255.0};
    for (size_t i = 0; i < history_.size(); ++i) addHistoryRow(list, history_[i], i);
}

void Panel::addHistoryRow(engine::Group& list, const std::string& word, size_t index) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a, h = kHistoryHeight * a;
    // The rows start below the header: with a = 1, index 2 gives top = 30 + 44 x 2 = 118 and y =
    // 140.
    const double top = kHeaderHeight * a + h * index, y = top + h / 2;
    // The button is see-through until touched and lies under the row's texts. Its handler holds a
    // copy of the word, so it does not depend on history_ staying unchanged, and onEvent lets the
    // list take over a touch.
    auto row = engine::Button::make(
        e, list,
        {.x = 160,
         .y = y,
         .width = 320,
         .height = h,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(0, 0),
         .fillOver = Color::grey(0, 0.06),
         .onRelease = [this, word](const engine::TouchEvent&) { tapHistory(word); },
         .onEvent = engine::handOverTo(list_)});
    row->name = "dicPanelHistoryRow";
    auto text = e.newText(list, word, 15, y, Font::system(), 17);
    text->anchorX = 0;
    text->fill = kInk;
    // Centred half a unit above the row's end, so the line, 1 high, fills the row's last unit.
    e.newImage(list, "DIC/images/home_line_1.png", 160, top + h - 0.5, 320, 1);
}

void Panel::addResultRow(engine::Group& list, const Result& result, size_t index) {
    auto& e = app_.engine;
    const double a = app_.state.layout.a, h = kResultHeight * a;
    // Results have no header above them, so the first row starts at 0.
    const double top = h * index;
    const Book& book = books_[result.book];
    auto row = engine::Button::make(
        e, list,
        {.x = 160,
         .y = top + h / 2,
         .width = 320,
         .height = h,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color::grey(0, 0),
         .fillOver = Color::grey(0, 0.06),
         .onRelease = [this, result](const engine::TouchEvent&) { tapResult(result); },
         .onEvent = engine::handOverTo(list_)});
    row->name = "dicPanelResult";

    const RowTexts texts = rowTexts(result.entry, book, text_.size());
    // The word's line is placed once its height is known.
    std::vector<std::shared_ptr<engine::Text>> line;
    double x = 15, lineHeight = 0;
    // The two parts are laid end to end by their measured widths, so that they read as one word in
    // two colours. The taller of them sets lineHeight.
    for (auto [part, fill, name] : {std::tuple{&texts.typed, kRed, "dicPanelTyped"},
                                    std::tuple{&texts.rest, kInk, "dicPanelRest"}}) {
        auto t = e.newText(list, *part, x, 0, Font::system(), 18);
        t->anchorX = 0;
        t->fill = fill;
        t->name = name;
        x += t->width();
        lineHeight = std::max(lineHeight, t->height());
        line.push_back(t);
    }
    auto grey = e.newText(list, texts.grey, x + 6, 0, Font::system(), 13);
    grey->anchorX = 0;
    grey->fill = kGrey;
    grey->name = "dicPanelGrey";
    line.push_back(grey);
    // Books without a name get no label here. The label is anchored at its right end, so a longer
    // name grows to the left.
    if (!texts.bookName.empty()) {
        auto name = e.newText(list, texts.bookName, 310, 0, Font::system(), 10);
        name->anchorX = 1;
        name->fill = kGrey;
        name->name = "dicPanelBookName";
        line.push_back(name);
    }
    const RowLines places = rowLines(top, h, lineHeight, 0.22, 0.4, 0.6);
    for (const auto& t : line) t->y = places.lineY;
    auto translation =
        e.newText(list, result.entry.word_translation, 15, places.textTop, Font::system(), 14, 303);
    translation->anchorX = 0;
    translation->anchorY = 0;
    translation->fill = kInk;
    translation->name = "dicPanelTranslation";
    shrinkToHeight(*translation, places.textHeight, 10);
    e.newImage(list, "DIC/images/home_line_1.png", 160, top + h - 0.5, 320, 1);
}

void Panel::tapHistory(const std::string& word) {
    field_->setText(word);
    app_.platform.system->setBusyIndicator(true);
    // Run for the app: the indicator goes even when the panel has gone.
    std::weak_ptr<Panel> self = weak_from_this();
    // The callback captures the app itself, as app_ cannot be reached once the panel is gone.
    App& app = app_;
    app.engine.after(app.lifetime, kHistorySearchMs, [&app, self, word] {
        if (auto panel = self.lock(); panel && panel->open()) panel->search(word);
        app.platform.system->setBusyIndicator(false);
    });
}

void Panel::tapResult(const Result& result) {
    const Book& book = books_[result.book];
    const Entry& entry = result.entry;
    // A word of the bundled book only goes to wordsSound1: the panel stays open, and neither the
    // history nor PanelState changes.
    if (book.path == kBundledBook) {
        wordsSound1(app_, entry.vocabulary_name);
        return;
    }
    PanelState& state = app_.moduleState<PanelState>();
    state.book_path = book.path;
    // A unit or index text that holds no number becomes 0.
    state.selectUnitDic = entryNumber(entry.unit_number).value_or(0);
    state.selectWord = entryNumber(entry.unit_word_index).value_or(0);
    // Words enter the history here alone, when their card is opened; typing or tapping a history
    // row adds nothing.
    addToHistory(history_, entry.vocabulary_name, kMaxHistory);
    savePanelHistory(app_, history_);
    // The result carries just its own entry, so the book is read again for the full list, from
    // which the unit's entries are then picked.
    state.decodedWords = readWordFile(app_, book);
    state.wordsDic = unitEntries(state.decodedWords, state.selectUnitDic);
    hideKeyboard();
    // Read before the field is removed, as calls on it have no effect afterwards.
    state.textFieldText1 = field_->text();
    field_->remove();
    // The card opened from a search shows that word alone.
    app_.state.study.showWords = {cardRecord(entry)};
    app_.state.study.levelSelect2 = 1;
    app_.engine.scenes().gotoScene("words1");
}

// Does nothing the second time, or when the screen has already taken the group away.
void Panel::close() {
    if (!open()) return;
    // The field belongs to the host and not to the group, so removing the group would leave it on
    // the screen.
    field_->remove();
    group_->removeSelf();
    PanelState& state = app_.moduleState<PanelState>();
    // state.panel stays set, so the object outlives this call, which may come from its own back
    // button. It is released when addDic stores the next panel.
    if (state.panel.get() == this) state.dicGroup.reset();
}

std::shared_ptr<engine::Group> addDic(Screen& host, engine::Group& parent,
                                      const std::vector<Book>& books,
                                      const std::optional<std::string>& bookPath) {
    PanelState& state = host.app().moduleState<PanelState>();
    // Must come before the assignment below: replacing the pointer alone would destroy the old
    // panel while its group, with buttons that call into it, was still displayed.
    if (state.panel) state.panel->close();
    state.panel = std::make_shared<Panel>(host, parent, panelBooks(books, bookPath));
    state.panel->build();
    state.dicGroup = state.panel->group();
    return state.panel->group();
}

void checkNotebook(App& app, const std::string& folder, const std::string& word,
                   engine::DisplayObject& marker) {
    // Hidden first, so that each early return leaves it hidden.
    marker.alpha = 0;
    if (!isPlainFolder(folder)) {
        app.log("Skipped unsafe folder name: " + folder);
        return;
    }
    const std::string name = folder + "/notebook.json";
    if (!fileSystemTakes(app.documentsPath(name))) return;
    if (!readFile(app.documentsPath(name))) saveJsonMap(app, name, nlohmann::json::object());
    const nlohmann::json notebook = loadJsonMap(app, name);
    auto note = notebook.find(word);
    // A value that is not a string, such as null or a number, counts as no note; the type is
    // tested before get, which would throw on it.
    if (note != notebook.end() && note->is_string() && !note->get<std::string>().empty())
        marker.alpha = 1;
}

// The entry's speech_name and its unit fields are not carried over to the card.
WordPtr cardRecord(const Entry& entry) {
    auto record = std::make_shared<WordRecord>();
    record->A = entry.vocabulary_name;
    record->B = entry.phonetic;
    record->C = entry.word_translation;
    return record;
}

}  // namespace app::dic
