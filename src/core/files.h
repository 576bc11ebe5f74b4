// File helpers every saved file goes through.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace app {

// The documents folder's subfolder for files that the app makes again from
// others when they are lost (the word lookup's index): no record or table
// file lies there, so none can take their names.
inline constexpr const char* kCachesFolder = "caches";

// The whole content of a file, or nothing when it cannot be opened or is a
// folder.
std::optional<std::string> readFile(const std::string& path);

// Whether the file system takes `path` as a name: it names a file, or
// nothing yet. False for a name it refuses (too long, invalid). Never throws.
bool fileSystemTakes(const std::string& path);

// How far the content of a file must get before its write counts as done.
enum class Durability {
    // On the storage device (fsync): kept through a power cut. For anything
    // that cannot be made again, such as the student's records.
    Sync,
    // Handed to the system: kept if the app crashes, not always through a
    // power cut. For defaults that read the same when lost. Each fsync costs
    // milliseconds, a dozen of them a start-up frame.
    Flush,
};

// Which step of a write failed, and the system's error number.
struct WriteFailure {
    enum class Step {
        Open,     // the temporary file could not be created
        Write,    // its content could not be written or flushed
        Replace,  // it could not be renamed over the file
    };
    Step step = Step::Open;
    int error = 0;
};

// Writes a temporary file beside `path`, flushes it and renames it over
// `path`, so a crash leaves either the old content or the new one.
// Returns false (and leaves the old file) when any step fails, and then
// tells `failure`, when given, which step it was.
bool writeFileAtomically(const std::string& path, const std::string& content,
                         Durability durability = Durability::Sync, WriteFailure* failure = nullptr);

// Whether `fileName` is the name writeFileAtomically gives its temporaries:
// a full stop, the start of the saved file's name, "..saving-", the process
// id, "-" and a count (".memory.json..saving-4711-3"). No name the app saves
// under holds "..", so no other file looks like one.
bool isSaveTemporary(const std::string& fileName);

// Removes the temporaries that saves cut off by a crash left in `folder`
// (not in its subfolders) and returns how many. Only call it while no save
// is under way.
size_t removeSaveTemporaries(const std::string& folder);

}  // namespace app
