// lexicon_essay_filler SET FILLER BYTES OUTPUT: writes the model-essay set
// SET (a JSON array, newest year first) followed by filler years, older and
// older, until the output holds at least BYTES bytes; then OUTPUT holds the
// set the app embeds. Each filler year takes one theme of FILLER (prompts,
// paragraphs and grading comments written for this purpose) and puts its
// essays together from that theme's paragraphs, so the set has the size of a
// real one without hundreds of hand-written essays. The result is the same
// on every run.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "writeThroughTemporary.h"

using json = nlohmann::json;

namespace {

json readJson(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

bool isFiller(const json& filler) {
    if (!filler.is_object() || !filler.value("comments", json()).is_array()) return false;
    const json& themes = filler.value("themes", json());
    if (!themes.is_array() || themes.empty() || filler["comments"].empty()) return false;
    for (const json& t : themes)
        for (const char* key : {"openings", "bodies", "closings"})
            if (!t.is_object() || !t.value(key, json()).is_array() || t[key].size() != 2)
                return false;
    return true;
}

// A filler essay of a theme: an opening, one body or both in either order,
// and a closing, as `combination` picks them; `tabs` indents each paragraph
// with a tab.
std::string essayText(const json& theme, size_t combination, bool tabs) {
    const std::string indent = tabs ? "\t" : "";
    std::string text = indent + theme["openings"][combination & 1].get<std::string>();
    const json& bodies = theme["bodies"];
    switch ((combination >> 1) & 3) {
        case 0:
            text += "\n" + indent + bodies[0].get<std::string>();
            break;
        case 1:
            text += "\n" + indent + bodies[1].get<std::string>();
            break;
        case 2:
            text += "\n" + indent + bodies[0].get<std::string>() + "\n" + indent +
                    bodies[1].get<std::string>();
            break;
        default:
            text += "\n" + indent + bodies[1].get<std::string>() + "\n" + indent +
                    bodies[0].get<std::string>();
    }
    return text + "\n" + indent + theme["closings"][(combination >> 3) & 1].get<std::string>();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SET FILLER BYTES OUTPUT\n", argv[0]);
        return 2;
    }
    json set = readJson(argv[1]);
    json filler = readJson(argv[2]);
    const size_t bytes = std::strtoul(argv[3], nullptr, 10);
    if (!set.is_array() || set.empty() || !set.back().value("年度", json()).is_number()) {
        std::fprintf(stderr, "%s: not an essay set ending in an essay with a year\n", argv[1]);
        return 1;
    }
    if (!isFiller(filler)) {
        std::fprintf(stderr, "%s: not a filler bank\n", argv[2]);
        return 1;
    }
    long oldest = std::lround(set.back()["年度"].get<double>());
    for (const json& essay : set)
        if (essay.value("年度", json()).is_number())
            oldest = std::min(oldest, std::lround(essay["年度"].get<double>()));

    const json& themes = filler["themes"];
    const json& comments = filler["comments"];
    const size_t perYear[] = {5, 6, 4, 7, 5, 3, 6};
    for (size_t y = 0; set.dump(2).size() < bytes; ++y) {
        const json& theme = themes[y % themes.size()];
        const size_t count = perYear[y % std::size(perYear)];
        for (size_t k = 0; k < count; ++k) {
            set.push_back({{"年度", oldest - 1 - static_cast<long>(y)},
                           {"篇數", k + 1},
                           {"題目", theme["題目"]},
                           {"文章", essayText(theme, y * 5 + k, y % 4 == 3)},
                           {"評分說明", comments[(y + k) % comments.size()]},
                           {"圖片", ""}});
        }
    }

    return writeThroughTemporary(argv[4], set.dump(2) + "\n") ? 0 : 1;
}
