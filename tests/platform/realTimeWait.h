// Waiting on the Qt event loop in real time, for tests of the Qt platform
// services (network, keychain, speech), which answer from the event loop.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace platform_test {

// Runs the event loop until `done` holds or `limitMs` of real time have
// passed; answers whether `done` holds.
inline bool waitFor(const std::function<bool()>& done, int limitMs = 5000) {
    if (done()) return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= limitMs) loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

// Lets events arrive for `ms`, to see that nothing more happens.
inline void settle(int ms) {
    waitFor([] { return false; }, ms);
}

}  // namespace platform_test
