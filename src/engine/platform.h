// The services a phone platform gives the app, as interfaces. The Qt platform
// (src/platform) implements them for the desktop; tests/support has recording
// stand-ins. Positions and sizes are in content units (the 320 x 480 area);
// implementations convert to device pixels themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Group;

struct Size {
    double width = 0;
    double height = 0;
};

// A font by the name the app uses: "" is the system font, "bold" its bold
// face, anything else a named face ("Times-Bold", "Helvetica", ...).
struct Font {
    std::string name;
    static Font system() { return {""}; }
    static Font systemBold() { return {"bold"}; }
    bool operator==(const Font&) const = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size of the text laid out at `size` content units; wrapWidth > 0 wraps
    // at that width (in content units), otherwise one line per line break.
    virtual Size measure(const std::string& text, const Font& font, double size,
                         double wrapWidth) = 0;
};

class ImageSource {
public:
    virtual ~ImageSource() = default;
    // Natural size in pixels of a bundle image, or nothing when it cannot be read.
    virtual std::optional<Size> naturalSize(const std::string& bundlePath) = 0;
    // An image of this file has been created and will likely be drawn soon:
    // a platform may start decoding it ahead of the frame.
    virtual void prefetch(const std::string&) {}
    // Pictures that are drawn again and again for the whole run (the discs
    // of the progress ring): a platform that caches decoded pictures keeps
    // this one for good, beyond its cache's budget. Asking again does nothing.
    virtual void hold(const std::string&) {}
};

// A native single-line field or multi-line box drawn above the canvas.
struct TextInputEvent {
    enum class Phase { Began, Editing, Submitted, Ended };
    Phase phase;
    std::string text;
};

class NativeTextInput {
public:
    virtual ~NativeTextInput() = default;
    virtual void setFrame(double x, double y, double width, double height) = 0;  // centre, size
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual void setPlaceholder(const std::string& text) = 0;
    virtual void setSecure(bool secure) = 0;
    virtual void setFontSize(double size) = 0;
    // Text colour, channels 0 to 1.
    virtual void setTextColor(double r, double g, double b) = 0;
    // Without a background the field shows what the canvas draws beneath it.
    virtual void setHasBackground(bool hasBackground) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setFocus(bool focused) = 0;
    // Selects the whole text, so that what is typed next replaces it.
    virtual void selectAll() = 0;
    virtual void setListener(std::function<void(const TextInputEvent&)> listener) = 0;
    // Takes the control off the screen; every later call is a no-op.
    virtual void remove() = 0;
};

struct WebNavigation {
    std::string url;
    bool canGoBack = false;
    bool canGoForward = false;
};

class NativeWebView {
public:
    virtual ~NativeWebView() = default;
    virtual void setFrame(double x, double y, double width, double height) = 0;  // centre, size
    virtual void load(const std::string& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void setListener(std::function<void(const WebNavigation&)> listener) = 0;
    virtual void remove() = 0;
};

struct SpeechOptions {
    std::string language = "en-US";
    double pitch = 1.0;
    double rate = 1.0;  // 1.0 is normal speed
    double volume = 1.0;
};

// What an utterance reports. It ends with exactly one of onDone (spoken to
// its end, or cut short by stop() or by the next speak()) and onFailed (the
// engine failed before or while speaking it), whatever the engine does, so
// that whoever waits for its end is never left waiting.
struct SpeechEvents {
    std::function<void()> onStart;
    std::function<void(int64_t start, int64_t end)> onProgress;
    std::function<void()> onDone;
    std::function<void()> onFailed;
};

class Speech {
public:
    virtual ~Speech() = default;
    virtual void speak(const std::string& text, const SpeechOptions& options,
                       SpeechEvents events = {}) = 0;
    virtual void stop() = 0;
};

// Short sound effects from files of the bundle, on numbered channels: each
// channel plays one sound at a time.
inline constexpr int kSoundChannels = 32;

class Sound {
public:
    virtual ~Sound() = default;
    // Decodes a file ahead of its first play; each file is decoded once.
    // `done`, when given, learns whether the file decoded.
    virtual void load(const std::string& bundlePath,
                      std::function<void(bool decoded)> done = {}) = 0;
    // Plays a file on `channel` (1 to kSoundChannels), cutting off what that
    // channel was playing; 0 takes the first channel that plays nothing. A
    // file not loaded yet is loaded first.
    virtual void play(const std::string& bundlePath, int channel = 0) = 0;
    // The volume of a channel, 0 to 1; channel 0 is the master volume, which
    // scales every channel's own.
    virtual void setVolume(double volume, int channel = 0) = 0;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    int timeoutMs = 15000;
};

struct HttpResponse {
    bool isError = false;  // no answer at all: refused, timed out, cut off
    int status = 0;
    std::string body;
    std::string errorText;
};

class Http {
public:
    virtual ~Http() = default;
    virtual void request(const HttpRequest& request,
                         std::function<void(const HttpResponse&)> done) = 0;
    // Saves the body at `destPath` (an absolute path) only on a complete 2xx
    // answer; `done` gets the response without its body.
    virtual void download(const HttpRequest& request, const std::string& destPath,
                          std::function<void(const HttpResponse&)> done) = 0;
};

class Credentials {
public:
    virtual ~Credentials() = default;
    virtual void store(const std::string& key, const std::string& secret,
                       std::function<void(bool ok)> done) = 0;
    virtual void load(const std::string& key,
                      std::function<void(std::optional<std::string>)> done) = 0;
};

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class Alerts {
public:
    virtual ~Alerts() = default;
    // Non-blocking; `chosen` gets the 0-based index of the button pressed.
    virtual void show(const AlertRequest& request, std::function<void(int chosen)> chosen) = 0;
};

// A moment on the phone's own calendar and clock, in its time zone.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual double statusBarHeight() = 0;  // content units
    virtual double safeAreaHeight() = 0;   // content units, below the status bar
    virtual bool isAndroid() = 0;
    virtual void setBackgroundGrey(double grey) = 0;
    virtual void setStatusBarTransparentLight() = 0;
    virtual void setImmersive() = 0;
    virtual void requestQuit() = 0;
    virtual void setIdleTimer(bool enabled) = 0;
    // The system's busy indicator, shown over everything until hidden again.
    // A platform without one shows nothing.
    virtual void setBusyIndicator(bool /*shown*/) {}
    virtual void openUrl(const std::string& url) = 0;
    // The system's own "rate this app" popup for the app with these store
    // identifiers (the one of the running platform counts).
    virtual void openRatePopup(const std::string& androidPackage, const std::string& iosAppId) = 0;
    virtual std::string documentsDir() = 0;
    virtual std::string bundleDir() = 0;
    virtual uint64_t secureRandom64() = 0;
    virtual int64_t wallClockSeconds() = 0;
    virtual LocalTime localTime() = 0;
    virtual void log(const std::string& line) = 0;
};

// Pixels the platform keeps for the app (a snapshot of the screen). The app
// only places them; the platform's painter draws them.
class Bitmap {
public:
    virtual ~Bitmap() = default;
};

// How a snapshot of the screen is dimmed and softened.
struct SnapshotLook {
    double brightness = 1;  // every colour channel times this
    double blur = 0;        // radius in content units
};

// Everything the platform gives, in one bundle the engine and the app hold.
struct Platform {
    TextMetrics* textMetrics = nullptr;
    ImageSource* images = nullptr;
    Speech* speech = nullptr;
    Sound* sound = nullptr;
    Http* http = nullptr;
    Credentials* credentials = nullptr;
    Alerts* alerts = nullptr;
    System* system = nullptr;
    std::function<std::unique_ptr<NativeTextInput>(bool multiline)> createTextInput;
    std::function<std::unique_ptr<NativeWebView>()> createWebView;
    // The pixels of `root` drawn as the screen shows them now, over the
    // window's background, with `look` applied. Native controls, which the
    // platform draws above the canvas, are not in the picture.
    std::function<std::shared_ptr<const Bitmap>(const Group& root, const SnapshotLook& look)>
        captureScreen;
};

}  // namespace engine
