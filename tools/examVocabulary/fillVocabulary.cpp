// lexicon_exam_vocabulary SET BOOK PARTS ALSO_FIT OUTPUT: writes to OUTPUT the
// question set SET (a JSON array, a main set with its vocabulary section
// under "Type" 1) followed by the vocabulary papers made from the example
// sentences of the word book BOOK (vocabularyQuestions.h), with the
// part-of-speech map PARTS and the words that also fit a sentence ALSO_FIT.
// The result is the same on every run.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "vocabularyQuestions.h"
#include "writeThroughTemporary.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

ordered_json readJson(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ordered_json value = ordered_json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) throw vocabulary::Unusable(std::string(path) + ": no JSON");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s SET BOOK PARTS ALSO_FIT OUTPUT\n", argv[0]);
        return 2;
    }
    ordered_json set;
    ordered_json made;
    try {
        set = readJson(argv[1]);
        if (!set.is_array()) throw vocabulary::Unusable(std::string(argv[1]) + ": no array");
        const json book = readJson(argv[2]);
        const json parts = readJson(argv[3]);
        const json alsoFit = readJson(argv[4]);
        made = vocabulary::vocabularyQuestions({book, parts, alsoFit});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::set<std::string> ids;
    for (const ordered_json& q : set)
        if (q.is_object() && q.value("N", json()).is_string()) ids.insert(q["N"]);
    for (const ordered_json& q : made) {
        if (ids.count(q["N"])) {
            std::fprintf(stderr, "%s: the set already holds the id %s\n", argv[1],
                         q["N"].get<std::string>().c_str());
            return 1;
        }
        set.push_back(q);
    }

    // One question a line.
    std::string text = "[\n";
    for (size_t k = 0; k < set.size(); ++k)
        text += set[k].dump() + (k + 1 < set.size() ? ",\n" : "\n");
    return writeThroughTemporary(argv[5], text + "]\n") ? 0 : 1;
}
