// Question sets of a few papers and the ways into the past-exam screens, for
// the tests of the kind and section screen, the paper list and the
// statistics.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/widgets/tableView.h"
#include "exams/examSets.h"
#include "exams/examState.h"
#include "support/findTable.h"
#include "support/harness.h"
#include "support/testScreen.h"

namespace exam_screens {

using json = nlohmann::json;
using testing_support::Harness;

// One question of a main set; `extra` adds or replaces fields.
inline json question(double year, int type, const std::string& id, json extra = json::object()) {
    json q = {{"ZZ", year}, {"Type", type}, {"N", id},      {"Q", "The word _ fits."},
              {"A", "one"}, {"B", "two"},   {"C", "three"}, {"D", "four"},
              {"R", "A"}};
    q.update(extra);
    return q;
}

// Appends a paper of `count` questions of `type` to `set`, with the ids
// "<year>_<type>_1", "<year>_<type>_2", ...
inline void addPaper(json& set, double year, int type, int count) {
    for (int i = 1; i <= count; ++i)
        set.push_back(question(year, type,
                               std::to_string(static_cast<int>(year)) + "_" + std::to_string(type) +
                                   "_" + std::to_string(i)));
}

// Appends a paper of passages to `set`: passage k holds sizes[k] questions,
// only its first one carrying the passage text "<year> passage <k>".
inline void addPassagePaper(json& set, double year, int type, const std::vector<int>& sizes) {
    int number = 1;
    for (size_t k = 0; k < sizes.size(); ++k)
        for (int i = 0; i < sizes[k]; ++i, ++number) {
            json q = question(year, type,
                              std::to_string(static_cast<int>(year)) + "_" + std::to_string(type) +
                                  "_" + std::to_string(number));
            q["QQ"] = i == 0 ? std::to_string(static_cast<int>(year)) + " passage " +
                                   std::to_string(k + 1)
                             : "";
            set.push_back(q);
        }
}

// The screens read `set` in place of the compiled-in set `name` ("exam1").
inline void useSet(Harness& h, const std::string& name, const json& set) {
    app::exams::examSets(*h.app).replaced[name] = set.dump();
}

inline void go(Harness& h, const std::string& scene) {
    h.engine->scenes().removeScene(scene);
    h.engine->scenes().gotoScene(scene);
    h.advance(10);
}

// The paper list of `section` of `kind`, entered afresh as from the section
// screen.
inline void openPapers(Harness& h, const std::string& kind, const std::string& section) {
    auto& es = app::exams::examState(*h.app);
    es.select0 = kind;
    es.select1 = section;
    go(h, "pastExamPage2");
}

// Stand-ins for the screens the paper list leads to; like the real ones,
// they go back to the paper list and remove the screen they came from.
inline void addStandIns(Harness& h) {
    for (const char* name : {"pastExamQuiz", "pastExamStatistics"})
        testing_support::addTestScreen(h, name, "pastExamPage2", [&h](engine::Scene&) {
            h.engine->scenes().removeScene("pastExamPage2");
        });
}

// A row of the list on show, as drawn: its texts in drawing order and the
// fill of its background.
struct Row {
    std::vector<std::string> texts;
    engine::Color fill;
    engine::GroupPtr group;
};

inline void collectTexts(const engine::Group& group, std::vector<std::string>& out) {
    for (const auto& child : group.children()) {
        if (child->kind() == engine::DisplayObject::Kind::Group)
            collectTexts(static_cast<const engine::Group&>(*child), out);
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) out.push_back(text->text());
    }
}

// The rendered rows of the list of the screen on show, top to bottom.
inline std::vector<Row> rows(const Harness& h) {
    engine::Scene* scene = h.engine->scenes().current();
    engine::TableView* table = scene ? testing_support::findTable(scene->view()) : nullptr;
    if (!table) throw std::runtime_error("no list on " + h.scene());
    std::vector<Row> out;
    for (const auto& child : table->content().children()) {
        auto group = std::dynamic_pointer_cast<engine::Group>(child);
        if (!group || group->children().empty()) continue;
        Row row{{}, group->children().front()->fill.value_or(engine::Color{}), group};
        collectTexts(*group, row.texts);
        out.push_back(std::move(row));
    }
    std::sort(out.begin(), out.end(),
              [](const Row& a, const Row& b) { return a.group->y < b.group->y; });
    return out;
}

// The first text of each row: its label.
inline std::vector<std::string> labels(const Harness& h) {
    std::vector<std::string> out;
    for (const Row& row : rows(h)) out.push_back(row.texts.empty() ? "" : row.texts.front());
    return out;
}

// The rows tinted in the theme colour, by position from 0.
inline std::vector<size_t> tintedRows(const Harness& h) {
    std::vector<size_t> out;
    const std::vector<Row> all = rows(h);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].fill.a > 0.1) out.push_back(i);
    return out;
}

inline std::vector<std::string> ids(const app::exams::QuestionList& questions) {
    std::vector<std::string> out;
    for (const auto& q : questions) out.push_back(q->id());
    return out;
}

}  // namespace exam_screens
