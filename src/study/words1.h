// The word card "單字解釋": record `levelSelect2` of `showWords` in full (the
// word, its phonetics and meaning, up to six examples with translations and
// speakers, its part of speech and the student's note), with its markers.
// A quick sideways swipe turns to the previous or the next word in place.
#pragma once

#include <memory>
#include <optional>

#include "core/app.h"
#include "core/wordRecord.h"
#include "engine/engine.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"
#include "study/cardParts.h"

namespace app {

class Words1 : public Screen {
public:
    explicit Words1(App& app);

private:
    // One built card: its group, where the touch that may turn it began,
    // and its page-turn lock.
    struct Card {
        engine::GroupPtr group;
        PageSwipe swipe;
        bool locked = false;
    };

    void build() override { buildCard(); }
    void buildCard();
    void addHeader(engine::Group& g, const WordRecord* word);
    void addContent(engine::Group& g, const WordRecord& word);
    double addExamples(engine::ScrollView& view, const WordRecord& word, double cursor);
    double addPartOfSpeech(engine::Group& content, const WordRecord& word, double cursor);
    double addNote(engine::Group& content, const WordRecord& word, double cursor);

    void touchBegan(const std::weak_ptr<Card>& card, double x, double y);
    void touchMoved(const std::weak_ptr<Card>& card, double x, double y);
    void turn(const std::shared_ptr<Card>& card, int step);

    std::shared_ptr<Card> card_;
};

}  // namespace app
