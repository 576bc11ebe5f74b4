#include "tour.h"

namespace tour {

namespace {

// Logs in with the test account and opens the first word of the first unit
// of the first shipped book, as a student would; its first example is long
// enough to run over three lines at any shape.
void openFirstCard(testing_support::Harness& h) {
    logIn(h);
    h.advance(400);
    h.tapText("國中基礎單字 第一冊");
    h.advance(400);
    h.tapText("第一課");
    h.advance(400);
    h.app->state.study.showWords.front()->s[0] =
        "Our school has a big library, and every student who walks past it after class "
        "stops to borrow a book or two before going home.";
    h.tapText("school");
    h.advance(400);
}

testing_support::HarnessOptions cardOptions(const Tour& tour) {
    auto options = withTestAccount(tour);
    options.documents["note.json"] = R"({"school": "ch 念 k，不念 tʃ。\n複數：schools"})";
    return options;
}

}  // namespace

void cardRoad(Tour& tour) {
    {
        testing_support::Harness h(cardOptions(tour));
        openFirstCard(h);
        h.drag({160, 420}, {160, 220});  // up to the note
        tour.shot(h, "words1-note");
        h.drag({160, 220}, {160, 420});

        if (h.tapNamed("memoryBtn")) {
            tour.shot(h, "words1-familiarity");
            h.tap(160, 450);  // the popup's cover closes it
        }
        h.tapText("備註");
        tour.shot(h, "words1-note-editor");
    }
    {
        auto options = cardOptions(tour);
        options.documents["page07_mode11"] = "0.905";  // dark mode
        testing_support::Harness h(options);
        openFirstCard(h);
        tour.shot(h, "words1-dark");
    }
}

}  // namespace tour
