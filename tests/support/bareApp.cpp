/*
 * Runs the real app with no platform behind it: text is measured by counting characters, and HTTP
 * requests wait in a queue until pump() answers them. The constructor joins engine, settings and
 * app. A test then calls start() and moves time on with advance(), which also delivers the waiting
 * answers.
 */
#include "support/bareApp.h"

#include <algorithm>
#include <cmath>

#include "screens.h"
#include "shell/startup.h"

namespace testing_support {

engine::Size FixedTextMetrics::measure(const std::string& text, const engine::Font&, double size,
                                       double wrapWidth) {
    const double charWidth = 0.55 * size, lineHeight = 1.25 * size;
    double width = 0, lines = 0;
    // Closes one line of text. At size 20 a character is 11 wide, so 10 characters are 110; with a
    // wrapWidth of 50 that counts as ceil(2.2) = 3 lines, 50 wide.
    auto endLine = [&](double chars) {
        double natural = chars * charWidth;
        if (wrapWidth > 0 && natural > wrapWidth) {
            lines += std::ceil(natural / wrapWidth);
            width = std::max(width, wrapWidth);
        } else {
            lines += 1;
            width = std::max(width, natural);
        }
    };
    double chars = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            endLine(chars);
            chars = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++chars;  // the first byte of a character
        }
    }
    // The last line has no newline to close it. Empty text therefore still measures one line high.
    endLine(chars);
    return {width, lines * lineHeight};
}

void ScriptedHttp::request(const engine::HttpRequest& request,
                           std::function<void(const engine::HttpResponse&)> done) {
    requests.push_back(request);
    waiting_.emplace_back(request, std::move(done));
}

void ScriptedHttp::download(const engine::HttpRequest&, const std::string&,
                            std::function<void(const engine::HttpResponse&)> done) {
    done({.isError = true, .errorText = "downloads are not scripted"});
}

size_t ScriptedHttp::pump(size_t limit) {
    size_t delivered = 0;
    while (!waiting_.empty() && delivered < limit) {
        // Taken off the queue before the callback runs, because the callback may make new requests
        // that join the same queue.
        auto [request, done] = std::move(waiting_.front());
        waiting_.pop_front();
        engine::HttpResponse response =
            answer ? answer(request)
                   : engine::HttpResponse{.isError = true, .errorText = "Connection refused"};
        done(response);
        ++delivered;
    }
    return delivered;
}

BareApp::BareApp(BareOptions options) : StandIns(options.documentsDir, options.bundleDir) {
    // advance() pumps only the built-in http; a service passed in the options has to deliver its
    // own answers.
    engine::Http& chosen = options.http ? *options.http : http;
    engine = std::make_unique<engine::Engine>(platform(metrics, images, chosen), 360, 640);
    app::Settings settings = app::Settings::load(options.bundleDir, options.documentsDir);
    // Set last, so they win over the loaded files.
    for (auto& [key, value] : options.settings.items()) settings.set(key, value);
    app = std::make_unique<app::App>(*engine, std::move(settings));
    app::registerScreens(*app);
}

BareApp::~BareApp() {
    // The app was built on the engine, so it goes first.
    app.reset();
    engine.reset();
}

void BareApp::start() {
    app::runStartup(*app);
    engine->firstFrameShown();
}

void BareApp::advance(double ms) {
    http.pump();
    engine->advanceBy(ms);
    http.pump();
}

bool BareApp::tapText(const std::string& text) {
    auto t = findText(*engine, text);
    if (!t) return false;
    engine::Bounds b = t->contentBounds();
    engine::TouchEvent e;
    e.x = (b.xMin + b.xMax) / 2;
    e.y = (b.yMin + b.yMax) / 2;
    e.phase = engine::TouchEvent::Phase::Began;
    engine->dispatchTouch(e);
    advance(50);
    e.phase = engine::TouchEvent::Phase::Ended;
    engine->dispatchTouch(e);
    advance(35);
    return true;
}

}  // namespace testing_support
