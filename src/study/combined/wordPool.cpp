// Until the shared pool is filled for the whole class, the open book's
// entry is made here from its file, and kept while the file is unchanged.
#include "study/combined/wordPool.h"

#include <filesystem>

#include "core/wordBook.h"

namespace app {

namespace {

struct Pool {
    std::string title;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    WordList words;
};

}  // namespace

const WordList& bookWords(App& app, int book) {
    static const WordList none;
    const auto& titles = app.state.shell.level0topic;
    if (book < 1 || static_cast<size_t>(book) > titles.size()) return none;
    const std::string& title = titles[static_cast<size_t>(book) - 1];

    std::error_code ec;
    const auto path = std::filesystem::path(app.documentsPath("data/" + title + ".json"));
    const auto written = std::filesystem::last_write_time(path, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
    Pool& pool = app.moduleState<Pool>();
    if (!ec && pool.title == title && pool.written == written && pool.size == size)
        return pool.words;

    pool = {title, written, size, {}};
    BookUnits units = openWordBook(app, title);
    for (size_t u = 0; u < units.size(); ++u)
        for (const WordPtr& w : units.unit(u)) pool.words.push_back(w);
    for (size_t i = 0; i < pool.words.size(); ++i) pool.words[i]->Num = static_cast<int>(i) + 1;
    if (ec) pool.title.clear();  // no file to keep the words by
    return pool.words;
}

}  // namespace app
