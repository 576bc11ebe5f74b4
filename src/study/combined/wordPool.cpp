/*
 * Turns a book's position into its title and looks that title up in the shared pool, with one
 * static empty list for failures.
 */
#include "study/combined/wordPool.h"

#include "core/wordPool.h"

namespace app {

const WordList& bookWords(App& app, int book) {
    static const WordList none;
    const auto& titles = app.state.shell.level0topic;
    if (book < 1 || static_cast<size_t>(book) > titles.size()) return none;
    const auto& books =
        app.moduleState<WordPool>().books(app, {titles[static_cast<size_t>(book) - 1]});
    return books.empty() ? none : books.front().words;
}

}  // namespace app
