#include "screens.h"

#include "exams/pastExamPage1.h"
#include "exams/pastExamPage2.h"
#include "exams/pastExamStatistics.h"
#include "lookup/customWords.h"
#include "lookup/customWordsEdit.h"
#include "lookup/dicOnline.h"
#include "lookup/more.h"
#include "lookup/selectDic.h"
#include "shell/forms.h"
#include "shell/level0.h"
#include "shell/loginPage.h"
#include "shell/setting.h"
#include "study/level.h"
#include "study/words.h"
#include "study/words1.h"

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
    {"loginPage", make<LoginPage>},          // login with the school account
    {"level0", make<Level0>},                // home: the class's word books, side menu
    {"forms", make<Forms>},                  // the feedback form
    {"setting", make<Setting>},              // theme colour, dark mode, dictionary pages' Chinese
    {"level", make<Level>},                  // a book's units
    {"words", make<Words>},                  // a unit's word list, or the mistakes of a quiz
    {"words1", make<Words1>},                // the word card
    {"more", make<More>},                    // the toolbar's menu: question banks, lookup, settings
    {"pastExamPage1", make<PastExamPage1>},  // past exams: kind and section
    {"pastExamPage2", make<PastExamPage2>},  // a section's papers, starting a run
    {"pastExamStatistics", make<PastExamStatistics>},  // the attempts at a section
    {"dicOnline", make<DicOnline>},      // headwords as they are typed, looked up online
    {"selectDic", make<SelectDic>},      // the online dictionary of every look-up, auto-fill
    {"customWords", make<CustomWords>},  // the student's own words
    {"customWordsEdit", make<CustomWordsEdit>},  // an own word's phonetics and note
};

}  // namespace

void registerScreens(App& app) {
    auto& scenes = app.engine.scenes();
    for (const Entry& screen : kScreens)
        scenes.add(screen.name, [&app, make = screen.make] { return make(app); });
}

}  // namespace app
