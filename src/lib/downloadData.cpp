#include "lib/downloadData.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "core/catalogue.h"
#include "core/files.h"
#include "core/strings.h"
#include "core/wordBook.h"
#include "lib/contentCopy.h"

namespace app {

using json = nlohmann::json;

void createFolder(App& app, const std::string& name) {
    // The error_code overload keeps a failure from throwing; a folder that exists already is no
    // failure.
    std::error_code ec;
    std::filesystem::create_directories(app.documentsPath(name), ec);
}

std::string contentFileUrl(const std::string& base, const std::string& fileName) {
    // The split is at the first full stop, not at the extension: "unit 1.v2.json" gives "unit 1"
    // and ".v2.json". Without a stop the whole name is the stem, and the test for npos keeps the
    // second substr from throwing.
    size_t dot = fileName.find('.');
    std::string stem = fileName.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : fileName.substr(dot);
    return base + string::urlEncode(stem) + string::encodeOnlyForPath(rest);
}

static bool success(const engine::HttpResponse& r) {
    return !r.isError && r.status >= 200 && r.status <= 299;
}

// Why a downloaded body may not replace the stored file, or nothing when it
// may. A word book must be one as the decoder the unit list opens it with
// reads it (an error object is JSON, but no book), and hold a word: an
// answer such as "[]" would leave the book with no units until the server's
// version rises again. Another JSON file must decode.
static const char* refusal(const std::string& file, const std::string& body) {
    if (isBookFile(file)) {
        switch (judgeBook(body)) {
            case BookText::NoBook:
                return "no word book";
            case BookText::NoWords:
                return "a book without words";
            case BookText::Words:
                return nullptr;
        }
    }
    if (file.ends_with(".json") && json::parse(body, nullptr, false).is_discarded())
        return "no JSON";
    return nullptr;
}

static void fetch(App& app, const std::string& url, const std::string& folder,
                  const std::string& file, double version) {
    engine::HttpRequest r = app.httpRequest(url);
    app.platform.http->request(
        r, engine::guarded(
               app.lifetime, [&app, folder, file, version](const engine::HttpResponse& res) {
                   if (res.isError) {
                       app.log("Network error - download failed: " + res.errorText);
                       return;
                   }
                   if (!success(res)) return;
                   if (const char* why = refusal(file, res.body)) {
                       app.log("Download refused (" + std::string(why) + "): " + file);
                       return;
                   }
                   if (!writeFileAtomically(app.documentsPath(folder + "/" + file), res.body)) {
                       app.log("File error: " + file);
                       return;
                   }
                   app.saveRecord(versionRecordKey(file), version);
                   app.log("downloaded " + contentName(file));
               }));
}

void checkVersionAndDownloadData(App& app, const std::string& base, const std::string& folder,
                                 const std::string& catalogueName, SyncVariant variant) {
    std::string root = variant == SyncVariant::InFolder ? base + folder + "/" : base;
    engine::HttpRequest r = app.httpRequest(root + catalogueName);
    app.log("Progress Phase: began");
    app.platform.http->request(
        r, engine::guarded(app.lifetime, [&app, root, folder, catalogueName,
                                          variant](const engine::HttpResponse& res) {
            if (res.isError) {
                app.log("Network error - download failed: " + res.errorText);
                return;
            }
            auto catalogue = success(res) ? parseCatalogue(res.body) : std::nullopt;
            if (!catalogue) {
                app.log("json not exist!");
                return;
            }
            app.log("json successfully decoded!");
            if (!writeFileAtomically(app.documentsPath(folder + "/" + catalogueName), res.body)) {
                app.log("File error: " + catalogueName);
                return;
            }
            // One fetch per name, and the catalogue has had its own: an
            // entry naming it would fetch it again and record a version
            // for it as if it were a book.
            std::set<std::string> fetched{catalogueName};
            for (const CatalogueEntry& entry : *catalogue) {
                if (!entry.version || !acceptFileName(app, entry)) continue;
                const std::string& file = entry.file;
                double v = *entry.version;
                double recorded = app.records.number(versionRecordKey(file)).value_or(0);
                double target;
                if (v > 1 && recorded < v) {
                    target = v;
                } else if (recorded == 0 && variant == SyncVariant::Standard) {
                    target = 1;
                } else {
                    continue;
                }
                if (!fetched.insert(file).second) continue;
                if (variant == SyncVariant::InFolder) {
                    app.log("downloadPath");
                    app.log(folder + "/" + file);
                }
                app.log("download" + file);
                fetch(app, contentFileUrl(root, file), folder, file, target);
            }
        }));
}

}  // namespace app
