// A further word card with swipe paging: plainer sizes, the first three
// examples, each with its speaker on its translation's line, a "例句" tag
// only over example 1, and a "詞性" tag that shows a fixed text.
#pragma once

#include "study/cardVariant.h"

namespace app {

class Words1Copy2 : public CardVariant {
public:
    explicit Words1Copy2(App& app) : CardVariant(app, {}) {}
};

}  // namespace app
