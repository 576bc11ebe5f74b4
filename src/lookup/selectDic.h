// The dictionary choice "切換字典", entered from the online dictionary
// screen's gear: which of the five online dictionaries every look-up opens
// (the record "selectDic", also written by the web overlay's chooser), a
// preview of each, and the auto-fill option of the custom word list (the
// record "autoInputMyWords": "0" or unset on, "1" off).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"

namespace app {

class SelectDic : public Screen {
public:
    explicit SelectDic(App& app);

private:
    void build() override;
    void addRows(const std::shared_ptr<engine::ScrollView>& list);
    void addAutoFill(engine::Group& list, double y);
    void choose(int n);

    std::string cameFrom_;
    std::vector<std::weak_ptr<engine::Image>> ticks_;
};

// The page a preview opens for dictionary n: the look-up address of the
// dictionary (with the scheme its setting carries) for the word "preview".
std::string previewAddress(const App& app, int n);

}  // namespace app
