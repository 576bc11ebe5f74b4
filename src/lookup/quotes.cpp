/*
 * Decodes the quotes and decides which one a screen shows. Numbers count from 1, and quoteNumber
 * is the gate that stored numbers pass before they are used. chooseQuote tries its two candidates
 * there and draws at random when both fail.
 */
#include "lookup/quotes.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

namespace {

std::string textField(const nlohmann::json& quote, const char* key) {
    auto it = quote.find(key);
    return it != quote.end() && it->is_string() ? it->get<std::string>() : "";
}

void eraseAll(std::string& text, std::string_view what) {
    // The search resumes at the same place because the text closes up after an erase; `what` must
    // not be empty, or the loop would never end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

}  // namespace

std::vector<Quote> decodeQuotes(std::string_view json) {
    // With exceptions off, broken JSON yields a discarded value, which is no array and so gives an
    // empty list.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    std::vector<Quote> quotes;
    if (!list.is_array()) return quotes;
    quotes.reserve(list.size());
    for (const auto& element : list) {
        if (element.is_object())
            quotes.push_back({textField(element, "A"), textField(element, "B")});
        else
            quotes.emplace_back();
    }
    return quotes;
}

std::vector<Quote> quoteList() {
    return decodeQuotes(embedded::quotes());
}

std::optional<int> quoteNumber(std::optional<double> number, size_t count) {
    if (!number || !std::isfinite(*number) || *number != std::floor(*number)) return std::nullopt;
    // The range is checked before the cast, as converting a double too large for int is undefined.
    if (*number < 1 || *number > static_cast<double>(count)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int> drawQuote(size_t count, std::mt19937& random) {
    if (count == 0) return std::nullopt;
    std::uniform_int_distribution<size_t> pick(1, count);
    return static_cast<int>(pick(random));
}

std::optional<int> chooseQuote(std::optional<double> selected, std::optional<double> shownLast,
                               size_t count, std::mt19937& random) {
    if (auto n = quoteNumber(selected, count)) return n;
    if (auto n = quoteNumber(shownLast, count)) return n;
    return drawQuote(count, random);
}

std::string spokenQuote(std::string text) {
    // Each mark is erased as a whole byte sequence: [Be] "so"+… becomes Be so.
    for (std::string_view mark : {"…", "+", "_", "[", "]", "’", "\""}) eraseAll(text, mark);
    return text;
}

}  // namespace app
