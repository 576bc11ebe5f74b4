#include "screens.h"

#include "essays/articles.h"
#include "essays/articles1.h"
#include "exams/pastExam.h"
#include "exams/pastExam0.h"
#include "exams/pastExamGameover.h"
#include "exams/pastExamPage1.h"
#include "exams/pastExamPage2.h"
#include "exams/pastExamQuiz.h"
#include "exams/pastExamStatistics.h"
#include "lookup/customWords.h"
#include "lookup/customWordsEdit.h"
#include "lookup/dic.h"
#include "lookup/dicOnline.h"
#include "lookup/more.h"
#include "lookup/motto.h"
#include "lookup/motto1.h"
#include "lookup/selectDic.h"
#include "quiz/gameover.h"
#include "quiz/gameover11.h"
#include "quiz/gameplay.h"
#include "quiz/gameplay1.h"
#include "quiz/gameplay1000.h"
#include "quiz/gameplayMemory.h"
#include "quiz/quiz0.h"
#include "shell/forms.h"
#include "shell/level0.h"
#include "shell/loginPage.h"
#include "shell/setting.h"
#include "study/combined/custom.h"
#include "study/combined/customList.h"
#include "study/combined/page07.h"
#include "study/combined/wordsBeforeReadCount.h"
#include "study/combined/wordsCopy.h"
#include "study/combined/wordsCopy2.h"
#include "study/level.h"
#include "study/words.h"
#include "study/words1.h"
#include "study/words1Copy.h"
#include "study/words1Copy2.h"
#include "study/wordsCopy3.h"

namespace app {

namespace {

template <typename ScreenClass>
std::unique_ptr<engine::Scene> make(App& app) {
    return std::make_unique<ScreenClass>(app);
}

// Every screen of the app, one line each: its scene name and its class.
struct Entry {
    const char* name;
    std::unique_ptr<engine::Scene> (*make)(App&);
};
const Entry kScreens[] = {
    {"loginPage", make<LoginPage>},            // login with the school account
    {"level0", make<Level0>},                  // home: the class's word books, side menu
    {"forms", make<Forms>},                    // the feedback form
    {"setting", make<Setting>},                // theme colour, dark mode, dictionary pages' Chinese
    {"level", make<Level>},                    // a book's units
    {"words", make<Words>},                    // a unit's word list, or the mistakes of a quiz
    {"words1", make<Words1>},                  // the word card
    {"dic", make<Dic>},                        // word lookup over the class's books
    {"articles", make<Articles>},              // the model essays of an exam, year by year
    {"articles1", make<Articles1>},            // one year's model essays, one at a time
    {"quiz0", make<Quiz0>},                    // the quiz menu: filters, count, mode
    {"gameplay", make<Gameplay>},              // four choices, either direction
    {"gameplay1", make<Gameplay1>},            // spelling, with the missing-letter count
    {"gameplay1000", make<Gameplay1000>},      // spelling, with the letter hint and its bulb
    {"gameplayMemory", make<GameplayMemory>},  // rating each word's familiarity
    {"gameover", make<Gameover>},              // a run's results with the accuracy ring
    {"gameover11", make<Gameover11>},          // results that count missed words per book
    {"more", make<More>},                    // the toolbar's menu: question banks, lookup, settings
    {"pastExamPage1", make<PastExamPage1>},  // past exams: kind and section
    {"pastExamPage2", make<PastExamPage2>},  // a section's papers, starting a run
    {"pastExamStatistics", make<PastExamStatistics>},     // the attempts at a section
    {"pastExamQuiz", make<exams::PastExamQuiz>},          // a past-exam run's questions
    {"pastExamGameover", make<exams::PastExamGameover>},  // its results and their record
    {"pastExam0", make<exams::PastExam0>},  // the old question bank's year sets of one bank
    {"pastExam", make<exams::PastExam>},    // an old-bank run, ending on gameover
    // The combined word list of a book's 35-word units, bookmarks and custom
    // unit, and its two variants. No screen of the app goes to them.
    {"words - 複製 (2)", make<WordsCopy2>},
    {"words - 複製", make<WordsCopy>},
    {"words - 還沒加朗讀次數前", make<WordsBeforeReadCount>},
    {"page07", make<Page07>},          // the combined list's study settings
    {"custom", make<Custom>},          // the range picker of its custom unit
    {"customList", make<CustomList>},  // the frame of a custom word list
    // Variants of the word list and the word card that no screen goes to.
    {"words - 複製 (3)", make<WordsCopy3>},
    {"words1 - 複製 (2)", make<Words1Copy2>},
    {"words1 - 複製", make<Words1Copy>},
    {"dicOnline", make<DicOnline>},      // headwords as they are typed, looked up online
    {"selectDic", make<SelectDic>},      // the online dictionary of every look-up, auto-fill
    {"customWords", make<CustomWords>},  // the student's own words
    {"customWordsEdit", make<CustomWordsEdit>},  // an own word's phonetics and note
    {"motto", make<Motto>},    // a quote at a time: its words, translation, heart, speech
    {"motto1", make<Motto1>},  // the favourite quotes
};

}  // namespace

void registerScreens(App& app) {
    auto& scenes = app.engine.scenes();
    for (const Entry& screen : kScreens)
        scenes.add(screen.name, [&app, make = screen.make] { return make(app); });
}

}  // namespace app
