// Makes the online dictionary's headword list from a public word list (one
// word a line, Debian's wamerican) and phrases of our own:
//
//   lexicon_headwords WORDS PHRASES OUTPUT.json
//
// Kept: words of lower-case ASCII letters (a hyphen inside allowed) and
// abbreviations of two capitals or more. Dropped: possessives, names,
// words that begin with any other character, and the inflections of a kept
// stem ("cats" of "cat", "baked" of "bake", "running" of "run"), which
// brings the list to the size a phone keyboard search needs. The list is
// sorted by its ASCII-lower-cased bytes, the order the search compares in,
// so that the matches of any beginning stand together.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool isLowerWord(const std::string& w) {
    if (w.empty() || w.front() < 'a' || w.front() > 'z' || w.back() == '-') return false;
    return std::all_of(w.begin(), w.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

bool isAbbreviation(const std::string& w) {
    return w.size() >= 2 &&
           std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool endsWith(const std::string& w, const std::string& end) {
    return w.size() > end.size() + 2 && w.compare(w.size() - end.size(), end.size(), end) == 0;
}

// Whether `w` is an inflection of a word of `stems`.
bool isInflection(const std::string& w, const std::set<std::string>& stems) {
    auto has = [&](const std::string& s) { return s != w && stems.count(s) != 0; };
    auto cut = [&](size_t n) { return w.substr(0, w.size() - n); };
    if (endsWith(w, "s") && has(cut(1))) return true;
    if (endsWith(w, "es") && has(cut(2))) return true;
    if (endsWith(w, "ies") && has(cut(3) + "y")) return true;
    for (const char* end : {"ed", "er", "est"}) {
        const size_t n = std::string(end).size();
        if (!endsWith(w, end)) continue;
        const std::string stem = cut(n);
        if (has(stem) || has(stem + "e")) return true;
        if (stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
            has(stem.substr(0, stem.size() - 1)))
            return true;
        if (stem.back() == 'i' && has(stem.substr(0, stem.size() - 1) + "y")) return true;
    }
    if (endsWith(w, "ing")) {
        const std::string stem = cut(3);
        if (has(stem) || has(stem + "e")) return true;
        if (stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
            has(stem.substr(0, stem.size() - 1)))
            return true;
    }
    if (endsWith(w, "ly") && (has(cut(2)) || has(cut(3) + "y") || has(cut(1) + "e"))) return true;
    if (endsWith(w, "ness") && (has(cut(4)) || has(cut(5) + "y"))) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lexicon_headwords WORDS PHRASES OUTPUT.json\n";
        return 2;
    }
    std::ifstream words(argv[1]), phrases(argv[2]);
    if (!words || !phrases) {
        std::cerr << "lexicon_headwords: cannot read " << (words ? argv[2] : argv[1]) << "\n";
        return 1;
    }
    std::set<std::string> kept;
    for (std::string line; std::getline(words, line);)
        if (isLowerWord(line) || isAbbreviation(line)) kept.insert(line);
    std::vector<std::string> list;
    for (const std::string& w : kept)
        if (!isInflection(w, kept)) list.push_back(w);
    for (std::string line; std::getline(phrases, line);)
        if (!line.empty() && line.front() != '#') list.push_back(line);

    // By the compared form first, then by the bytes, so that equal forms
    // ("US", "us") keep one order on every machine.
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());

    const std::string tmp = std::string(argv[3]) + ".tmp";
    {
        std::ofstream out(tmp);
        out << nlohmann::json(list).dump(0) << "\n";
        if (!out) {
            std::cerr << "lexicon_headwords: cannot write " << tmp << "\n";
            return 1;
        }
    }
    std::rename(tmp.c_str(), argv[3]);
    std::cout << "lexicon_headwords: " << list.size() << " headwords\n";
    return 0;
}
