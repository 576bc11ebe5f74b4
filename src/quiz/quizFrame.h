// What the three quiz screens draw alike: the run's start, the title bar with
// the back arrow and the question counter, the word markers, the question
// box and the end button with its confirmation.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/app.h"
#include "core/fileStamp.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace app::quiz {

// Starts a run on showWords: only the records that can be asked, shuffled
// in place from the app's random source; wordsCount is their number and the
// answers of the last run are dropped (wrongWordsArray empty, not absent).
void startRun(App& app);

class QuizFrame {
public:
    // Draws into the view of `screen`, which exists from its build on.
    QuizFrame(App& app, const engine::Scene& screen, bool familiarityRun);

    // The theme-coloured bar with no title, the back arrow to the quiz menu
    // (a 350 ms fade) and the counter at its centre.
    void addTitleBar();
    void setCounter(int number);

    // The markers of the asked word "A", each made afresh after the one
    // before it is removed. `familiarityHandle` holds the familiarity
    // button (the four-choice quiz keeps its own, the spelling quiz the
    // shared one); the heart is always the shared one.
    void addMarkers(const std::string& word, std::weak_ptr<engine::Group>& familiarityHandle);

    // The rounded box under the title bar, in the theme tint at 0.2 with a
    // grey outline, `top` to `top + height`.
    std::shared_ptr<engine::RoundedRect> addQuestionBox(double top, double height);

    // The end button: asks "是否要結束測驗?" in this view, "YES" shows the
    // results.
    std::shared_ptr<engine::Button> addEndButton(const std::string& label, double x, double y,
                                                 double width);

    // Grey text that reads on the background.
    engine::Color ink(double offset = 0.05) const;

private:
    // A word map as last read, with the stamp of the file it was read from:
    // read again only when the file changed (a marker saves a new file).
    struct KeptMap {
        std::optional<FileStamp> stamp;
        std::shared_ptr<const nlohmann::json> map;
    };
    std::shared_ptr<const nlohmann::json> current(KeptMap& kept, const char* file);

    App& app_;
    engine::Group& view() const { return screen_.view(); }
    const engine::Scene& screen_;
    bool familiarityRun_;
    std::shared_ptr<engine::Text> counter_;
    KeptMap familiarity_, bookmarks_;
};

// The height `text` takes in `font` at `size`, wrapped at `width` (0: one
// line per line break), measured before it is drawn.
double textHeight(App& app, const std::string& text, const engine::Font& font, double size,
                  double width = 0);
// The height of two lines of an option's text at `size`, `width` wide.
double twoLineHeight(App& app, double size, double width);

// An option's text, left-aligned in its own group so that it can be cut:
// centred on `centreY` while it takes two lines or less (and fits
// `maxHeight`), else its first two lines only.
class OptionText {
public:
    OptionText(engine::Engine& engine, engine::Group& parent, double left, double centreY,
               double width, double maxHeight, double size);
    void setText(const std::string& text);
    const std::shared_ptr<engine::Text>& text() const { return text_; }

private:
    engine::GroupPtr group_;
    std::shared_ptr<engine::Text> text_;
    double left_, centreY_, width_, limit_;
};

// The speaker and magnifier buttons of the quiz screens, `size` across.
std::shared_ptr<engine::Button> speakerButton(App& app, engine::Group& group, double x, double y,
                                              double size, std::function<void()> onRelease,
                                              std::string name);
std::shared_ptr<engine::Button> magnifierButton(App& app, engine::Group& group, double x, double y,
                                                double size, std::function<void()> onRelease);

}  // namespace app::quiz
