// A small class of word books for the lookup's tests: headwords that differ
// only in case, apostrophes, spaces, UTF-8 and escapes, headwords repeated in
// a book and across books, elements that are no records, and books that are
// missing, no JSON array, broken part way or listed twice.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/wordRecord.h"
#include "lookup/lookupRow.h"
#include "support/harness.h"

namespace lookup_fixture {

using json = nlohmann::json;

// A record's JSON text, in the order of the shipped books' fields.
inline std::string word(const std::string& a, const std::string& meaning, json extra = {}) {
    json r = {{"Unit", 1}, {"A", a}, {"C", meaning}};
    if (extra.is_object()) r.update(extra);
    return r.dump();
}

inline std::string bookOf(std::initializer_list<std::string> records) {
    std::string text = "[\n";
    for (const std::string& r : records) text.append(text.size() > 2 ? ",\n" : "").append(r);
    return text.append("\n]\n");
}

// Twenty-five headwords that begin with "re", in no alphabetical order.
inline std::vector<std::string> reWords() {
    return {"read",   "reach",   "react",  "ready",  "real",    "realize", "reason",
            "recall", "receive", "recent", "record", "recover", "red",     "reduce",
            "refer",  "reflect", "refuse", "regard", "region",  "regret",  "reject",
            "relax",  "release", "rely",   "remain"};
}

inline std::string firstBook() {
    std::string text = bookOf({
        word("apple", "(n.) 蘋果",
             {{"Unit", "1-1"},
              {"title0", "1-1 水果"},
              {"title", "在市場"},
              {"No", 1},
              {"B", "ˋæpḷ"},
              {"s1", "An *apple* a day.\nKeeps the doctor away."},
              {"ss1", "一天一蘋果。"}}),
        word("Apple", "(n.) 蘋果公司", {{"No", 2}, {"CCC", "(n.) 一家公司"}}),
        word("APPLE pie", "(n.) 蘋果 派"),
        "17",
        R"({"Unit": 1, "No": 5, "B": "no headword"})",
        R"({"Unit": 1, "A": 42, "C": "(n.) 數字"})",
        word("applied", "(adj.) 應用的"),
        word("apply", "(v.) 申請"),
        word("can't", "(aux.) 不能"),
        word("can''t", "(aux.) 兩個撇號"),
        word("cannot", "(aux.) 不能"),
        word("o'clock", "(adv.) 點鐘"),
        word("look up", "(phr.) 查詢"),
        word("look-up", "(n.) 查詢"),
        word("café", "(n.) 咖啡館"),
        R"({"Unit": 1, "A": "Caf\u00e9 au lait", "C": "(n.) \u725b\u5976\u5496\u5561"})",
        word("naïve", "(adj.) 天真的"),
        word("Zoë", "(n.) 人名"),
        word("ZOË", "(n.) 人名"),
        word("über", "(prep.) 超級"),
        word("中文", "(n.) 中文"),
        word("smile😀", "(v.) 微笑"),
        R"({"Unit": 2, "A": "say \"hi\"", "C": "(phr.) 打招呼", "s1": "Tab\there"})",
        R"({"Unit": 2, "A": "back\\slash", "C": "(n.) 反斜線"})",
        R"({"Unit": 2, "A": "first", "A": "second", "C": "(adj.) 第二的"})",
        R"({"Unit": 2, "A": "kept", "A": 7, "C": "(n.) 不是文字"})",
        R"({"Unit": 2, "\u0041": "escaped key", "C": "(n.) 跳脫的鍵"})",
        word("100%", "(adv.) 完全"),
        word(" spaced", "(n.) 空白開頭"),
        word("apple", "(n.) 又一個蘋果", {{"Unit", 3}}),
    });
    // The "re" words, with "read" twice and "Read" once among them.
    std::vector<std::string> re = reWords();
    re.insert(re.begin() + 5, "read");
    re.insert(re.begin() + 9, "Read");
    std::string more;
    for (const std::string& w : re)
        more.append(",\n").append(word(w, "(v.) 字首 re", {{"Unit", 4}}));
    // Twelve "st" words, the first repeated.
    for (const char* w : {"stand", "star", "stand", "start", "state", "stay", "steal", "step",
                          "stick", "still", "stone", "stop"})
        more.append(",\n").append(word(w, "(v.) 字首 st", {{"Unit", 5}}));
    text.insert(text.rfind(']') - 1, more);
    return text;
}

inline std::string secondBook() {
    std::string text = "[";
    auto add = [&](const std::string& r) { text.append(text.size() > 1 ? ",\n" : "\n").append(r); };
    add(word("apple", "(n.) 蘋果 二", {{"Unit", 1}}));
    add(word("Read", "(v.) 讀 二"));
    add(word("remember", "(v.) 記得"));
    add(word("can't", "(aux.) 不能 二"));
    add(word("zebra", "(n.) 斑馬"));
    // More "st" words: with the first book's they pass the cap here.
    for (const char* w : {"stamp", "stand", "store", "storm", "story", "stove", "straw", "stream",
                          "street", "strong", "study", "style"})
        add(word(w, "(n.) 字首 st 二"));
    add(word("zoo", "(n.) 動物園"));
    return text.append("\n]");
}

// The books of the fixture class in the catalogue's order.
inline std::vector<std::string> titles() {
    return {"基礎 一", "缺檔", "進階 二", "壞檔", "斷檔", "雜項", "進階 二", "BOM檔", "截檔"};
}

inline void writeBooks(const testing_support::Harness& h) {
    auto book = [&](const std::string& title, const std::string& text) {
        h.writeDocument("data/" + title + ".json", text);
    };
    book("基礎 一", firstBook());
    book("進階 二", secondBook());
    book("壞檔", R"({"A": "not an array", "C": "(n.) 物件"})");
    // Malformed part way: the records before the fault stay. A file that
    // breaks off is none at all.
    book("斷檔", R"([{"A": "broken1", "C": "(n.) 一"}, {"A": "broken2", "C": "(n.) 二"},)"
                 R"( {"A": "broken3", "B" "no colon"}, {"A": "broken4"}])");
    book("截檔", R"([{"A": "cut off", "C": "(n.) 一"}, {"A": )");
    book("雜項", bookOf({
                     R"({"A": "bad escape", "B": "\q", "C": "(n.) 壞的跳脫"})",
                     R"({"A": "odd values", "No": "seven", "Unit": true, "C": ["x"]})",
                     R"({"A": "numbers", "No": 1e3, "Unit": 2.5, "C": "(n.) 數字"})",
                     R"({"A": "  two  spaces ", "C": "(n.) 兩個空白"})",
                 }));
    book("BOM檔", "\xEF\xBB\xBF" + bookOf({word("bom", "(n.) 位元組順序記號")}));
}

inline testing_support::HarnessOptions options() {
    testing_support::HarnessOptions o;
    o.start = false;
    return o;
}

// All fields of a record that a book gives it.
inline bool sameFields(const app::WordRecord& a, const app::WordRecord& b) {
    return a.Unit == b.Unit && a.title0 == b.title0 && a.title == b.title && a.No == b.No &&
           a.A == b.A && a.B == b.B && a.C == b.C && a.CCC == b.CCC && a.s == b.s && a.ss == b.ss;
}

// Whole-character prefixes of a text, the shortest first.
inline std::vector<std::string> prefixes(const std::string& text) {
    std::vector<std::string> out;
    for (size_t n = 1; n <= text.size(); ++n)
        if (n == text.size() || (static_cast<unsigned char>(text[n]) & 0xC0) != 0x80)
            out.push_back(text.substr(0, n));
    return out;
}

// Rows as text, for messages that show where two lists part.
inline std::string describe(const std::vector<app::LookupRow>& rows) {
    std::string out;
    for (const app::LookupRow& r : rows)
        out += r.word->A + " [" + std::to_string(r.book) + ":" + std::to_string(r.position) +
               " red " + std::to_string(r.redBytes) + "]\n";
    return out;
}

inline void expectSameRows(const std::vector<app::LookupRow>& got,
                           const std::vector<app::LookupRow>& expected, const std::string& query) {
    SCOPED_TRACE("query \"" + query + "\"");
    ASSERT_EQ(describe(got), describe(expected));
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(sameFields(*got[i].word, *expected[i].word)) << "row " << i;
}

}  // namespace lookup_fixture
