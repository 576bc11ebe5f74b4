/*
 * Turns a question into text and web addresses, and wires those to the widgets of the question
 * screen. The address functions build on each other: the translated sentence comes from the stem
 * and the right option, and the page address from that sentence. The buttons compute their address
 * when released and hand it to libWebView or to the screen's FormGroup. FormGroup keeps one web
 * view and one group and replaces both on each opening. The callbacks hold the app and the form by
 * reference, so both must outlive the buttons.
 */
#include "exams/questionTools.h"

#include <algorithm>

#include "core/strings.h"
#include "engine/widgets/button.h"
#include "lib/btn.h"
#include "lib/libWebView.h"
#include "lib/savePastExamNew.h"
#include "lib/scrollHandOff.h"

namespace app::exams {

using engine::Color;

namespace {

// The chooser's last dictionary is the translation page, in the two forms
// "/?hl=zh-CN#en/zh-CN/" and "/?hl=zh-TW#en/zh-TW/".
constexpr int kTranslationPage = libWebView::kDictionaryCount;

// The search resumes behind the inserted text, so a replacement is not searched again: with two
// spaces made one, "a   b" (three spaces) becomes "a  b" (two), not "a b". `from` must not be
// empty, as an empty pattern matches at every position.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string rightOptionText(const Question& q) {
    const FieldValue& answer = q.field('R');
    const std::string* letter = std::get_if<std::string>(&answer);
    // A field of another type, or text that is not exactly one character, names no option.
    if (!letter || letter->size() != 1) return "";
    const size_t index = kLetters.find((*letter)[0]);
    // This test also catches a letter that kLetters lacks: find then gives npos, the largest
    // size_t.
    return index < kMaxOptions ? fieldText(q.letters[index]) : "";
}

// A text button of the tools row: grey label on a clear face that shows the
// theme colour while pressed, the whole button half transparent.
void toolButton(App& app, engine::ScrollView& scroller, engine::Group& content,
                const std::string& label, double x, double y, std::function<void()> act,
                const std::string& name) {
    auto button = engine::Button::make(
        app.engine, content,
        {.x = x,
         .y = y,
         .width = 60,
         .height = 30,
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color{1, 1, 1, 0},
         .fillOver = app.state.theme.color(0.3),
         .label = label,
         .font = engine::Font::system(),
         .fontSize = 13,
         .labelDefault = Color::grey(0.5),
         .labelOver = Color::grey(0.5),
         .onRelease = [act = std::move(act)](const engine::TouchEvent&) { act(); },
         .onEvent = handDragsTo(scroller)});
    button->alpha = 0.5;
    button->name = name;
}

}  // namespace

// The order matters. Blanks are filled first, so a "*" in the option text is removed as well;
// spaces come last, to close the gaps the earlier steps leave. With no right option, "He _ it."
// first becomes "He  it." and then "He it.".
std::string translationSentence(const Question& q) {
    std::string sentence = stemText(q);
    replaceAll(sentence, "_", rightOptionText(q));
    replaceAll(sentence, "*", "");
    replaceAll(sentence, "  ", " ");
    return sentence;
}

std::string translationAddress(const App& app, const Question& q) {
    return translationAddress(app, translationSentence(q));
}

std::string translationAddress(const App& app, const std::string& sentence) {
    // The index must be one for which dictionaryAddress returns a value, since the result is
    // dereferenced directly. The sentence goes last, behind the "#" part of the page's address.
    return *libWebView::dictionaryAddress(app, kTranslationPage) + string::urlEncode(sentence);
}

std::string errorReportAddress(const App& app, const Question& q) {
    return app.settings.text("errorReportFormUrl") +
           "?usp=pp_url&entry.2086884663=" + string::encodeQueryValue(q.id());
}

std::string pictureAddress(App& app, const std::string& bundlePath) {
    const std::string path = app.platform.system->bundleDir() + "/" + bundlePath;
    std::string address = "file://";
    size_t start = path.starts_with('/') ? 1 : 0;
    // The last segment sets start to size + 1, which ends the loop. A path ending in a slash gets
    // one more pass with an empty segment, which keeps that slash.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        address += "/" + string::encodePathSegment(path.substr(start, end - start));
        start = end + 1;
    }
    return address;
}

FormGroup::FormGroup(App& app, engine::Group& view, WebViewMaker makeWebView)
    : app_(app), view_(view), makeWebView_(std::move(makeWebView)) {}

void FormGroup::open(const std::string& url) {
    // The members can track only one web view and group, so the old pair must go before they are
    // overwritten.
    close();
    auto& e = app_.engine;
    const double barTop = returnBarTop(app_);
    auto group = e.newGroup(view_);
    group->name = "formGroup";
    // Held weakly, so that isOpen also turns false when the group goes together with the view.
    group_ = group;
    // Under the web view and the return bar, over the whole screen: what
    // they cover takes no touch, the bottom buttons included, however high
    // the bar comes out at this shape.
    auto cover = e.newRect(*group, 160, 240, 320, 480);
    cover->fill = Color::grey(app_.state.theme.mainBgColor);
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });

    webView_ = &makeWebView_();
    // The frame is given by its centre: with barTop 440, centre 220 and height 440 cover 0 to 440,
    // ending where the return bar starts.
    webView_->setFrame(160, barTop / 2, 320, barTop);
    webView_->load(url);
    // The bar's callback holds `this`, so the FormGroup must stay at its address while the bar
    // exists.
    returnBar(app_, *group, 1, [this] { close(); });
}

// Removes the web view while the pointer is still valid, then leaves the rest to forget. With
// nothing open, both steps do nothing.
void FormGroup::close() {
    if (webView_) webView_->remove();
    forget();
}

void FormGroup::forget() {
    // The pointer is dropped without being followed, because forget may run after the screen has
    // destroyed the web view.
    webView_ = nullptr;
    if (auto group = group_.lock()) group->removeSelf();
    group_.reset();
}

void addPictureTouchArea(App& app, engine::ScrollView& scroller, engine::Group& content,
                         const engine::Bounds& box, const std::string& picture, FormGroup& form) {
    // The button wants a centre and a size, the box has edges: xMin 20 and xMax 300 give x 160 and
    // width 280. The picture path is copied into the callback, so the caller's string may go.
    engine::Button::make(
        app.engine, content,
        {.x = (box.xMin + box.xMax) / 2,
         .y = (box.yMin + box.yMax) / 2,
         .width = box.width(),
         .height = box.height(),
         .shape = engine::ButtonOptions::Shape::Rect,
         .fillDefault = Color{0, 0, 0, 0},
         .fillOver = Color{0, 0, 0, 0.2},
         .onRelease = [&app, &form, picture](
                          const engine::TouchEvent&) { form.open(pictureAddress(app, picture)); },
         .onEvent = handDragsTo(scroller)})
        ->name = "pictureViewer";
}

void addToolsRow(App& app, engine::ScrollView& scroller, engine::Group& content, double y,
                 const QuestionPtr& question, const std::string& section, FormGroup& form) {
    // A match anywhere in the name is enough, so longer section names holding either word also get
    // the button.
    if (section.find("詞彙") != std::string::npos || section.find("對話") != std::string::npos) {
        toolButton(
            app, scroller, content, "翻 譯", 160, y,
            [&app, question] { libWebView::show(app, translationAddress(app, *question)); },
            "translate");
    }
    // The callback keeps its own QuestionPtr, so it does not depend on the caller's reference
    // after this function returns.
    toolButton(
        app, scroller, content, "問題回報", 230, y,
        [&app, &form, question] { form.open(errorReportAddress(app, *question)); }, "errorReport");
    savePastExamNew::addBtn(app, question->id(), content, 295, y, &scroller);
}

}  // namespace app::exams
