// Vocabulary questions made from the example sentences of a word book, for
// the past-exam papers the build adds to a vocabulary section.
//
// A sentence gives a question when its one marked span is its record's word
// exactly, standing as a whole word, and it holds no other mark: the stem is
// the sentence with that span as the blank "_", the right option that word,
// and the three other options words of the book with the same parts of
// speech, taken from other units (so from other topics), never a word the
// sentence holds nor one that the article before the blank ("a", "an") does
// not suit. Words that would fit a sentence too, found when the questions
// were read, are listed for it and never offered; a sentence left with fewer
// than three such words gives no question.
//
// Everything about a question comes from its sentence's text alone, never
// from where the sentence stands in the book: a hash of the text picks the
// year of its paper, the number of its id "e1_<year>_1_<number>" (an id of
// 學測, whose vocabulary section the papers join, with a number of five
// digits, which no hand-written question has), the place of the right option
// and the order in which the other words are tried. Bookmarks and the
// attempt history key on the id, so it stays the same when the book is
// reordered, grows or loses other sentences; it changes only when the
// sentence itself is edited, which makes it another question.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vocabulary {

struct Source {
    const nlohmann::json& book;           // the word records of a book
    const nlohmann::json& partsOfSpeech;  // word -> parts of speech, "；" between
    // Sentence (as the book gives it) -> the words that fit its blank too.
    const nlohmann::json& alsoFit;
};

// The first year of the papers; the years run from here for kYears years.
inline constexpr int kFirstYear = 101;
inline constexpr int kYears = 8;

// A book, part-of-speech map or list that cannot be used, or two sentences
// whose questions would share an id.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The questions of a main set's "Type" 1 section ("ZZ", "Type", "N", "QQ",
// "Q", "A" to "D", "R"), newest year first and by id inside a year, so that
// each year is one paper. The same input gives the same text on every run.
nlohmann::ordered_json vocabularyQuestions(const Source& source);

}  // namespace vocabulary
