/*
 * Serves one HTTP request per accepted connection and then closes it, instead of keeping
 * connections alive. process_and_close_socket wraps the socket in a SocketStream, lets httplib
 * read the request and write the answer through it, and shuts the socket down. While that runs, a
 * thread-local variable holds the socket, which is how dropCurrentConnection, called on the same
 * thread, finds the connection to cut. The stream watches the server's listening socket to notice
 * a stop.
 */
#include "oneShotServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace school {

namespace {

thread_local socket_t currentSocket = INVALID_SOCKET;

// The limit for a single wait, not for a whole request: each read or write that has to wait starts
// a new one.
constexpr std::chrono::milliseconds kIoTimeout{5000};
// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopPoll{50};

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// A connected socket as httplib's Stream, buffered for reading (httplib reads
// request lines a byte at a time). Every wait ends early when the server
// stops, so stopping never waits for an idle client.
class SocketStream final : public httplib::Stream {
public:
    SocketStream(socket_t sock, const std::atomic<socket_t>& listener)
        : sock_(sock), listener_(listener) {}

    // Buffered bytes count first, because poll() knows only what is still in the kernel and would
    // wait for data already fetched.
    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!waitFor(POLLIN)) return -1;
            ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            // 0 means the client has closed its side, a negative value an error; the buffer stays
            // empty in both cases.
            if (n <= 0) return n;
            begin_ = 0;
            end_ = static_cast<size_t>(n);
        }
        // May return less than asked for: with 3 bytes left in the buffer, a read of 100 gives 3,
        // and only the next call receives more.
        size_t n = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_.data() + begin_, n);
        begin_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!waitFor(POLLOUT)) return -1;
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
        // default ends the process.
        return ::send(sock_, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            addressOf(address, ip, port);
    }

    socket_t socket() const override { return sock_; }

private:
    bool waitFor(short events) const {
        auto deadline = std::chrono::steady_clock::now() + kIoTimeout;
        while (listener_ != INVALID_SOCKET) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{sock_, events, 0};
            // Waits in slices of at most 50 ms, so that the loop looks at the listener again; a
            // timed-out or interrupted slice just goes round until the deadline.
            int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kStopPoll).count()));
            if (ready < 0 && errno != EINTR) return false;
            // A hang-up or error counts as ready, so the recv or send that follows reports it at
            // once.
            if (ready > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
        }
        return false;
    }

    socket_t sock_;
    const std::atomic<socket_t>& listener_;
    std::array<char, 4096> buffer_{};
    size_t begin_ = 0;
    size_t end_ = 0;
};

}  // namespace

// Only shuts the socket down and leaves closing to process_and_close_socket, so the descriptor is
// not closed twice. On a thread that is serving no request it does nothing.
void OneShotServer::dropCurrentConnection() {
    if (currentSocket != INVALID_SOCKET) ::shutdown(currentSocket, SHUT_RDWR);
}

bool OneShotServer::process_and_close_socket(socket_t sock) {
    SocketStream stream(sock, svr_sock_);
    currentSocket = sock;
    bool closed = false;
    bool ok = process_request(stream, /*close_connection=*/true, closed, nullptr);
    // Cleared before the close, since the system may give the same number to another connection
    // right after it.
    currentSocket = INVALID_SOCKET;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

}  // namespace school
