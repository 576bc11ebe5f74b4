// The two further word cards, built from the same hand-over as the word
// card (`showWords` at `levelSelect2`): plainer sizes, the first three
// examples only, the note editor that leaves the keyboard as it is and,
// once a note is confirmed, the word card itself. They differ from each
// other in the points of CardLook.
#pragma once

#include <memory>

#include "core/wordRecord.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"
#include "study/cardParts.h"

namespace app {

struct CardLook {
    double bandHeight = 80;
    // A quick sideways swipe turns the page.
    bool paging = true;
    // The header magnifier shows its pressed picture normally, and the
    // normal one while pressed.
    bool swappedMagnifier = false;
    double meaningTop = 28;
    // The "例句" tag, only over an example 1 that is shown.
    bool exampleTag = true;
    double sentenceWidth = 295;
    double translationWrap = 285;
    double belowTranslation = 0;  // times the aspect factor
    // Each example gets a magnifier for the whole sentence above its
    // speaker; without, a speaker on its translation's line.
    bool exampleMagnifier = false;
    // The tag "詞性" with a fixed text under it.
    bool partOfSpeechTag = true;
    // A framed "備註" button and the note in a fixed grey; without, the
    // word card's tag, icon and note.
    bool framedNote = false;
};

class CardVariant : public Screen {
public:
    CardVariant(App& app, CardLook look);

private:
    void build() override;
    void buildPage();
    void addHeader(engine::Group& g, const WordRecord& word);
    void addContent(engine::Group& g, const WordRecord& word);
    double addExamples(engine::ScrollView& view, const WordRecord& word, double cursor);
    double addNote(engine::Group& content, const WordRecord& word, double cursor);
    void turn(int step);

    CardLook look_;
    engine::GroupPtr page_;
    std::shared_ptr<PageSwipe> swipe_;
    bool locked_ = false;
};

}  // namespace app
