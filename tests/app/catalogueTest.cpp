/*
 * Tests parsing a catalogue of files from JSON text, the rule for which class sees an entry, and
 * the title made from a file name; the tests share no state.
 */
#include <gtest/gtest.h>

#include "core/catalogue.h"

namespace {

using app::CatalogueEntry;
using app::parseCatalogue;

TEST(Catalogue, KeepsTheEntriesThatNameAFileInOrder) {
    // Three of the six items survive: the bare string, the object without 檔名 and the one whose 檔名
    // is a number are dropped without failing the rest.
    auto entries = parseCatalogue(R"([
        {"檔名": "b.json", "版本": 3, "權限": "A1,B2"},
        "not an entry",
        {"版本": 2},
        {"檔名": 7},
        {"檔名": "a.json", "版本": "4"},
        {"檔名": "c.json", "權限": 5}
    ])");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].file, "b.json");
    EXPECT_EQ((*entries)[0].version, 3);
    EXPECT_EQ((*entries)[0].classes, "A1,B2");
    EXPECT_EQ((*entries)[1].file, "a.json");
    EXPECT_FALSE((*entries)[1].version) << "a version in text is no version";
    // A 權限 that is no text keeps the entry but flags it, which sets it apart from an entry open to
    // everybody.
    EXPECT_TRUE((*entries)[2].unreadableClasses);
}

TEST(Catalogue, TextThatIsNoArrayIsNoCatalogue) {
    for (const char* text : {"", "{}", "{\"error\":\"maintenance\"}", "[1,", "null"})
        EXPECT_FALSE(parseCatalogue(text)) << text;
    // An empty array still parses: having no entries differs from having no catalogue.
    EXPECT_TRUE(parseCatalogue("[]"));
}

TEST(Catalogue, WhichEntriesAClassSees) {
    struct Case {
        CatalogueEntry entry;
        std::string myClass;
        bool listed;
    };
    // The class test passes a list that does not name it, but neither unreadable classes nor
    // parts_of_speech.json.
    const Case cases[] = {
        {{.file = "open.json"}, "A1", true},
        {{.file = "open.json"}, "0", true},
        {{.file = "ab.json", .classes = "A1,B2"}, "B2", true},
        {{.file = "ab.json", .classes = "A1,B2"}, "C3", false},
        {{.file = "ab.json", .classes = "A1,B2"}, "test", true},
        {{.file = "none.json", .classes = ""}, "A1", false},
        {{.file = "odd.json", .unreadableClasses = true}, "test", false},
        {{.file = "parts_of_speech.json"}, "test", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.entry.listedFor(c.myClass), c.listed) << c.entry.file << " for " << c.myClass;
}

TEST(Catalogue, ABooksTitleIsItsFileNameWithoutJson) {
    EXPECT_EQ(app::bookTitle("高中核心單字.json"), "高中核心單字");
    EXPECT_EQ(app::bookTitle("notes.json.json"), "notes.json");
    EXPECT_EQ(app::bookTitle("plain"), "plain");
}

}  // namespace
