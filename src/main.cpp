// The app on the desktop: the Qt platform, the engine over it, and the app's
// start-up script, in a phone-shaped window.
#include <unistd.h>

#include <QApplication>
#include <cmath>
#include <cstdio>

#include "core/app.h"
#include "core/config.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "platform/fonts.h"
#include "platform/qtPlatform.h"
#include "screens.h"
#include "shell/startup.h"

namespace {

constexpr int kDefaultWidth = 360, kDefaultHeight = 640;

// The window's size in device pixels, from the settings; a value that is not
// a sensible pixel count is reported and replaced by the default.
int devicePixels(const app::Settings& settings, const char* key, int fallback) {
    double value = settings.number(key, fallback);
    if (std::isfinite(value) && value >= 100 && value <= 10000) return static_cast<int>(value);
    std::fprintf(stderr, "settings: %s = %g is not a window size; using %d\n", key, value,
                 fallback);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    // The web engine cannot start its sandbox as root. It reads this when the
    // first web view loads, so it must be set before anything else.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // The web view's engine, loaded as a plugin on first use, needs contexts
    // shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qt(argc, argv);
    // A text field lays out its first, empty text in the font it inherits
    // before it takes the one it is given: in Qt's default font that loads a
    // face (half a millisecond) that the first screen never shows. Fields
    // and alerts set their own fonts; what else Qt draws (a field's context
    // menu) is in the system font too. Set before any widget exists, which
    // would keep the old font until the event loop runs.
    QApplication::setFont(platform::qtFont(engine::Font::system()));
    // Names the documents folder (the app's data location).
    QCoreApplication::setApplicationName(QString::fromUtf8(app::config::kPackageId));

    const std::string bundleDir =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/bundle")).toStdString();
    platform::QtPlatform platform(bundleDir);
    app::Settings settings = app::Settings::load(bundleDir, platform.system().documentsDir());
    const int width = devicePixels(settings, "deviceWidth", kDefaultWidth);
    const int height = devicePixels(settings, "deviceHeight", kDefaultHeight);

    platform::CanvasWindow& canvas = platform.canvas();
    canvas.setDeviceSize(QSize(width, height));
    canvas.setWindowTitle(QString::fromUtf8(app::config::kDisplayName));
    // A developer setting for the start-up benchmark (bench/startupBench.cpp):
    // one console line once the first frame has been painted.
    if (settings.number("firstFrameMarker", 0) != 0)
        canvas.onFirstFrame([&platform] { platform.system().log("first frame"); });

    engine::Engine engine(platform.services(), width, height);
    app::App app(engine, std::move(settings));
    app::registerScreens(app);
    app::runStartup(app);

    canvas.run(engine);
    canvas.show();
    return qt.exec();
}
