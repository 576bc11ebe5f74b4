// Books of numbered words and the ways into the combined word list and its
// pages, for their tests.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/widgets/flipFaces.h"
#include "studyFixture.h"

namespace combined_fixture {

using json = nlohmann::json;
using study_fixture::Harness;

inline const char* kList = "words - 複製 (2)";

// A book of `count` words "w1" ... "wN" (units of 20 records in the file,
// which the 35-word units ignore), each meaning "意思N".
inline json numberedBook(int count) {
    json book = json::array();
    for (int i = 1; i <= count; ++i)
        book.push_back(study_fixture::word((i - 1) / 20 + 1, i, "w" + std::to_string(i),
                                           {{"C", "意思" + std::to_string(i)}}));
    return book;
}

inline testing_support::HarnessOptions withBook(const json& book) {
    testing_support::HarnessOptions o;
    o.documents["data/Book.json"] = book.dump();
    return o;
}

// Stand-ins for the screens the combined list leads to; like the real ones,
// they remove the screen they came from.
inline void addStandIns(Harness& h, const std::string& list = kList) {
    study_fixture::addStandIn(h, "quiz0", "words", list);
    study_fixture::addStandIn(h, "gameover", "", list);
    study_fixture::addStandIn(h, "level", "level0", list);
}

// Opens `scene` afresh on the book "Book" in `mode`, as its neighbours would.
inline void openList(Harness& h, const std::string& mode, int unit = 1,
                     const std::string& scene = kList) {
    auto& s = h.app->state;
    s.shell.level0topic = {"Book"};
    s.shell.levelSelect = 1;
    s.study.page05Mode = mode;
    s.study.select1 = unit;
    h.engine->scenes().removeScene(scene);
    h.engine->scenes().gotoScene(scene);
    h.advance(10);
}

inline std::vector<std::string> listed(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& w : h.app->state.study.showWords) out.push_back(w->A);
    return out;
}

inline std::vector<std::string> words(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("w" + std::to_string(n));
    return out;
}

inline json fileJson(const Harness& h, const std::string& name) {
    auto text = h.document(name);
    return text ? json::parse(*text, nullptr, false) : json();
}

// The row groups of the list that are built, by their index.
inline engine::GroupPtr row(const Harness& h, size_t index) {
    auto& table = study_fixture::list(h);
    const double a = h.app->state.layout.a;
    const double height = 66 * a * h.app->state.layout.ipadScale;
    for (const auto& child : table.content().children())
        if (auto g = std::dynamic_pointer_cast<engine::Group>(child);
            g && std::abs(g->y - height * static_cast<double>(index)) < 1e-6)
            return g;
    return nullptr;
}

// The faces of a built row: its content group's front and back.
inline engine::FlipFaces faces(const Harness& h, size_t index) {
    auto r = row(h, index);
    if (!r) return {};
    for (const auto& child : r->children()) {
        auto content = std::dynamic_pointer_cast<engine::Group>(child);
        if (!content) continue;
        std::vector<engine::GroupPtr> groups;
        for (const auto& c : content->children())
            if (auto g = std::dynamic_pointer_cast<engine::Group>(c)) groups.push_back(g);
        if (groups.size() >= 2) return engine::FlipFaces(*h.engine, groups[0], groups[1]);
    }
    return {};
}

// The middle of row `index` in content units, where a finger taps it.
inline engine::Point rowCentre(const Harness& h, size_t index) {
    auto r = row(h, index);
    engine::Bounds b = r->contentBounds();
    return {120, (b.yMin + b.yMax) / 2};
}

}  // namespace combined_fixture
