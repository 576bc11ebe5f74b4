/*
 * Pins down how JSON maps and lists are loaded from and saved to the documents directory. Tests
 * write raw file contents through the harness, call the load or save function, then compare the
 * result, the files left on disk and the log. The central rule is that content which cannot be
 * used is renamed aside before an empty result is returned, so that a later save cannot destroy
 * it. Saves either replace the whole file or leave the old one untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/jsonTable.h"
#include "support/harness.h"

using testing_support::Harness;
using json = nlohmann::json;

namespace {

bool logged(const Harness& h, const std::string& line) {
    const auto& lines = h.system.logLines;
    // The whole line must match, not just a part of it.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The names in the documents directory that are not the start-up's own.
std::vector<std::string> leftovers(const Harness& h, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(h.documentsDir())) {
        std::string name = entry.path().filename().string();
        // Matches the prefix anywhere in the name, so a temporary or set-aside file with something
        // put in front or behind is caught as well.
        if (name.find(prefix) != std::string::npos) names.push_back(name);
    }
    // Directory iteration has no defined order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(JsonTable, LoadingReadsObjectsAndKeepsAnythingElseAside) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // absent: no file
        json map;
        bool movedAside;
    };
    // An empty array counts as an empty map and stays in place, whitespace included, but an array
    // with entries is moved aside, since its contents would be lost by treating it as an empty
    // map. Valid JSON of another type, such as null or 5, is moved aside just like broken text.
    const Case cases[] = {
        {"missing", std::nullopt, json::object(), false},
        {"empty table", "[]", json::object(), false},
        {"empty table with spaces", " [ ]\n", json::object(), false},
        {"empty map", "{}", json::object(), false},
        {"map", R"({"apple": 2, "it's": 1})", json{{"apple", 2}, {"it's", 1}}, false},
        {"empty file", "", json::object(), true},
        {"cut off", R"({"apple": 2, )", json::object(), true},
        {"list with entries", "[1, 2]", json::object(), true},
        {"number", "5", json::object(), true},
        {"null", "null", json::object(), true},
        {"text", R"("apple")", json::object(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.content) h.writeDocument("memory.json", *c.content);
        EXPECT_EQ(app::loadJsonMap(*h.app, "memory.json"), c.map);
        if (c.movedAside) {
            EXPECT_EQ(h.document("memory.json.bad"), c.content);
            EXPECT_FALSE(h.document("memory.json"));
            EXPECT_TRUE(logged(h, "Moved unreadable memory.json aside as memory.json.bad"));
        } else {
            EXPECT_FALSE(h.document("memory.json.bad"));
            // For the missing file both sides are empty optionals, which also proves that loading
            // does not create the file.
            EXPECT_EQ(h.document("memory.json"), c.content);
        }
    }
}

TEST(JsonTable, AFileMovedAsideSurvivesTheNextSave) {
    Harness h;
    // Cut off in the middle of a string. The load gives an empty map, the save then creates a new
    // note.json, and the damaged text must remain in the .bad file.
    h.writeDocument("note.json", R"({"apple": "my no)");
    json map = app::loadJsonMap(*h.app, "note.json");
    map["pear"] = "fruit";
    ASSERT_TRUE(app::saveJsonMap(*h.app, "note.json", map));
    EXPECT_EQ(h.document("note.json"), R"({"pear":"fruit"})");
    EXPECT_EQ(h.document("note.json.bad"), R"({"apple": "my no)");
}

TEST(JsonTable, EachFileMovedAsideKeepsItsOwnName) {
    Harness h;
    const std::vector<std::string> broken = {R"({"first": )", "second", R"([1, "third"])"};
    // Each pass overwrites the good file saved by the one before with new broken content. The
    // names go .bad, .bad2, .bad3, so an earlier copy is never replaced by a later one.
    for (const auto& content : broken) {
        h.writeDocument("memory.json", content);
        EXPECT_EQ(app::loadJsonMap(*h.app, "memory.json"), json::object());
        ASSERT_TRUE(app::saveJsonMap(*h.app, "memory.json", json{{"apple", 1}}));
    }
    EXPECT_EQ(h.document("memory.json.bad"), broken[0]);
    EXPECT_EQ(h.document("memory.json.bad2"), broken[1]);
    EXPECT_EQ(h.document("memory.json.bad3"), broken[2]);
    EXPECT_TRUE(logged(h, "Moved unreadable memory.json aside as memory.json.bad3"));
    EXPECT_EQ(h.document("memory.json"), R"({"apple":1})");
}

TEST(JsonTable, SavingWritesTheWholeMapAtomically) {
    struct Case {
        const char* name;
        json map;
        std::string written;
    };
    // Null and the empty array are both written as {}, so the file on disk is an object whichever
    // empty value is passed in. The byte \xff, which cannot occur in UTF-8, becomes EF BF BD
    // instead of making the save fail.
    const Case cases[] = {
        {"empty object", json::object(), "{}"},
        {"null", json(), "{}"},
        {"empty array", json::array(), "{}"},
        {"map", json{{"apple", 1}, {"夜", 3}}, R"({"apple":1,"夜":3})"},
        // A text that is no UTF-8 is saved with a replacement character.
        {"broken text", json{{"a", std::string("\xff")}}, "{\"a\":\"\xEF\xBF\xBD\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Old content is there first, to show that "old" is gone afterwards: the save replaces the
        // map and does not merge into it.
        h.writeDocument("saveWords.json", R"({"old": 1})");
        ASSERT_TRUE(app::saveJsonMap(*h.app, "saveWords.json", c.map));
        EXPECT_EQ(h.document("saveWords.json"), c.written);
        EXPECT_EQ(app::loadJsonMap(*h.app, "saveWords.json"), json::parse(c.written));
        // No temporary file is left beside it.
        EXPECT_EQ(leftovers(h, "saveWords"), std::vector<std::string>{"saveWords.json"});
    }
}

TEST(JsonTable, ASaveThatCannotBeWrittenReportsItAndKeepsTheOldFile) {
    Harness h;
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directories(h.documentsDir() / "memory.json" / "inside");
    EXPECT_FALSE(app::saveJsonMap(*h.app, "memory.json", json{{"apple", 1}}));
    EXPECT_TRUE(logged(h, "Could not save memory.json"));
    EXPECT_TRUE(std::filesystem::is_directory(h.documentsDir() / "memory.json" / "inside"));
    // The failed save must also clean up its temporary file, leaving just the blocking folder.
    EXPECT_EQ(leftovers(h, "memory"), std::vector<std::string>{"memory.json"});
}

TEST(JsonTable, ListsReadArraysAndKeepAnythingElseAside) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // absent: no file
        std::optional<json> list;
        bool movedAside;
    };
    // A list load tells "nothing usable" (nullopt) from "an empty list" ([]), which the map load
    // does not. The empty object is the mirror of the map case: {} is accepted as an empty list
    // and left in place, while {"3": 1} is moved aside.
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt, false},
        {"empty list", "[]", json::array(), false},
        {"empty table", "{}", json::array(), false},
        {"empty table with spaces", " { }\n", json::array(), false},
        {"numbers", "[12, 3, 40]", json{12, 3, 40}, false},
        {"empty file", "", std::nullopt, true},
        {"cut off", "[12, 3", std::nullopt, true},
        {"map with entries", R"({"3": 1})", std::nullopt, true},
        {"number", "7", std::nullopt, true},
        {"null", "null", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.content) h.writeDocument("saveWords2.json", *c.content);
        EXPECT_EQ(app::loadJsonList(*h.app, "saveWords2.json"), c.list);
        if (c.movedAside) {
            EXPECT_EQ(h.document("saveWords2.json.bad"), c.content);
            EXPECT_FALSE(h.document("saveWords2.json"));
            EXPECT_TRUE(logged(h, "Moved unreadable saveWords2.json aside as saveWords2.json.bad"));
        } else {
            EXPECT_FALSE(h.document("saveWords2.json.bad"));
            EXPECT_EQ(h.document("saveWords2.json"), c.content);
        }
    }
}

TEST(JsonTable, ListsAreSavedWholeAtomicallyAndOnlyAsLists) {
    Harness h;
    h.writeDocument("customWordsArray1.json", "[1, 2]");
    // Braces around plain numbers make a JSON array. The order 40, 7 must survive, so the list is
    // not sorted on saving.
    ASSERT_TRUE(app::saveJsonList(*h.app, "customWordsArray1.json", json{40, 7}));
    EXPECT_EQ(h.document("customWordsArray1.json"), "[40,7]");
    // A null value is saved as an empty list, not as the text null, which the list loader would
    // move aside.
    ASSERT_TRUE(app::saveJsonList(*h.app, "customWordsArray1.json", json()));
    EXPECT_EQ(h.document("customWordsArray1.json"), "[]");
    EXPECT_EQ(leftovers(h, "customWordsArray"), std::vector<std::string>{"customWordsArray1.json"});

    // A map is refused and leaves the list as it was.
    EXPECT_FALSE(app::saveJsonList(*h.app, "customWordsArray1.json", json{{"1", 2}}));
    EXPECT_EQ(h.document("customWordsArray1.json"), "[]");

    std::filesystem::create_directories(h.documentsDir() / "saveWords1.json" / "inside");
    EXPECT_FALSE(app::saveJsonList(*h.app, "saveWords1.json", json{1}));
    EXPECT_TRUE(logged(h, "Could not save saveWords1.json"));
}

}  // namespace
