// Decodes a sound file (MP3, WAV, whatever the media backend reads) into
// PCM with Qt Multimedia's decoder, without blocking: the decoder works on
// its own threads and reports on this one.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <functional>
#include <optional>
#include <string>

class QObject;
class QString;

namespace platform {

struct DecodedSound {
    QAudioFormat format;
    QByteArray pcm;  // whole frames in `format`
};

// Qt 6.4's FFmpeg decoder reports neither an error nor an end for a file it
// cannot read; a short effect decodes within milliseconds, so one that takes
// this long counts as undecodable.
inline constexpr int kDecodeLimitMs = 3000;

// Decodes `file` and calls `done` once, on this thread: with the sound, or
// with nothing and the reason. The decoding belongs to `owner`: when the
// owner is destroyed first, it stops and `done` never runs.
void decodeSound(const QString& file, QObject& owner,
                 std::function<void(std::optional<DecodedSound>, const std::string& error)> done);

}  // namespace platform
