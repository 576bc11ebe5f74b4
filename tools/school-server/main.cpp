// lexicon_school_server: the loopback stand-in for the school's login service
// and content server, for running the app against; see README.md.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accounts.h"
#include "schoolServer.h"

namespace {

const char* kUsage =
    "usage: lexicon_school_server [--port N] [--accounts FILE] [--content DIR]\n"
    "                             [--mode ROUTE=MODE]...\n"
    "       lexicon_school_server --hash-password   (reads the password from stdin)\n"
    "ROUTE: login, device, content, all\n"
    "MODE:  normal, refuse, 500, html, truncated, stall:MS, nologin, nodevice\n";

// Returns the exit status for a wrong command line, 2, so that main can pass it straight on;
// failures at run time give 1.
int usage(const std::string& problem) {
    std::cerr << "lexicon_school_server: " << problem << '\n' << kUsage;
    return 2;
}

// Prints the salt and hash of the password on stdin's first line, without
// echoing it when typed at a terminal.
int hashPassword() {
    termios saved{};
    // Input from a pipe or file, or a terminal whose settings cannot be read, skips the prompt and
    // the echo switching.
    bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        // The prompt goes to stderr, so stdout carries nothing but the result, two JSON members
        // ready to paste into an account entry.
        std::cerr << "password: " << std::flush;
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The Enter that ended the password was not echoed either, so the line is ended here.
        std::cerr << '\n';
    }
    if (password.empty()) {
        std::cerr << "lexicon_school_server: the password is empty\n";
        return 1;
    }
    std::string salt = school::newSalt();
    std::cout << "\"salt\": \"" << salt << "\", \"hash\": \""
              << school::passwordHash(password, salt) << "\"\n";
    return 0;
}

// One --mode flag, kept until the server exists and can take it.
struct ModeFlag {
    school::Route route;
    school::Mode mode;
    int stallMs = 0;
};

// "ROUTE=MODE", with "stall:MS" for a stall.
std::optional<ModeFlag> parseMode(std::string_view text) {
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    auto route = school::routeNamed(text.substr(0, equals));
    std::string_view modeText = text.substr(equals + 1);
    int stallMs = 0;
    if (modeText.starts_with("stall:")) {
        std::string ms(modeText.substr(6));
        // At most nine digits, so the largest value, 999999999, still fits an int and stoi cannot
        // throw. "login=stall:250" gives the mode "stall" with stallMs 250.
        if (ms.empty() || ms.find_first_not_of("0123456789") != std::string::npos || ms.size() > 9)
            return std::nullopt;
        stallMs = std::stoi(ms);
        modeText = "stall";
    } else if (modeText == "stall") {
        return std::nullopt;
    }
    auto mode = school::modeNamed(modeText);
    if (!route || !mode) return std::nullopt;
    return ModeFlag{*route, *mode, stallMs};
}

// Digits only, so a sign or a space is refused. Five digits at most keep stoi in range, and the
// last test then drops 65536 to 99999; 0 passes.
std::optional<int> parsePort(const std::string& text) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int port = std::stoi(text);
    return port <= 65535 ? std::optional(port) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    school::SchoolServer::Options options;
    std::vector<ModeFlag> modes;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // These two flags take no value, so they come before the test for a missing one. Each acts
        // at once, and arguments after it are not looked at.
        if (flag == "--hash-password") return hashPassword();
        if (flag == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) return usage("unknown flag or missing value: " + flag);
        std::string value = argv[++i];
        if (flag == "--port") {
            auto port = parsePort(value);
            if (!port) return usage("not a port: " + value);
            options.port = *port;
        } else if (flag == "--accounts") {
            options.accountsFile = value;
        } else if (flag == "--content") {
            options.contentDir = value;
        } else if (flag == "--mode") {
            auto mode = parseMode(value);
            if (!mode) return usage("not a ROUTE=MODE: " + value);
            modes.push_back(*mode);
        } else {
            return usage("unknown flag: " + flag);
        }
    }

    // The server's threads inherit the blocked signals, so that only
    // sigwait() below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This has to come before the server is made, since a thread takes its signal mask from the
    // thread that starts it. sigwait() also needs the signals blocked: otherwise SIGINT or SIGTERM
    // would by default end the process before server.stop() runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    school::SchoolServer server(options);
    // Modes are set before the start, so the first request already meets them.
    for (const auto& m : modes) server.setMode(m.route, m.mode, m.stallMs);
    if (!server.start()) return 1;
    // std::endl flushes, so a script reading this through a pipe sees the address at once and
    // knows that the start has succeeded.
    std::cout << "listening on " << server.baseUrl() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
