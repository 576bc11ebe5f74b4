// The quotes of the quote screens, compiled into the app: a JSON array of
// {"A": English quote, "B": its Chinese translation}. A quote's number is
// its place in the list, from 1; records and motto.json keep only that.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Quote {
    std::string A, B;
};

// The quotes of a JSON text in list order. An element that is no object
// still takes its place (numbers stay as stored) and reads as empty, as
// does a field that is no text; a text that is no JSON array holds none.
std::vector<Quote> decodeQuotes(std::string_view json);

// The compiled-in list, decoded afresh on each call.
std::vector<Quote> quoteList();

// `number` when it is a whole number from 1 to `count`, else none: a number
// stored under another list, or no number at all, names no quote.
std::optional<int> quoteNumber(std::optional<double> number, size_t count);

// A quote number drawn uniformly from 1 to `count`; none from an empty list.
std::optional<int> drawQuote(size_t count, std::mt19937& random);

// The quote a build of the quote screen shows: the one chosen on the
// favourites list, else the one shown last, else a new draw. A number that
// names no quote of the list passes to the next choice.
std::optional<int> chooseQuote(std::optional<double> selected, std::optional<double> shownLast,
                               size_t count, std::mt19937& random);

// What the speaker reads of a quote's English text: without the marks
// that speech would read out ("…", "+", "_", "[", "]", "’" and '"').
std::string spokenQuote(std::string text);

}  // namespace app

// The quote list's JSON text, embedded by the build (cmake/embedJson.cmake).
namespace app::embedded {
std::string_view quotes();
}  // namespace app::embedded
