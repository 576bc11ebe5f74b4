// The interface between the host and its three plugin libraries. The web view
// (Qt WebEngine), the media services (Qt TextToSpeech, Qt Multimedia) and
// networking (Qt Network, QtKeychain) live in lexicon_webview, lexicon_media
// and lexicon_net, loaded with QLibrary on first use or once the first frame
// is on screen, so that start-up does not load those stacks. Each plugin
// exports one extern "C" factory; everything behind it is a C++ object built
// with the same compiler and Qt, and the host never unloads a plugin.
//
// The version is part of each entry's name: change the name whenever a class
// here or an engine interface it returns changes, so that a stale plugin is
// reported as missing instead of being called through the wrong layout.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"

class QWidget;

namespace platform {

// Where a plugin and its loader write their diagnostic lines (the app's
// console).
using LogFn = std::function<void(const std::string& line)>;

class WebViewPlugin {
public:
    virtual ~WebViewPlugin() = default;
    // A web view drawn as a child of `canvas`; scale is canvas pixels (its
    // widget coordinates) per content unit, so frames given in content units
    // land on the canvas.
    virtual std::unique_ptr<engine::NativeWebView> create(QWidget* canvas, double scaleX,
                                                          double scaleY) = 0;
};

class MediaPlugin {
public:
    virtual ~MediaPlugin() = default;
    // Builds the text-to-speech engine: the slow part, so it is separate.
    virtual std::unique_ptr<engine::Speech> createSpeech() = 0;
    // Sound effects read from paths relative to `bundleDir` (see
    // media/qtSound.h).
    virtual std::unique_ptr<engine::Sound> createSound(const std::string& bundleDir) = 0;
};

class NetPlugin {
public:
    virtual ~NetPlugin() = default;
    // HTTP over Qt Network (see net/qtHttp.h).
    virtual std::unique_ptr<engine::Http> createHttp() = 0;
    // Passwords in the system's secret store (see net/qtCredentials.h).
    virtual std::unique_ptr<engine::Credentials> createCredentials() = 0;
};

// The factories return a new object that the caller owns.
using WebViewPluginEntry = WebViewPlugin* (*)();
using MediaPluginEntry = MediaPlugin* (*)(const LogFn& log);
using NetPluginEntry = NetPlugin* (*)();

inline constexpr const char* kWebViewLibrary = "lexicon_webview";
inline constexpr const char* kWebViewEntry = "lexiconWebViewPluginV1";
inline constexpr const char* kMediaLibrary = "lexicon_media";
inline constexpr const char* kMediaEntry = "lexiconMediaPluginV2";
inline constexpr const char* kNetLibrary = "lexicon_net";
inline constexpr const char* kNetEntry = "lexiconNetPluginV1";

}  // namespace platform

// Declared here so that each plugin's definition is checked against the type
// the host resolves.
extern "C" {
platform::WebViewPlugin* lexiconWebViewPluginV1();
platform::MediaPlugin* lexiconMediaPluginV2(const platform::LogFn& log);
platform::NetPlugin* lexiconNetPluginV1();
}
