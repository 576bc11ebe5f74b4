// MediaLoader and the media plugin on a machine without an audio device:
// speech and sound must fail quietly, and nothing of the media stack may be
// loaded before it is used.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mediaLoader.h"
#include "realTimeWait.h"

namespace {

using platform_test::settle;
using platform_test::waitFor;

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Whether a shared library whose name contains `name` is mapped into this
// process.
bool loaded(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream all;
    all << maps.rdbuf();
    return all.str().find(name) != std::string::npos;
}

// A short silent 16-bit mono WAV file.
void writeWav(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 samples = 800, rate = 8000;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) out << qint16(0);
}

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bundle.isValid());
        writeWav(bundle.filePath("tap.wav"));
    }

    // The plugin is looked for on first use; without it there is nothing to
    // test.
    bool pluginMissing() const { return contains(lines, "unavailable: Cannot load library"); }

    QTemporaryDir bundle;
    std::vector<std::string> lines;
    platform::MediaLoader media{bundle.path().toStdString(),
                                [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(MediaTest, SpeechWithoutAudioFailsQuietly) {
    int started = 0, done = 0, failed = 0;
    engine::SpeechEvents events{
        .onStart = [&] { ++started; }, .onDone = [&] { ++done; }, .onFailed = [&] { ++failed; }};
    // As at start-up: words before the engine exists, then the warm-up.
    media.speech()->speak("apple", {.rate = 0.9}, events);
    media.warmUpLater();
    // Ends either way: spoken (a machine with audio) or failed with a line.
    ASSERT_TRUE(waitFor([&] { return done + failed > 0 || contains(lines, "speech"); }, 10000))
        << "speech neither finished nor failed";
    if (pluginMissing()) GTEST_SKIP() << "the media plugin was not built";
    settle(100);
    if (contains(lines, "speech failed")) {
        EXPECT_EQ(lines.size(), 1u) << "one line for the failure";
        EXPECT_EQ(started, 0);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(failed, 1) << "the failure is the utterance's one end";
    } else {
        EXPECT_EQ(started, 1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(failed, 0);
    }

    // And it keeps failing quietly: the next words, a stop, more words,
    // each ending once.
    const int ends = done + failed;
    media.speech()->speak("banana", {}, events);
    media.speech()->stop();
    media.speech()->speak("cherry", {.pitch = 3, .rate = -2, .volume = 5}, events);
    EXPECT_TRUE(waitFor([&] { return done + failed == ends + 2; }, 10000));
    settle(300);
    EXPECT_EQ(done + failed, ends + 2);
}

// Every "sound/..." path named in the app's sources.
std::set<std::string> soundsTheAppRequests() {
    std::set<std::string> paths;
    const std::regex literal(R"re("(sound/[^"]+)")re");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(LEXICON_SOURCE_DIR) + "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
            paths.insert((*it)[1]);
    }
    return paths;
}

// Decodes through the plugin, as the app does once its first frame is up.
std::map<std::string, bool> decodeAll(platform::MediaLoader& media,
                                      const std::set<std::string>& paths) {
    // Shared with the callbacks, which may come after a time-out here.
    auto decoded = std::make_shared<std::map<std::string, bool>>();
    media.warmUpLater();
    for (const std::string& path : paths)
        media.sound()->load(path, [decoded, path](bool ok) { (*decoded)[path] = ok; });
    waitFor([&] { return decoded->size() == paths.size(); }, 10000);
    return *decoded;
}

TEST(MediaSounds, EverySoundTheAppRequestsDecodesWithTheRealDecoder) {
    const std::set<std::string> paths = soundsTheAppRequests();
    ASSERT_TRUE(paths.count("sound/btn.mp3")) << "the side menu's tap";
    std::vector<std::string> lines;
    platform::MediaLoader media(LEXICON_BUNDLE_DIR,
                                [&](const std::string& line) { lines.push_back(line); });
    std::map<std::string, bool> decoded = decodeAll(media, paths);
    for (const std::string& path : paths) {
        ASSERT_TRUE(decoded.count(path)) << path << " neither decoded nor failed";
        EXPECT_TRUE(decoded[path]) << path;
        EXPECT_FALSE(contains(lines, path + " (")) << path << " was reported";
    }
}

TEST_F(MediaTest, ASoundThatCannotBeDecodedIsReportedOnce) {
    {
        QFile broken(bundle.filePath("broken.mp3"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(2000, 'x'));
    }
    std::map<std::string, bool> decoded = decodeAll(media, {"broken.mp3", "sound/missing.mp3"});
    EXPECT_EQ(decoded,
              (std::map<std::string, bool>{{"broken.mp3", false}, {"sound/missing.mp3", false}}));
    // Asked again, played, on every kind of channel: no second line.
    for (const char* path : {"broken.mp3", "sound/missing.mp3"}) {
        media.sound()->load(path);
        media.sound()->play(path, 2);
        media.sound()->play(path, 0);
        media.sound()->play(path, engine::kSoundChannels + 1);
    }
    settle(100);
    for (const char* path : {"broken.mp3", "sound/missing.mp3"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) {
                                    return l.starts_with(
                                        "sound cannot be played: " + std::string(path) + " (");
                                }),
                  1);
    }
}

TEST_F(MediaTest, SoundWithoutAudioFailsQuietly) {
    media.sound()->setVolume(0.5);
    media.sound()->play("tap.wav");
    media.sound()->play("tap.wav");
    media.sound()->play("sound/missing.wav");
    media.sound()->play("sound/missing.wav");
    if (pluginMissing()) GTEST_SKIP() << "the media plugin was not built";
    settle(300);
    std::vector<std::string> missing;
    for (const std::string& line : lines)
        if (line.find("sound/missing.wav") != std::string::npos) missing.push_back(line);
    EXPECT_EQ(missing.size(), 1u) << "a missing file is reported once";
    // Without an audio device a sound that decodes cannot be played either:
    // reported once too (with a device it plays and nothing is logged).
    size_t tap = 0;
    for (const std::string& line : lines) tap += line.find("tap.wav") != std::string::npos;
    EXPECT_LE(tap, 1u);
    if (tap == 1) {
        EXPECT_TRUE(contains(lines, "sound cannot be played: tap.wav (no audio output)"));
    }
}

// Start-up must not pay for Qt TextToSpeech or Qt Multimedia: speaking,
// setting volumes and loading sounds load nothing until the warm-up. Runs in a fresh
// process, so that no earlier test has loaded them.
TEST(MediaLoaderDeathTest, LoadsTheMediaStackOnlyAtTheWarmUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto check = [](bool ok, const char* what) {
        if (ok) return;
        std::fprintf(stderr, "%s\n", what);
        std::_Exit(1);
    };
    EXPECT_EXIT(
        {
            std::vector<std::string> lines;
            platform::MediaLoader media(".", [&](const std::string& l) { lines.push_back(l); });
            auto mediaLoaded = [] {
                return loaded("libQt6TextToSpeech") || loaded("libQt6Multimedia");
            };
            media.sound()->setVolume(0.5);
            media.sound()->setVolume(0.3, 2);
            media.sound()->load("sound/btn.mp3");
            media.speech()->speak(" ", {.volume = 0.1});
            settle(200);
            check(!mediaLoaded(), "loaded before the warm-up");
            media.warmUpLater();
            check(!mediaLoaded(), "loaded inside warmUpLater()");
            check(waitFor([&] { return loaded("libQt6TextToSpeech") || !lines.empty(); }),
                  "not loaded by the warm-up");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
