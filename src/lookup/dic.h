// The word lookup "單字查詢": a search field over the headwords of every book
// of the class; after each change of the query it lists at most 20 matches
// in the books' order, the typed part in red, and a row opens that one word's
// card. The query that led to a card is shown again when the student comes
// back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrollView.h"
#include "lib/screen.h"
#include "lookup/lookupRow.h"

namespace app {

class Dic : public Screen {
public:
    explicit Dic(App& app);

private:
    void build() override;
    void leaving() override;
    void addSearchBand(double top, double height);
    void search(const std::string& query);
    void addRow(const LookupRow& row, size_t index);
    void open(const LookupRow& row);
    void hideKeyboard();

    // The class's books as the screen loaded, in the home screen's order.
    std::vector<std::string> titles_;
    // Gone once the screen starts to hide.
    engine::NativeTextInput* field_ = nullptr;
    std::shared_ptr<engine::ScrollView> list_;
    std::shared_ptr<engine::Button> clear_;
    std::shared_ptr<engine::Text> hint_;
    std::vector<LookupRow> rows_;
};

}  // namespace app
