// The entry to past-exam practice, "考古題": three exam-kind tabs under the
// title bar and the numbered sections of the chosen kind. The kind is kept
// in the record "pastExamSelect0", the last section of each kind in
// pastExamSelect1.json; a section row opens its paper list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/engine.h"
#include "lib/screen.h"

namespace app {

class PastExamPage1 : public Screen {
public:
    explicit PastExamPage1(App& app);

private:
    void build() override;
    // Builds the tabs and the section rows of the chosen kind afresh.
    void showKind();
    void addMenu1(engine::Group& group);
    void addSections(engine::Group& group);
    void chooseKind(const std::string& kind);
    void openSection(const std::string& section);

    std::shared_ptr<engine::Group> kindHolder_;
    std::vector<std::string> sections_;
};

}  // namespace app
