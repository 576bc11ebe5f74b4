/*
 * Turns the marked sentences of a word book into multiple-choice questions in passes. The records
 * are first gathered into a table of words and a list of stems, then the extra fitting words are
 * checked against both, each sentence gets its options, and the results are sorted. The table must
 * be complete before options are drawn, since they come from the whole book. Unusable input ends
 * the run with an exception, while a record or sentence that merely yields no question is skipped.
 */
#include "vocabularyQuestions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vocabulary {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Bytes of non-ASCII characters are no word bytes, so a Chinese character beside a word is a
// boundary. The apostrophe is one: "can" does not stand as a word in "can't".
bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'';
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether `word` stands in `text` as whole words (both lower-cased).
bool holdsWord(const std::string& text, const std::string& word) {
    // A hit inside a longer word does not end the search: in "concat cat", "cat" fails at 3 and
    // matches at 7.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !isWordByte(text[at - 1])) &&
            (end == text.size() || !isWordByte(text[end])))
            return true;
    }
    return false;
}

// The parts of speech of a word in one order: "動詞；名詞" is "名詞；動詞".
std::string partsKey(const std::string& parts) {
    static const std::string kSeparator = "；";
    std::vector<std::string> each;
    for (size_t from = 0;;) {
        const size_t at = parts.find(kSeparator, from);
        // For the last part `at` is npos, and substr cuts the huge count off at the end of the
        // string.
        each.push_back(parts.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + kSeparator.size();
    }
    std::sort(each.begin(), each.end());
    std::string key;
    for (const std::string& p : each) key += p + "\n";
    return key;
}

// The stem of a sentence whose one marked span is `word` as a whole word,
// with no other mark; "" for any other sentence.
std::string stemOf(const std::string& sentence, const std::string& word) {
    // "_" is refused because it becomes the blank, which articleBefore finds by its first
    // occurrence.
    if (std::count(sentence.begin(), sentence.end(), '*') != 2 ||
        sentence.find_first_of("_^") != std::string::npos)
        return "";
    const size_t open = sentence.find('*');
    const size_t close = sentence.find('*', open + 1);
    // The comparison is case-sensitive: "*Apple*" gives no stem for the word "apple".
    if (sentence.compare(open + 1, close - open - 1, word) != 0) return "";
    if (open > 0 && isWordByte(sentence[open - 1])) return "";
    if (close + 1 < sentence.size() && isWordByte(sentence[close + 1])) return "";
    // "He ate an *apple*." becomes "He ate an _."
    return sentence.substr(0, open) + "_" + sentence.substr(close + 1);
}

// The article right before the blank of `stem` ("a" or "an"), or "".
std::string articleBefore(const std::string& stem) {
    const std::string before = lower(stem.substr(0, stem.find('_')));
    for (const char* article : {"a", "an"}) {
        const std::string word = std::string(article) + " ";
        // The byte before the article must end another word: "pizza _" also ends in "a " before
        // the blank, but the "z" rules it out.
        if (before.size() >= word.size() && before.ends_with(word) &&
            (before.size() == word.size() || !isWordByte(before[before.size() - word.size() - 1])))
            return article;
    }
    return "";
}

// Whether `word` may follow `article`: a word that the article before the
// blank does not suit would give the answer away.
bool suits(const std::string& article, const std::string& word) {
    if (article.empty()) return true;
    const bool vowel = std::string_view("aeiou").find(lower(word).front()) != std::string::npos;
    return vowel == (article == "an");
}

// The letter of option `k` (from 0).
std::string letter(size_t k) {
    return std::string(1, static_cast<char>('A' + k));
}

// A record without a "Unit" counts under null, so all such records share one unit.
struct Word {
    std::string parts;     // partsKey
    std::set<json> units;  // the units whose records hold it
};

struct Sentence {
    std::string text, word, stem;
    json unit;
};

// What everything about a question is drawn from: 64-bit FNV-1a, the same
// on every machine and in every build.
uint64_t contentHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    // Unsigned bytes keep the hash of non-ASCII text equal where plain char is signed. Ids derive
    // from this value, so a change here renames the questions.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

ordered_json vocabularyQuestions(const Source& source) {
    if (!source.book.is_array()) throw Unusable("the book is not an array of word records");
    if (!source.partsOfSpeech.is_object()) throw Unusable("the part-of-speech map is no object");
    if (!source.alsoFit.is_object()) throw Unusable("the list of words that also fit is no object");

    std::map<std::string, Word> words;
    std::vector<Sentence> sentences;
    for (const json& record : source.book) {
        if (!record.is_object() || !record.value("A", json()).is_string()) continue;
        const std::string word = record["A"];
        const json parts = source.partsOfSpeech.value(word, json());
        if (!parts.is_string()) continue;
        // A word with several records keeps one entry, which gathers all its units.
        Word& w = words[word];
        w.parts = partsKey(parts);
        const json unit = record.value("Unit", json());
        w.units.insert(unit);
        for (int n = 1; n <= 6; ++n) {
            const json text = record.value("s" + std::to_string(n), json());
            if (!text.is_string()) continue;
            const std::string stem = stemOf(text, word);
            if (!stem.empty()) sentences.push_back({text, word, stem, unit});
        }
    }

    for (const auto& entry : source.alsoFit.items()) {
        const std::string& sentence = entry.key();
        const json& fits = entry.value();
        // Without this check, an entry whose sentence was reworded in the book would silently stop
        // excluding its words.
        if (std::none_of(sentences.begin(), sentences.end(),
                         [&](const Sentence& s) { return s.text == sentence; }))
            throw Unusable("the book gives no question of the listed sentence \"" + sentence +
                           "\"");
        if (!fits.is_array()) throw Unusable("\"" + sentence + "\" lists no array of words");
        for (const json& fit : fits)
            if (!fit.is_string() || !words.count(fit))
                throw Unusable("\"" + sentence + "\" lists " + fit.dump() +
                               ", which is no word of the book");
    }

    struct Made {
        int year;
        int number;
        ordered_json question;
    };
    std::vector<Made> made;
    std::map<std::string, std::string> sentenceOfId;
    for (const Sentence& s : sentences) {
        const json fits = source.alsoFit.value(s.text, json::array());
        // The asterisks stay in and act as word boundaries, so a word differing from the answer
        // only in case is found here and not offered.
        const std::string plain = lower(s.text);
        const Word& answer = words.at(s.word);
        const std::string article = articleBefore(s.stem);
        std::vector<std::pair<uint64_t, std::string>> others;
        for (const auto& [other, w] : words) {
            if (other == s.word || w.parts != answer.parts || w.units.count(s.unit) ||
                holdsWord(plain, lower(other)) || !suits(article, other) ||
                std::find(fits.begin(), fits.end(), other) != fits.end())
                continue;
            // Each word's rank depends only on itself and the sentence, so a word added to the
            // book changes the options only if it ranks among the first three.
            others.emplace_back(contentHash(s.text + "\n" + other), other);
        }
        if (others.size() < 3) continue;
        std::sort(others.begin(), others.end());

        // One hash is split like digits: 1234567 % 8 = 7 gives year 108, 154320 % 90000 = 64320
        // gives number 74320, and 1234567 / 720000 = 1 puts the answer at B. The divisors here and
        // at `right` must agree, or the place would no longer be independent of the number.
        const uint64_t hash = contentHash(s.text);
        const int year = kFirstYear + static_cast<int>(hash % kYears);
        const int number = 10000 + static_cast<int>(hash / kYears % 90000);
        const std::string id = "e1_" + std::to_string(year) + "_1_" + std::to_string(number);
        auto [known, fresh] = sentenceOfId.emplace(id, s.text);
        if (!fresh) {
            if (known->second == s.text) continue;  // the same sentence in another record
            // Moving one of them to a free number instead would make its id depend on the order of
            // the book.
            throw Unusable("\"" + known->second + "\" and \"" + s.text + "\" would share the id " +
                           id + ": reword one of them");
        }

        std::vector<std::string> options = {others[0].second, others[1].second, others[2].second};
        const size_t right = hash / (kYears * 90000ull) % 4;
        // `right` runs from 0 to 3, and 3 inserts at the end; the other three keep their order
        // around the answer.
        options.insert(options.begin() + static_cast<long>(right), s.word);
        ordered_json q = {{"ZZ", year}, {"Type", 1}, {"N", id}, {"QQ", ""}, {"Q", s.stem}};
        for (size_t k = 0; k < options.size(); ++k) q[letter(k)] = options[k];
        q["R"] = letter(right);
        made.push_back({year, number, std::move(q)});
    }

    // Ids are unique by now, so no two entries compare equal and the order is fully determined.
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
        return a.year != b.year ? a.year > b.year : a.number < b.number;
    });
    ordered_json questions = ordered_json::array();
    for (Made& m : made) questions.push_back(std::move(m.question));
    return questions;
}

}  // namespace vocabulary
