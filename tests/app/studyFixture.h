// Small word books and the ways into the unit list and the word list, for the
// tests of word study.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/widgets/tableView.h"
#include "support/findTable.h"
#include "support/harness.h"
#include "support/listDrags.h"
#include "support/testScreen.h"

namespace study_fixture {

using json = nlohmann::json;
using testing_support::Harness;

// One record of a book file; `extra` adds or replaces fields.
inline json word(json unit, double no, const std::string& a, json extra = json::object()) {
    json r = {{"Unit", std::move(unit)}, {"No", no}, {"A", a}, {"C", "(n.) " + a}};
    r.update(extra);
    return r;
}

inline void writeBook(const Harness& h, const std::string& title, const std::string& content) {
    h.writeDocument("data/" + title + ".json", content);
}

// Opens the unit list afresh on the book at `position` (from 1) of `titles`,
// as the home screen does.
inline void openBook(Harness& h, std::vector<std::string> titles, int position = 1) {
    h.app->state.shell.level0topic = std::move(titles);
    h.app->state.shell.levelSelect = position;
    h.engine->scenes().removeScene("level");
    h.engine->scenes().gotoScene("level");
    h.advance(10);
}

using testing_support::findTable;

// The list of the screen on show.
inline engine::TableView& list(const Harness& h) {
    engine::Scene* scene = h.engine->scenes().current();
    engine::TableView* table = scene ? findTable(scene->view()) : nullptr;
    if (!table) throw std::runtime_error("no list on " + h.scene());
    return *table;
}

inline void collectTexts(const engine::Group& group, double size,
                         std::vector<std::shared_ptr<engine::Text>>& out) {
    for (const auto& child : group.children()) {
        if (child->kind() == engine::DisplayObject::Kind::Group)
            collectTexts(static_cast<const engine::Group&>(*child), size, out);
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child);
            text && text->size() == size)
            out.push_back(text);
    }
}

// The texts of one size in the list's rows, top to bottom.
inline std::vector<std::string> rowTexts(const Harness& h, double size) {
    std::vector<std::shared_ptr<engine::Text>> texts;
    collectTexts(list(h).content(), size, texts);
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return a->contentBounds().yMin < b->contentBounds().yMin;
    });
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t->text());
    return out;
}

inline engine::Point centreOf(const Harness& h, const std::string& text) {
    auto t = h.findText(text);
    if (!t) throw std::runtime_error("not shown: " + text);
    engine::Bounds b = t->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Stand-ins for the screens the word study leads to; like the real ones,
// they remove the screen they came from.
inline void addStandIn(Harness& h, const std::string& name, const std::string& back,
                       const std::string& removes) {
    testing_support::addTestScreen(
        h, name, back, [&h, removes](engine::Scene&) { h.engine->scenes().removeScene(removes); });
}

}  // namespace study_fixture
