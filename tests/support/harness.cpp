#include "support/harness.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <fstream>
#include <sstream>

#include "platform/net/qtHttp.h"
#include "platform/qtImageSource.h"
#include "platform/qtTextMetrics.h"
#include "platform/renderer.h"
#include "platform/screenCapture.h"
#include "screens.h"
#include "shell/startup.h"

namespace testing_support {

namespace fs = std::filesystem;

// The renderer is built on the image source, so images has to stay declared before renderer:
// members are constructed in this order and destroyed in reverse.
struct Harness::Native {
    explicit Native(const std::string& bundle) : images(bundle), renderer(images) {}
    platform::QtHttp http;
    platform::QtTextMetrics metrics;
    platform::QtImageSource images;
    platform::Renderer renderer;
};

// The process id keeps parallel test processes apart, and the counter keeps apart the harnesses
// within one process. A folder left behind under the same name is emptied first.
static fs::path makeTempDir() {
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("lexicon-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The base class reads options before it is moved into options_; later code has to use options_.
// The documents folder is not known when the base is built, so the base gets an empty path and the
// body fills in the real one. A folder named by the test is not owned and outlives the harness.
Harness::Harness(HarnessOptions options)
    : StandIns("", options.bundleDir),
      options_(std::move(options)),
      documents_(options_.documentsDir ? *options_.documentsDir : makeTempDir()),
      ownsDocuments_(!options_.documentsDir) {
    std::filesystem::create_directories(documents_);
    system.documents = documents_.string();
    credentials.secrets = options_.secrets;
    system.android = options_.android;
    system.statusBar = options_.statusBar;
    // Unless a test sets it, the safe area is what the status bar leaves of 480: a bar of 20 gives
    // 460.
    system.safeArea = options_.safeArea.value_or(480 - options_.statusBar);
    native_ = std::make_unique<Native>(options_.bundleDir);
    // Written before the settings are loaded and the app is built, so that both find them.
    for (const auto& [name, content] : options_.documents) writeDocument(name, content);

    engine::Platform p = platform(native_->metrics, native_->images, native_->http);
    // The background is asked for at each capture, so a grey that the app sets later is seen. The
    // lambda holds this, so the harness must stay where it is.
    p.captureScreen = [this](const engine::Group& root, const engine::SnapshotLook& look) {
        return platform::captureScreen(native_->renderer, root,
                                       QSize(options_.deviceWidth, options_.deviceHeight),
                                       background(), look);
    };
    engine = std::make_unique<engine::Engine>(p, options_.deviceWidth, options_.deviceHeight);
    app::Settings settings = app::Settings::load(options_.bundleDir, documents_.string());
    std::string host = "http://127.0.0.1:1";  // nothing listens there
    if (options_.server) {
        school::SchoolServer::Options serverOptions;
        if (options_.serverContentDir) serverOptions.contentDir = *options_.serverContentDir;
        server = std::make_unique<school::SchoolServer>(serverOptions);
        // If the server does not start, the host stays on the dead address and requests fail.
        if (server->start()) host = server->baseUrl();
    }
    settings.set("loginHost", host);
    settings.set("contentHost", host);
    // Applied after the hosts, so a test can replace those too.
    for (auto& [key, value] : options_.settings.items()) settings.set(key, value);
    app = std::make_unique<app::App>(*engine, std::move(settings));
    app::registerScreens(*app);
    if (options_.start) start();
}

Harness::~Harness() {
    // Taken down from the top: the app uses the engine, and both go before the server that answers
    // them.
    app.reset();
    engine.reset();
    server.reset();
    // With an error code, a folder that can't be deleted does not throw out of the destructor.
    std::error_code ec;
    if (ownsDocuments_) fs::remove_all(documents_, ec);
}

void Harness::start() {
    app::runStartup(*app);
    // As on a phone, the first frame is shown before anything else happens.
    engine->firstFrameShown();
}

void Harness::touch(engine::TouchEvent::Phase phase, double x, double y) {
    engine::TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    engine->dispatchTouch(e);
}

// Holds the touch for 50 ms and lets 35 ms pass after it, so each tap moves the engine's clock by
// 85 ms.
void Harness::tap(double x, double y) {
    touch(engine::TouchEvent::Phase::Began, x, y);
    advance(50);
    touch(engine::TouchEvent::Phase::Ended, x, y);
    advance(35);
}

// True means that the text was found and touched, not that anything reacted.
bool Harness::tapText(const std::string& text) {
    auto t = findText(text);
    if (!t) return false;
    engine::Bounds b = t->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    return true;
}

bool Harness::tapNamed(const std::string& name, size_t index) {
    auto found = findNamed(name);
    if (index >= found.size()) return false;
    engine::Bounds b = found[index]->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    return true;
}

std::vector<engine::ObjectPtr> Harness::findNamed(const std::string& name) const {
    return testing_support::findNamed(*engine, name);
}

void Harness::drag(engine::Point from, engine::Point to, int steps) {
    dragThrough({from, to}, steps);
}

// Each leg is cut into equal moves, 17 ms apart. From x 0 to 100 in 4 steps, the moves go to 25,
// 50, 75 and 100. Counting starts at 1 because the leg's first point was already sent. A path of
// one point sends only a begin and an end.
void Harness::dragThrough(const std::vector<engine::Point>& path, int steps) {
    if (path.empty()) return;
    touch(engine::TouchEvent::Phase::Began, path.front().x, path.front().y);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const engine::Point from = path[leg - 1], to = path[leg];
        for (int i = 1; i <= steps; ++i) {
            double k = static_cast<double>(i) / steps;
            advance(17);
            touch(engine::TouchEvent::Phase::Moved, from.x + (to.x - from.x) * k,
                  from.y + (to.y - from.y) * k);
        }
    }
    touch(engine::TouchEvent::Phase::Ended, path.back().x, path.back().y);
    advance(35);
}

// No time passes between down and up, nor afterwards; a test that waits for timers has to call
// advance() itself.
void Harness::backKey() {
    engine->dispatchKey({"back", engine::KeyEvent::Phase::Down});
    engine->dispatchKey({"back", engine::KeyEvent::Phase::Up});
}

// Qt events are handled first, so answers that have already arrived reach the app before its
// timers run, and again afterwards for whatever the timers set off.
void Harness::advance(double ms) {
    QCoreApplication::processEvents();
    engine->advanceBy(ms);
    QCoreApplication::processEvents();
}

// The condition is tested before the clock, so one that already holds succeeds even with a realMs
// of 0. It is called again on every round and should be cheap.
bool Harness::waitFor(const std::function<bool()>& done, int realMs) {
    // Network answers need real time, not engine time: the virtual clock
    // stays where it is, so timers fire only when a test advances it.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > realMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

std::vector<std::shared_ptr<engine::Text>> Harness::visibleTexts() const {
    return testing_support::visibleTexts(*engine);
}

std::shared_ptr<engine::Text> Harness::findText(const std::string& text) const {
    return testing_support::findText(*engine, text);
}

// A file that can't be opened gives nullopt, while an empty file gives an empty string.
std::optional<std::string> Harness::document(const std::string& relative) const {
    std::ifstream in(documents_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates missing parent folders and replaces a file that already exists.
void Harness::writeDocument(const std::string& relative, const std::string& content) const {
    fs::path p = documents_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// Native controls draw above the canvas on a phone; the stand-ins are drawn
// the same way so that a picture shows what a person would see.
static void paintNativeStandIns(QPainter& p, const Harness& h, double sx, double sy) {
    for (const auto& input : h.textInputs) {
        if (input->removed || !input->visible) continue;
        // A control's x and y are its centre. With x 160, width 100 and sx 2, the left edge is
        // (160 - 50) * 2 = 220.
        QRectF frame((input->x - input->width / 2) * sx, (input->y - input->height / 2) * sy,
                     input->width * sx, input->height * sy);
        QFont font("Noto Sans CJK TC");
        // A size of 0 means that the app set none, so 14 is used. Qt needs a pixel size above 0,
        // hence the lower bound of 1.
        font.setPixelSize(
            std::max(1, static_cast<int>((input->fontSize > 0 ? input->fontSize : 14) * sy)));
        p.setFont(font);
        p.setPen(QColor::fromRgbF(input->color[0], input->color[1], input->color[2]));
        QString text = QString::fromStdString(input->value);
        if (input->secure) text = QString(text.size(), QChar(0x2022));
        p.drawText(frame, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    for (const auto& view : h.webViews) {
        if (view->removed) continue;
        QRectF frame((view->x - view->width / 2) * sx, (view->y - view->height / 2) * sy,
                     view->width * sx, view->height * sy);
        p.fillRect(frame, QColor(250, 250, 250));
        p.setPen(QColor(90, 90, 90));
        QFont font("Noto Sans CJK TC");
        font.setPixelSize(static_cast<int>(11 * sy));
        p.setFont(font);
        QString url = view->loaded.empty() ? "" : QString::fromStdString(view->loaded.back());
        p.drawText(frame.adjusted(8 * sx, 8 * sy, -8 * sx, 0), Qt::AlignTop | Qt::TextWrapAnywhere,
                   url);
    }
    // open() is not const, but the alert is only read here. It is drawn last, over a dimmed
    // screen, and only the newest unanswered one shows.
    if (const ShownAlert* alert = const_cast<FakeAlerts&>(h.alerts).open()) {
        // Laid out on a canvas of 320 by 480: 40 + 240 leaves 40 on the right, so the box is
        // centred.
        QRectF box(40 * sx, 180 * sy, 240 * sx, 110 * sy);
        p.fillRect(QRectF(0, 0, 320 * sx, 480 * sy), QColor(0, 0, 0, 90));
        p.setBrush(QColor(245, 245, 245));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(box, 8 * sx, 8 * sx);
        QFont font("Noto Sans CJK TC");
        font.setPixelSize(static_cast<int>(14 * sy));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(0, 12 * sy, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(alert->request.title));
        font.setBold(false);
        font.setPixelSize(static_cast<int>(12 * sy));
        p.setFont(font);
        p.drawText(box.adjusted(0, 38 * sy, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(alert->request.message));
        std::string buttons;
        for (const auto& b : alert->request.buttons) buttons += (buttons.empty() ? "" : "    ") + b;
        p.setPen(QColor(0, 110, 220));
        p.drawText(box.adjusted(0, 0, 0, -10 * sy), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::fromStdString(buttons));
    }
}

QColor Harness::background() const {
    return platform::Renderer::backgroundColor(system.backgroundGrey < 0 ? 1
                                                                         : system.backgroundGrey);
}

bool Harness::renderPng(const std::string& path) const {
    QImage image = native_->renderer.render(
        engine->stage().root(), QSize(options_.deviceWidth, options_.deviceHeight), background());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintNativeStandIns(p, *this, options_.deviceWidth / 320.0, options_.deviceHeight / 480.0);
    // The painter has to let go of the image before it is saved.
    p.end();
    return image.save(QString::fromStdString(path));
}

// The newest input, which may already be removed; null when the app has made none.
std::shared_ptr<FakeTextInput> Harness::lastTextInput() const {
    return textInputs.empty() ? nullptr : textInputs.back();
}

std::shared_ptr<FakeWebView> Harness::lastWebView() const {
    return webViews.empty() ? nullptr : webViews.back();
}

}  // namespace testing_support
