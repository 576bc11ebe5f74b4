// Kills the app (tests/kill/driver) with SIGKILL at random moments while it
// saves a record and a JSON map and syncs a book whose version keeps
// rising on a loopback server. After every kill each file holds a whole old
// or new value, no recorded version runs ahead of its stored book, and the
// next start leaves no temporary behind.
//
// LEXICON_KILLS sets the number of kills (50 by default; scripts/fuzz runs
// 1,000).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/records.h"
#include "driver/killValues.h"
#include "schoolServer.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::optional<std::string> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAtomically(const fs::path& path, const std::string& content) {
    fs::path temp = path.string() + ".part";
    std::ofstream(temp, std::ios::binary) << content;
    fs::rename(temp, path);
}

// The server's content: one book whose every record carries its version in
// "No", some 10 kB.
class RisingBook {
public:
    explicit RisingBook(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_);
        publish();
        thread_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                publish();
            }
        });
    }
    ~RisingBook() {
        stop_ = true;
        thread_.join();
    }

private:
    // The book first, then the catalogue that names its version.
    void publish() {
        ++version_;
        const std::string no = std::to_string(version_);
        std::string book = "[";
        for (int i = 0; i < 60; ++i)
            book += std::string(i ? "," : "") + R"({"Unit":)" + std::to_string(1 + i / 40) +
                    R"(,"No":)" + no + R"(,"A":"word)" + std::to_string(i) +
                    R"(","C":"(n.) 字","s1":")" + std::string(120, 'e') + "\"}";
        writeAtomically(folder_ / "Kill.json", book + "]");
        writeAtomically(folder_ / "version.json", R"([{"檔名":"Kill.json","版本":)" + no + "}]");
    }

    fs::path folder_;
    int version_ = 1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A run of the driver, with its standard input and output.
struct Driver {
    pid_t pid = -1;
    int input = -1, output = -1;
};

Driver launch(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return {};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    return {pid, in[1], out[0]};
}

// The next line the driver prints, within `ms`; empty when none came.
std::string readLine(int fd, int ms) {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char c;
        if (::read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return "";
}

// Ends the run, by SIGKILL or by closing its input; the wait status.
int finish(Driver& run, bool kill) {
    if (kill) ::kill(run.pid, SIGKILL);
    ::close(run.input);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    ::close(run.output);
    return status;
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lexicon-kill-" + std::to_string(::getpid()));
        fs::remove_all(root);
        documents = root / "documents";
        fs::create_directories(documents / "data");
        fs::create_directories(root / "bundle" / "data");
        std::ofstream(root / "bundle" / "data" / "version.json") << "[]";
        // Whole values before the first run, so every kill finds one.
        std::ofstream(documents / kill_values::kRecord, std::ios::binary) << values.recordB;
        std::ofstream(documents / kill_values::kMap, std::ios::binary) << values.mapB.dump();
    }
    void TearDown() override { fs::remove_all(root); }

    // What must hold after a kill; false (with a test failure) when it does not.
    bool wholeFiles() {
        auto record = readAll(documents / kill_values::kRecord);
        if (record != values.recordA && record != values.recordB) {
            ADD_FAILURE() << "the record holds neither value (" << record.value_or("").size()
                          << " bytes)";
            return false;
        }
        json map = json::parse(readAll(documents / kill_values::kMap).value_or(""), nullptr, false);
        if (map != values.mapA && map != values.mapB) {
            ADD_FAILURE() << "the map holds neither value";
            return false;
        }
        if (auto catalogue = readAll(documents / "data" / "version.json");
            catalogue && !json::parse(*catalogue, nullptr, false).is_array()) {
            ADD_FAILURE() << "the stored catalogue is cut short";
            return false;
        }
        auto bookText = readAll(documents / "data" / "Kill.json");
        json book = json::parse(bookText.value_or(""), nullptr, false);
        if (bookText && !(book.is_array() && !book.empty() && book[0]["No"].is_number())) {
            ADD_FAILURE() << "the stored book is cut short";
            return false;
        }
        double recorded = recordedVersion();
        if (recorded > 0 && (!bookText || book[0]["No"].get<double>() < recorded)) {
            ADD_FAILURE() << "version " << recorded << " is recorded for an older book";
            return false;
        }
        return true;
    }

    double recordedVersion() const {
        return app::parseNumber(readAll(documents / "version_Kill").value_or("0")).value_or(0);
    }

    std::vector<std::string> hiddenFiles() const {
        std::vector<std::string> hidden;
        for (const fs::path& folder : {documents, documents / "data"})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().filename().string().starts_with("."))
                    hidden.push_back(entry.path().string());
        return hidden;
    }

    fs::path root, documents;
    const kill_values::Values values;
};

TEST_F(KillTest, EveryKillLeavesWholeFilesAndTheNextStartNoTemporary) {
    const char* setting = std::getenv("LEXICON_KILLS");
    const int kills = setting ? std::atoi(setting) : 50;
    RisingBook content(root / "content");
    school::SchoolServer::Options options;
    options.contentDir = (root / "content").string();
    school::SchoolServer server(options);
    ASSERT_TRUE(server.start());

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> runMs(0, 250);
    int removed = 0, newerBooks = 0;
    double lastVersion = 0;
    // Each run's start is the next start of the run killed before it.
    for (int k = 0; k <= kills; ++k) {
        SCOPED_TRACE("start after kill " + std::to_string(k));
        Driver run = launch({LEXICON_KILL_DRIVER, documents.string(), (root / "bundle").string(),
                             server.baseUrl()});
        std::string ready = readLine(run.output, 20000);
        ASSERT_TRUE(ready.starts_with("ready ")) << "the driver did not start: " << ready;
        removed += std::stoi(ready.substr(6));
        EXPECT_EQ(hiddenFiles(), std::vector<std::string>{}) << "left after the start";
        if (k == kills) {
            EXPECT_EQ(finish(run, false), 0);
            break;
        }
        ASSERT_EQ(::write(run.input, "g", 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(runMs(random)));
        int status = finish(run, true);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the driver ended on its own: " << status;
        if (!wholeFiles()) break;
        if (recordedVersion() > lastVersion) ++newerBooks;
        lastVersion = recordedVersion();
    }
    std::printf(
        "%d kills; %d temporaries of interrupted saves removed by the next start; a "
        "newer book stored in %d of the runs\n",
        kills, removed, newerBooks);
}

}  // namespace
