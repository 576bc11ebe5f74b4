// The tools of the past-exam question screen: the translation of a
// vocabulary or dialogue question's sentence, the row of tools under the
// options ("翻 譯", "問題回報" and the bookmark heart), and the full-screen
// web page of a picture or of the hosted error-report form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/scrollView.h"
#include "exams/examQuestion.h"

namespace app::exams {

// The sentence "翻 譯" translates: the stem as the screen shows it with every
// "_" replaced by the right option's text (empty when "R" names none), every
// "*" removed and each pair of spaces made one, in one pass from the left.
std::string translationSentence(const Question& q);

// The translation page for that sentence, in the form that the record
// "language" asks for (1: Simplified Chinese, else Traditional), the
// sentence encoded as string.urlEncode does.
std::string translationAddress(const App& app, const Question& q);
// The translation page for any sentence, in the same form.
std::string translationAddress(const App& app, const std::string& sentence);

// The hosted error-report form (the setting "errorReportFormUrl") with the
// question id in its pre-fill query, encoded as a query value: ids of
// letters, digits and "_" read character for character.
std::string errorReportAddress(const App& app, const Question& q);

// The file address of a picture of the bundle, for a web view.
std::string pictureAddress(App& app, const std::string& bundlePath);

// The open picture viewer or error-report form (formGroup): a web view over
// the screen down to a full-width return bar "返 回" above the bottom inset,
// in a group on top of the screen's view. One at a time: opening one closes
// the one that is open.
class FormGroup {
public:
    // Makes a web view that the screen owns and removes when it is left.
    using WebViewMaker = std::function<engine::NativeWebView&()>;
    FormGroup(App& app, engine::Group& view, WebViewMaker makeWebView);

    void open(const std::string& url);
    // "返 回": the group and its web view go.
    void close();
    // The screen is being left and has removed its web views already: only
    // the group goes.
    void forget();
    bool isOpen() const { return !group_.expired(); }

private:
    App& app_;
    engine::Group& view_;
    WebViewMaker makeWebView_;
    std::weak_ptr<engine::Group> group_;
    engine::NativeWebView* webView_ = nullptr;  // owned by the screen
};

// The transparent touch area over a passage or question picture (pressed:
// black at alpha 0.2) that opens the picture in the viewer; a touch that
// moves goes to the scroll view.
void addPictureTouchArea(App& app, engine::ScrollView& scroller, engine::Group& content,
                         const engine::Bounds& box, const std::string& picture, FormGroup& form);

// The tools row centred on y: "翻 譯" in the middle when the section's name
// holds "詞彙" or "對話", "問題回報" right of it and the bookmark heart at the
// right end.
void addToolsRow(App& app, engine::ScrollView& scroller, engine::Group& content, double y,
                 const QuestionPtr& question, const std::string& section, FormGroup& form);

}  // namespace app::exams
