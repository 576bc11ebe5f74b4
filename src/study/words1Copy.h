// A further word card without paging: a taller header band, the first three
// examples without a tag, each with a magnifier for the whole sentence over
// its speaker, no part of speech, and a framed note button.
#pragma once

#include "study/cardVariant.h"

namespace app {

class Words1Copy : public CardVariant {
public:
    explicit Words1Copy(App& app)
        : CardVariant(app, {.bandHeight = 92,
                            .paging = false,
                            .swappedMagnifier = true,
                            .meaningTop = 29,
                            .exampleTag = false,
                            .sentenceWidth = 280,
                            .translationWrap = 292,
                            .belowTranslation = 10,
                            .exampleMagnifier = true,
                            .partOfSpeechTag = false,
                            .framedNote = true}) {}
};

}  // namespace app
