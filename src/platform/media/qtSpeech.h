// Speech through Qt TextToSpeech, the "flite" engine where it is installed.
// Qt 6.4 reports only changes of the engine's state (no word boundaries).
// With no audio device the engine fails at the first say() and stays in its
// error state.
#pragma once

#include "platform/media/utteranceSpeech.h"

namespace platform {

class QtSpeech : public UtteranceSpeech {
public:
    explicit QtSpeech(LogFn log);
};

}  // namespace platform
