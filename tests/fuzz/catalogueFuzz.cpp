// The book catalogue through every reader of it: the shipped-content copy
// (input part 1 is the bundle's catalogue), the sync (part 2 is the
// server's catalogue, part 3 the answer to every file it fetches) and the
// home screen's book list.
#include <set>

#include "core/catalogue.h"
#include "core/files.h"
#include "core/records.h"
#include "core/wordBook.h"
#include "fuzzSupport.h"

namespace {

const std::string kShippedBook = R"([{"Unit": 1, "No": 1, "A": "shipped", "C": "(n.) 內附"}])";

// The bundle ships a small book for every name its catalogue lists that a
// bundle can hold.
void shipBooks(fuzz::Sandbox& sandbox, const std::string& catalogue) {
    for (const app::CatalogueEntry& entry :
         app::parseCatalogue(catalogue).value_or(std::vector<app::CatalogueEntry>{}))
        if (app::isPlainFileName(entry.file) && entry.file != "version.json" &&
            entry.file.size() < 200)
            sandbox.writeBundle("data/" + entry.file, kShippedBook);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> part = fuzz::parts(data, size, 3);
    fuzz::Sandbox sandbox;
    sandbox.writeBundle("data/version.json", part[0]);
    shipBooks(sandbox, part[0]);
    fuzz::FuzzApp f(sandbox);
    const std::string base = fuzz::kServer + "/english/";
    f.http().answer = [&](const engine::HttpRequest& r) {
        return engine::HttpResponse{.status = 200,
                                    .body = r.url == base + "version.json" ? part[1] : part[2]};
    };
    f.bare.start();
    f.bare.advance(10);

    // Every content request is one path segment under the content base, and
    // no file is fetched twice.
    std::set<std::string> fetched;
    for (const engine::HttpRequest& r : f.http().requests) {
        fuzz::check(r.url.starts_with(base), "a request left the content server: " + r.url);
        std::string segment = r.url.substr(std::min(r.url.size(), base.size()));
        fuzz::check(segment.find_first_of("/?#") == std::string::npos,
                    "a file name is more than one path segment: " + r.url);
        fuzz::check(fetched.insert(segment).second, "a file was fetched twice: " + r.url);
    }

    // The home screen lists the books of the stored catalogue whose names
    // are plain file names, and nothing else.
    f.app().saveRecord("myClass", "test");
    f.bare.engine->scenes().gotoScene("level0");
    f.bare.advance(10);
    std::set<std::string> listable;
    for (const app::CatalogueEntry& entry :
         app::parseCatalogue(sandbox.document("data/version.json").value_or(""))
             .value_or(std::vector<app::CatalogueEntry>{}))
        if (app::isPlainFileName(entry.file)) listable.insert(app::bookTitle(entry.file));
    for (const std::string& title : f.app().state.shell.level0topic)
        fuzz::check(listable.count(title) == 1, "the home screen lists " + title);

    // What the sync stored as a book, the unit list opens.
    for (const std::string& file : sandbox.documentFiles())
        if (file.starts_with("data/") && file != "data/version.json" &&
            app::isBookFile(file.substr(5)))
            fuzz::check(app::isWordBook(sandbox.document(file).value_or("")),
                        "a stored book is no book: " + file);
    fuzz::checkVersionsOnlyForStoredFiles(sandbox);
    for (const std::string& file : sandbox.documentFiles())
        fuzz::check(!app::isSaveTemporary(std::filesystem::path(file).filename().string()),
                    "a temporary was left: " + file);
    sandbox.checkNothingWrittenOutsideDocuments();
    return 0;
}
