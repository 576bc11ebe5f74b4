// The quote screen "名言佳句": one quote at a time as tappable words with its
// translation below, a heart that keeps it as a favourite, a speaker that
// reads it and "下一句" for a random quote. "儲存紀錄" leads to the
// favourites list when there were favourites at the build.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/app.h"
#include "lib/screen.h"
#include "lookup/mottoHeart.h"
#include "lookup/quotes.h"

namespace app {

class Motto : public Screen {
public:
    explicit Motto(App& app);

private:
    void build() override;
    void addTitleBar(bool withFavourites);
    void addBottomRow();
    // Shows quote `number` in place of the one on screen and records it as
    // the one shown last.
    void showQuote(std::optional<int> number);
    void toggleHeart();
    void speak();

    std::vector<Quote> quotes_;
    std::optional<int> shown_;
    std::shared_ptr<engine::Group> quoteLayer_;
    std::unique_ptr<MottoHeart> heart_;
};

}  // namespace app
