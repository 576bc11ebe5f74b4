// An httplib::Server that answers one request per connection and lets a
// request's handler drop its connection without sending a byte.
//
// httplib gives a handler no way to reach its socket, and it always writes an
// answer after the handler returns. Serving the connection ourselves (the
// library's private virtual hook, the one its TLS server overrides) gives us
// the socket; shutting it down from the handler makes that answer go nowhere.
// One request per connection ("Connection: close") keeps a test's change of
// behaviour from being hidden behind a kept-alive connection.
#pragma once

#include <httplib.h>

namespace school {

class OneShotServer : public httplib::Server {
public:
    // Shuts down the connection of the request being handled on this thread.
    static void dropCurrentConnection();

private:
    bool process_and_close_socket(socket_t sock) override;
};

}  // namespace school
