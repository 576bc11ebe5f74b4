/*
 * Calls app::copyFile with each kind of source and destination and checks its result, the lines it
 * logs, the destination and that no .tmp file is left. Every case gets its own Harness, so no file
 * carries over. A write that fails halfway is brought about by lowering the process's file size
 * limit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/contentCopy.h"
#include "support/harness.h"

using app::Base;
using app::CopyResult;
using testing_support::Harness;
namespace fs = std::filesystem;

namespace {

// While it lives, a file of this process can grow to `bytes` only: a larger
// write fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, since a write in between would end the
    // process. Only the soft limit changes; the hard one stays, so the destructor may raise the
    // soft one again without privileges. The limit holds for the whole process, so keep the
    // object's scope short.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order, so the signal's old handling returns only once the limit is lifted.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    sighandler_t previous_ = SIG_DFL;
};

// Searches subfolders too, because a temporary may lie beside a destination further down.
std::vector<std::string> temporaries(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
    return found;
}

struct CopyCase {
    const char* name;
    const char* dst;  // in the documents directory
    bool overwrite;
    CopyResult result;
    std::optional<std::string> line;  // the one line logged
    // Empty means the destination is not compared, not that it must be absent.
    std::optional<std::string> dstAfter;
};

TEST(CopyFile, ResultsAndLinesFollowWhatHappened) {
    const std::string content(1000, 'w');
    // Both failures come from the system and log its own error text. In the "kept" case an
    // existing file without overwrite is an answer of its own, not an error, so nothing is logged.
    const CopyCase cases[] = {
        {"copied", "out.json", false, CopyResult::Copied, std::nullopt, content},
        {"kept", "old.json", false, CopyResult::Exists, std::nullopt, "old"},
        {"replaced", "old.json", true, CopyResult::Copied, std::nullopt, content},
        {"no such folder", "none/out.json", true, CopyResult::Failed,
         "File error: No such file or directory", std::nullopt},
        {"a folder in the way", "folder", true, CopyResult::Failed, "File error: Is a directory",
         std::nullopt},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.writeDocument("in.json", content);
        h.writeDocument("old.json", "old");
        fs::create_directories(h.documentsDir() / "folder");
        // Starting the app may log lines too; only those after this point belong to the copy.
        const size_t before = h.system.logLines.size();
        EXPECT_EQ(
            app::copyFile(*h.app, "in.json", Base::Documents, c.dst, Base::Documents, c.overwrite),
            c.result);
        std::vector<std::string> lines(h.system.logLines.begin() + before, h.system.logLines.end());
        EXPECT_EQ(lines, c.line ? std::vector<std::string>{*c.line} : std::vector<std::string>{});
        if (c.dstAfter) {
            EXPECT_EQ(h.document(c.dst), c.dstAfter);
        }
        EXPECT_TRUE(temporaries(h.documentsDir()).empty());
    }
}

// A source that does not exist has its own result and stays silent, unlike Failed, which logs a
// line.
TEST(CopyFile, AMissingSourceIsNoCopyAndNoLine) {
    Harness h;
    const size_t before = h.system.logLines.size();
    EXPECT_EQ(app::copyFile(*h.app, "data/none.json", Base::Bundle, "data/none.json",
                            Base::Documents, false),
              CopyResult::SourceMissing);
    EXPECT_EQ(h.system.logLines.size(), before);
    EXPECT_FALSE(h.document("data/none.json"));
}

TEST(CopyFile, AWriteThatFailsIsAWriteErrorAndLeavesTheOldFile) {
    Harness h;
    // Written before the limit is set: 100000 bytes would not fit under 4096, and neither does the
    // copy.
    h.writeDocument("in.json", std::string(100000, 'w'));
    h.writeDocument("old.json", "old");
    const size_t before = h.system.logLines.size();
    // Declared outside the block so the checks run after the limit is gone.
    CopyResult result;
    {
        FileSizeLimit limit(4096);
        result =
            app::copyFile(*h.app, "in.json", Base::Documents, "old.json", Base::Documents, true);
    }
    EXPECT_EQ(result, CopyResult::Failed);
    EXPECT_EQ(std::vector<std::string>(h.system.logLines.begin() + before, h.system.logLines.end()),
              std::vector<std::string>{"Write error!"});
    // The part already written must never have touched the old file.
    EXPECT_EQ(h.document("old.json"), "old");
    EXPECT_TRUE(temporaries(h.documentsDir()).empty());
}

}  // namespace
