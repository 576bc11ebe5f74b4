#include "assets.h"

namespace assets {

std::vector<Asset> allAssets() {
    std::vector<Asset> all;
    for (auto group : {titleBarAssets, titleBarIconAssets, alertAssets, loginAssets, homeAssets,
                       webViewAssets, markerAssets, cardAssets, checkBoxAssets, articleAssets}) {
        auto more = group();
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

}  // namespace assets
