/*
 * Brings the shipped files from the bundle into the documents directory, one copyFile call per
 * accepted catalogue entry, and notes their versions in the app's records. Files already stored
 * stay as they are, so a repeated run adds just what is missing. The catalogue itself is copied
 * after the files it lists.
 */
#include "lib/contentCopy.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/catalogue.h"
#include "core/files.h"

namespace app {

namespace fs = std::filesystem;

static std::string basePath(App& app, Base base) {
    return base == Base::Bundle ? app.platform.system->bundleDir() : app.records.dir();
}

CopyResult copyFile(App& app, const std::string& src, Base srcBase, const std::string& dst,
                    Base dstBase, bool overwrite) {
    std::string from = basePath(app, srcBase) + "/" + src;
    std::string to = basePath(app, dstBase) + "/" + dst;
    // Opened first to tell a source that is not there from one whose reading fails, which is
    // logged and gives Failed.
    std::ifstream in(from, std::ios::binary);
    if (!in) return CopyResult::SourceMissing;
    if (!overwrite && std::ifstream(to, std::ios::binary)) return CopyResult::Exists;
    auto content = readFile(from);
    if (!content) {
        app.log("Read error!");
        return CopyResult::Failed;
    }
    // The destination is written through a temporary beside it: one that
    // cannot be made, or renamed over the destination, is the destination
    // that cannot be opened.
    WriteFailure failure;
    if (!writeFileAtomically(to, *content, Durability::Sync, &failure)) {
        app.log(failure.step == WriteFailure::Step::Write
                    ? std::string("Write error!")
                    : "File error: " + std::string(std::strerror(failure.error)));
        return CopyResult::Failed;
    }
    return CopyResult::Copied;
}

void copyShippedContent(App& app) {
    auto catalogue = readCatalogue(app.platform.system->bundleDir() + "/data/version.json");
    // An unreadable catalogue counts as an empty list.
    for (const CatalogueEntry& entry : catalogue.value_or(std::vector<CatalogueEntry>{})) {
        if (!acceptFileName(app, entry)) continue;
        const std::string& file = entry.file;
        copyFile(app, "data/" + file, Base::Bundle, "data/" + file, Base::Documents, false);
        std::string key = versionRecordKey(file);
        // A version is recorded only for a file that is really stored.
        std::error_code ec;
        // The file's presence decides, not copyFile's result, so Exists qualifies too. A record
        // reading "0" counts as none; a version saved by a download is kept.
        if (entry.version && fs::exists(app.documentsPath("data/" + file), ec) &&
            app.loadRecord(key) == "0")
            app.saveRecord(key, *entry.version);
    }
    copyFile(app, "data/version.json", Base::Bundle, "data/version.json", Base::Documents, false);
}

}  // namespace app
