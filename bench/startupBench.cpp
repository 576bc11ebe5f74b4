// Start-up to the first painted frame: the app against a bare Qt Widgets
// program that paints one frame (bareWindow.cpp), launched alternately in
// the same run under the offscreen platform. The budget is 1.25 times the
// bare program.
//
// Each launch gets a fresh, empty data home (XDG_DATA_HOME), so the app
// starts as on its first day. The app tells its first frame when its
// documents folder holds a settings.json with "firstFrameMarker" set; the
// clock runs from the spawn to that line, and the program is then killed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 10000;
constexpr const char* kMarker = "first frame";

struct Program {
    const char* path;
    bool app;  // needs the developer setting to print the marker
};

const Program kApp{LEXICON_APP_PATH, true};
const Program kBare{LEXICON_BARE_WINDOW_PATH, false};

fs::path freshDataHome() {
    std::string pattern = (fs::temp_directory_path() / "lexicon-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

// The parent's environment with the offscreen platform and `dataHome`.
std::vector<std::string> launchEnvironment(const fs::path& dataHome) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("XDG_DATA_HOME=")) continue;
        env.push_back(std::move(entry));
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_DATA_HOME=" + dataHome.string());
    return env;
}

// Reads the child's output until a line is the marker; false on end of
// output or time-out.
bool waitForMarker(int fd) {
    std::string pending;
    auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            if (pending.compare(0, end, kMarker) == 0) return true;
            pending.erase(0, end + 1);
        }
    }
}

// Seconds from spawning `program` to its first-frame line; nothing, with
// `error` set, when it could not start or never told its first frame.
std::optional<double> timeToFirstFrame(const Program& program, std::string& error) {
    fs::path dataHome = freshDataHome();
    if (dataHome.empty()) {
        error = "cannot make a data home";
        return std::nullopt;
    }
    if (program.app) {
        fs::path documents = dataHome / app::config::kPackageId;
        fs::create_directories(documents);
        std::ofstream(documents / "settings.json") << R"({"firstFrameMarker": 1})";
    }
    std::vector<std::string> env = launchEnvironment(dataHome);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program.path;
    char* argv[] = {path.data(), nullptr};

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        error = "pipe: " + std::string(std::strerror(errno));
        fs::remove_all(dataHome);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::optional<double> seconds;
    pid_t pid = 0;
    auto start = Clock::now();
    int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    ::close(out[1]);
    if (spawned != 0) {
        error = "cannot start " + path + ": " + std::strerror(spawned);
    } else if (waitForMarker(out[0])) {
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } else {
        error = path + " did not report its first frame";
    }
    if (spawned == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ignored;
    fs::remove_all(dataHome, ignored);
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One iteration launches both programs, in turns first, so that drift in
// the machine's load falls on both alike. The iteration's time is the app's.
void BM_StartupToFirstFrame(benchmark::State& state) {
    std::string error;
    // The first launch of each reads the libraries from disk; not counted.
    for (const Program* p : {&kBare, &kApp}) {
        if (!timeToFirstFrame(*p, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::vector<double> app, bare;
    bool appFirst = false;
    for (auto _ : state) {
        std::optional<double> a, b;
        if (appFirst) {
            a = timeToFirstFrame(kApp, error);
            if (a) b = timeToFirstFrame(kBare, error);
        } else {
            b = timeToFirstFrame(kBare, error);
            if (b) a = timeToFirstFrame(kApp, error);
        }
        appFirst = !appFirst;
        if (!a || !b) {
            state.SkipWithError(error.c_str());
            break;
        }
        app.push_back(*a);
        bare.push_back(*b);
        state.SetIterationTime(*a);
    }
    if (app.empty()) return;
    double appMedian = median(app), bareMedian = median(bare);
    state.counters["appMs"] = appMedian * 1000;
    state.counters["bareMs"] = bareMedian * 1000;
    state.counters["ratio"] = appMedian / bareMedian;
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
