// The screen tour's road: each part of the app adds a stretch that drives the
// harness to its screens and takes a picture of each state.
#pragma once

#include <filesystem>
#include <string>

#include "support/harness.h"

namespace tour {

class Tour {
public:
    Tour(std::filesystem::path dir, testing_support::HarnessOptions options)
        : dir_(std::move(dir)), options(std::move(options)) {}
    // A tour that takes no pictures but runs the layout check at each
    // settled state and prints what it finds.
    static Tour checking(testing_support::HarnessOptions options);

    // Saves the current screen as DIR/<name>.png after fades have settled,
    // or as it is this moment without `settle` (a flip half-way).
    void shot(testing_support::Harness& h, const std::string& name, bool settle = true);
    bool failed() const { return failed_; }
    // The layout check's count: violations, and states checked and failing.
    int violations() const { return violations_; }
    int statesChecked() const { return checked_; }
    int statesFailing() const { return failing_; }

private:
    void check(testing_support::Harness& h, const std::string& name);

    std::filesystem::path dir_;
    bool checking_ = false;
    bool failed_ = false;
    int violations_ = 0, checked_ = 0, failing_ = 0;

public:
    testing_support::HarnessOptions options;
};

// The tour's options with the test account, whose class sees every
// shipped book, and the login with it from the login screen.
testing_support::HarnessOptions withTestAccount(const Tour& tour);
void logIn(testing_support::Harness& h);

void startupRoad(Tour& tour);
void loginRoad(Tour& tour);
void homeRoad(Tour& tour);
void studyRoad(Tour& tour);
void webRoad(Tour& tour);
void cardRoad(Tour& tour);
void settingRoad(Tour& tour);
void examChoiceRoad(Tour& tour);
void examQuizRoad(Tour& tour);
void combinedRoad(Tour& tour);
void lookupRoad(Tour& tour);
void quizRoad(Tour& tour);
void dictionaryRoad(Tour& tour);
void mottoRoad(Tour& tour);
void oldBankRoad(Tour& tour);

// The stretches of the road, in the order a student meets them; a new part of
// the app adds its file and one line here.
using Road = void (*)(Tour&);
inline constexpr Road kRoads[] = {
    startupRoad,     // start-up: the status strip, the quit prompt, a toast
    loginRoad,       // the login screen empty, filled, failed
    homeRoad,        // home screen, side menu, dark mode
    studyRoad,       // unit list, word list in its orders, familiarity popup, review
    webRoad,         // the web overlay and its chooser, the feedback form
    cardRoad,        // the word card: light, dark, note, familiarity, note editor
    settingRoad,     // menu 其它功能, settings and colour picker, toolbar, overlay forms
    oldBankRoad,     // the old question bank: year lists, a question, a wrong answer, results
    examChoiceRoad,  // past exams: kinds and sections, a section's papers, its attempts
    examQuizRoad,    // past-exam questions: passages, pictures, tools; the results
    combinedRoad,    // the combined word list, its pages and variants; the variant list and cards
    lookupRoad,      // word lookup with a query, its card; essay list, reader, prompt
    quizRoad,        // quiz menu, four choices both ways, spelling, familiarity, results
    dictionaryRoad,  // online dictionary, the dictionary panel, choice, own word list, editor
    mottoRoad,       // the quote screens: a quote, a favourite, the favourites list
};

}  // namespace tour
