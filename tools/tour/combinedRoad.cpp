#include <nlohmann/json.hpp>

#include "study/combined/wordPool.h"
#include "tour.h"

namespace tour {

namespace {

const char* kList = "words - 複製 (2)";

// A small book of the tour's own: forty everyday words, a few with an
// extra note or a meaning with bold characters.
std::string tourBook() {
    const char* words[][3] = {
        {"apple", "ˋæpl", "(n.) 蘋果"},
        {"borrow", "ˋbɑro", "(v.) *借*入；借用"},
        {"candle", "ˋkændl", "(n.) 蠟燭"},
        {"dizzy", "ˋdɪzɪ", "(adj.) 頭暈的"},
        {"eager", "ˋigɚ", "(adj.) *渴望*的；熱切的"},
        {"fetch", "fɛtʃ", "(v.) 去拿來"},
        {"gentle", "ˋdʒɛntl", "(adj.) 溫和的"},
        {"harvest", "ˋhɑrvɪst", "(n.) 收穫"},
        {"island", "ˋaɪlənd", "(n.) 島嶼"},
        {"journey", "ˋdʒɝnɪ", "(n.) 旅程"},
        {"kettle", "ˋkɛtl", "(n.) 水壺"},
        {"ladder", "ˋlædɚ", "(n.) 梯子"},
        {"mirror", "ˋmɪrɚ", "(n.) 鏡子"},
        {"narrow", "ˋnæro", "(adj.) 狹窄的"},
        {"orbit", "ˋɔrbɪt", "(n.) 軌道"},
        {"puzzle", "ˋpʌzl", "(n.) 謎題；拼圖"},
        {"quiet", "ˋkwaɪət", "(adj.) 安靜的"},
        {"river", "ˋrɪvɚ", "(n.) 河流"},
        {"shadow", "ˋʃædo", "(n.) 影子"},
        {"ticket", "ˋtɪkɪt", "(n.) 票"},
        {"umbrella", "ʌmˋbrɛlə", "(n.) 雨傘"},
        {"valley", "ˋvælɪ", "(n.) 山谷"},
        {"whisper", "ˋhwɪspɚ", "(v.) 低語"},
        {"yawn", "jɔn", "(v.) 打呵欠"},
        {"zebra", "ˋzibrə", "(n.) 斑馬"},
        {"bridge", "brɪdʒ", "(n.) 橋"},
        {"cloud", "klaʊd", "(n.) 雲"},
        {"desert", "ˋdɛzɚt", "(n.) 沙漠"},
        {"engine", "ˋɛndʒən", "(n.) 引擎"},
        {"forest", "ˋfɔrɪst", "(n.) 森林"},
        {"garden", "ˋgɑrdn", "(n.) 花園"},
        {"honest", "ˋɑnɪst", "(adj.) 誠實的"},
        {"invite", "ɪnˋvaɪt", "(v.) 邀請"},
        {"jacket", "ˋdʒækɪt", "(n.) 夾克"},
        {"kitchen", "ˋkɪtʃɪn", "(n.) 廚房"},
        {"lemon", "ˋlɛmən", "(n.) 檸檬"},
        {"museum", "mjuˋzɪəm", "(n.) 博物館"},
        {"needle", "ˋnidl", "(n.) 針"},
        {"ocean", "ˋoʃən", "(n.) 海洋"},
        {"pillow", "ˋpɪlo", "(n.) 枕頭"},
    };
    nlohmann::json book = nlohmann::json::array();
    int no = 0;
    for (const auto& w : words) {
        ++no;
        nlohmann::json r = {
            {"Unit", (no - 1) / 20 + 1}, {"No", no}, {"A", w[0]}, {"B", w[1]}, {"C", w[2]}};
        if (no == 2) r["M"] = "borrow from 向某人借；lend to 借給某人";
        if (no == 6) r["M"] = "go and fetch 去把東西拿回來";
        book.push_back(r);
    }
    return book.dump();
}

testing_support::HarnessOptions withBook(const Tour& tour) {
    auto options = tour.options;
    options.documents["data/導覽單字.json"] = tourBook();
    options.documents["saveWords1.json"] = "[4, 2, 7]";
    options.documents["memory1.json"] = R"({"1": 1, "3": 2, "5": 3, "8": 1})";
    options.documents["customWordsArray1.json"] = "[12, 3, 30, 8, 21]";
    options.documents["customUnit1_1"] = "1";
    options.documents["customUnit2_1"] = "2";
    return options;
}

void go(testing_support::Harness& h, const std::string& scene, const std::string& mode) {
    auto& s = h.app->state;
    s.shell.level0topic = {"導覽單字"};
    s.shell.levelSelect = 1;
    s.study.page05Mode = mode;
    s.study.select1 = 1;
    h.engine->scenes().removeScene(scene);
    h.engine->scenes().gotoScene(scene);
    h.advance(50);
}

// The middle of row `index` of the list, where a finger taps it.
engine::Point row(const testing_support::Harness& h, int index) {
    const auto& l = h.app->state.layout;
    const double height = 66 * l.a * l.ipadScale;
    return {120, l.topBgY0 + l.topBgY + height * (index + 0.5)};
}

void lightAndDark(Tour& tour, bool dark) {
    auto options = withBook(tour);
    if (dark) options.documents["page07_mode11"] = "0.92";
    const std::string suffix = dark ? "-dark" : "";
    testing_support::Harness h(options);
    go(h, kList, "normal");
    tour.shot(h, "combined" + suffix);
    h.tap(row(h, 1).x, row(h, 1).y);
    h.tap(row(h, 3).x, row(h, 3).y);
    tour.shot(h, "combined-flipped" + suffix);
    if (dark) return;

    // Half-way through a flip: the front face squashed, the back not yet up.
    h.touch(engine::TouchEvent::Phase::Began, row(h, 0).x, row(h, 0).y);
    h.touch(engine::TouchEvent::Phase::Ended, row(h, 0).x, row(h, 0).y);
    h.advance(100);
    tour.shot(h, "combined-flip-halfway", false);

    h.tapNamed("displayModeButton");
    tour.shot(h, "combined-mode2");
    h.tapNamed("displayModeButton");
    tour.shot(h, "combined-mode3");
    h.tapNamed("displayModeButton");
    h.tap(row(h, 1).x, row(h, 1).y);
    h.advance(400);
    h.tapNamed("noteArrow");
    tour.shot(h, "combined-note");
    h.tap(160, 460);

    h.tapNamed("playButton");
    h.advance(3000);
    tour.shot(h, "combined-autoplay");
    h.tapNamed("playButton");

    go(h, kList, "save");
    tour.shot(h, "combined-bookmarks");
    go(h, kList, "custom");
    tour.shot(h, "combined-custom");
    h.writeDocument("customWordsArray1.json", "[]");
    go(h, kList, "custom");
    tour.shot(h, "combined-custom-empty");

    go(h, kList, "normal");
    h.tapNamed("settingsButton");
    tour.shot(h, "page07");
    h.drag({60, 400}, {60, 60});
    tour.shot(h, "page07-scrolled");
    h.tapNamed("confirmButton");

    go(h, kList, "custom");
    h.tapNamed("customButton");
    tour.shot(h, "custom");
    h.tapNamed("lastUnit");
    tour.shot(h, "custom-wheel");
    h.tap(160, 100);

    // Review: the words a quiz run missed, handed back by the results.
    const app::WordList& pool = app::bookWords(*h.app, 1);
    h.app->state.study.showWords = {pool.at(4), pool.at(1), pool.at(9)};
    h.app->state.study.reviewMode = true;
    go(h, kList, "normal");
    tour.shot(h, "combined-review");
}

}  // namespace

// The combined word list of a book, which no screen of the app goes to:
// its rows light and dark, a flip half-way, its display modes, a word's
// note, the autoplay, its list modes and review, the settings page and the
// range picker with its wheel; then its variants and the custom list stub.
void combinedRoad(Tour& tour) {
    lightAndDark(tour, false);
    lightAndDark(tour, true);

    testing_support::Harness h(withBook(tour));
    go(h, "words - 複製", "save");
    tour.shot(h, "wordsCopy-bookmarks");
    h.writeDocument("saveWords1.json", "[]");
    go(h, "words - 還沒加朗讀次數前", "save");
    tour.shot(h, "wordsBeforeReadCount-empty");
    h.writeDocument("customWordsArray1.json", "[]");
    go(h, "words - 還沒加朗讀次數前", "custom");
    tour.shot(h, "wordsBeforeReadCount-custom-empty");
    go(h, "customList", "normal");
    tour.shot(h, "customList");

    // The variant word list, on the book's first unit, and the two further
    // word cards on its third word.
    auto& s = h.app->state;
    h.engine->scenes().gotoScene("level");
    s.study.levelSelect1 = 1;
    h.engine->scenes().gotoScene("words - 複製 (3)");
    tour.shot(h, "wordsCopy3");
    s.study.levelSelect2 = 3;
    h.engine->scenes().gotoScene("words1 - 複製 (2)");
    tour.shot(h, "words1Copy2");
    h.engine->scenes().removeScene("words - 複製 (3)");
    h.engine->scenes().gotoScene("words - 複製 (3)");
    h.engine->scenes().gotoScene("words1 - 複製");
    tour.shot(h, "words1Copy");
}

}  // namespace tour
