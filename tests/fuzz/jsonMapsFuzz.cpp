// The JSON map files (input parts 1 to 3: memory.json, saveWords.json,
// note.json) through their loader, their markers and a save, and the
// documents' settings.json (part 4) through the settings.
#include <nlohmann/json.hpp>

#include "core/jsonTable.h"
#include "core/jsonText.h"
#include "fuzzSupport.h"
#include "lib/memoryBtn.h"
#include "lib/saveBtn.h"

namespace {

using json = nlohmann::json;

const char* const kMaps[] = {"memory.json", "saveWords.json", "note.json"};

// A file that reads as a map stays as it is; any other is kept whole under
// a name of its own beside it.
void checkNothingLost(const fuzz::Sandbox& sandbox, const std::string& name,
                      const std::string& original) {
    json read = json::parse(original, nullptr, false);
    if (read.is_object() || (read.is_array() && read.empty())) {
        fuzz::check(sandbox.document(name) == original, "loading changed " + name);
        return;
    }
    bool kept = false;
    for (const std::string& file : sandbox.documentFiles())
        kept |= file.starts_with(name + ".bad") && sandbox.document(file) == original;
    fuzz::check(kept, "an unreadable " + name + " was not kept aside");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> part = fuzz::parts(data, size, 4);
    fuzz::Sandbox sandbox;
    for (size_t i = 0; i < 3; ++i) sandbox.writeDocument(kMaps[i], part[i]);
    sandbox.writeDocument("settings.json", part[3]);
    fuzz::FuzzApp f(sandbox);
    app::App& app = f.app();

    const int timeout = app.httpRequest(fuzz::kServer).timeoutMs;
    fuzz::check(timeout > 0, "a request without a time-out");

    for (size_t i = 0; i < 3; ++i) {
        const std::string name = kMaps[i];
        json map = app::loadJsonMap(app, name);
        fuzz::check(map.is_object(), name + " loaded as no map");
        checkNothingLost(sandbox, name, part[i]);
        // The markers read the same file; every level is one of the three.
        for (const auto& [word, value] : map.items()) {
            auto level = app::memoryBtn::check(app, word);
            fuzz::check(!level || (*level >= 1 && *level <= 3), "a level outside 1 to 3");
            app::saveBtn::check(app, word);
            break;
        }
        // A save writes what the next load reads.
        map["fuzz"] = part[i];
        if (app::saveJsonMap(app, name, map))
            fuzz::check(app::loadJsonMap(app, name) == json::parse(app::jsonText(map)),
                        name + " did not read back as saved");
    }
    sandbox.checkNothingWrittenOutsideDocuments();
    return 0;
}
