/*
 * Reads question fields that may be missing, text or number, and derives from them the option
 * texts, the stem and the picture paths. The variant's type is tested first, so a number is never
 * taken for an answer letter or an empty field. Nothing here changes the question: the stem is
 * edited on a copy, and the paths are only formed, not looked up.
 */
#include "exams/examQuestion.h"

#include <charconv>

namespace app::exams {

namespace {

const std::string* textOf(const FieldValue& value) {
    return std::get_if<std::string>(&value);
}

// "1" to "10", as a blank's number is written.
bool isBlankNumber(std::string_view text) {
    return text == "10" || (text.size() == 1 && text[0] >= '1' && text[0] <= '9');
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again. An empty from would match for ever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Picture names are formed from the id, so an id that could leave the
// picture folder names no picture.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
    return true;
}

std::vector<std::string> picturePaths(const Question& q, std::string_view suffix,
                                      std::initializer_list<std::string_view> extensions) {
    const std::string id = q.id();
    std::vector<std::string> paths;
    if (!isPlainFileName(id)) return paths;
    for (std::string_view extension : extensions)
        paths.push_back(std::string("dataImage/").append(id).append(suffix).append(extension));
    return paths;
}

}  // namespace

bool isEmpty(const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return true;
    const std::string* text = textOf(value);
    return text && (text->empty() || *text == "null");
}

std::string fieldText(const FieldValue& value) {
    if (const std::string* text = textOf(value)) return *text;
    if (const double* number = std::get_if<double>(&value)) {
        char buffer[32];
        // The shortest text that reads back as the same double has at most 24 characters, so the
        // buffer holds it. No terminator is written, hence the length taken from end.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, *number).ptr;
        return std::string(buffer, end);
    }
    return {};
}

bool Question::neverAsked() const {
    const std::string* answer = textOf(field('R'));
    return answer && *answer == "#";
}

std::vector<std::string> options(const Question& q) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < kMaxOptions; ++i) {
        const FieldValue& value = q.letters[i];
        // Only a missing field ends the options: with A, B and D given, D is not reached, while an
        // empty text in C keeps its place and its index.
        if (std::holds_alternative<std::monostate>(value)) break;
        texts.push_back(fieldText(value));
    }
    return texts;
}

bool isRight(const Question& q, size_t index) {
    const std::string* answer = textOf(q.field('R'));
    // The index test must come first, as it guards the read of kLetters.
    return index < kMaxOptions && answer && *answer == std::string_view(&kLetters[index], 1);
}

bool hasPassage(const Question& q) {
    return !isEmpty(q.QQ);
}

bool isPictureOnlyPassage(const Question& q) {
    const std::string* passage = textOf(q.QQ);
    return passage && (*passage == " " || *passage == "  ");
}

std::string stemText(const Question& q) {
    const FieldValue& stem = q.field('Q');
    std::string text = isEmpty(stem) ? std::string() : fieldText(stem);
    if (text.starts_with(' ')) text.erase(0, 1);
    if (!hasPassage(q)) return text;
    std::string_view number = text;
    // The suffix is cut by its byte length, as the character takes several bytes in UTF-8.
    if (number.ends_with("為")) number.remove_suffix(std::string_view("為").size());
    // Both "7" and "7為" become "(7)* 為". The new string is built whole before text is assigned,
    // which matters because number points into text.
    if (isBlankNumber(number)) text = std::string("(").append(number).append(")* 為");
    replaceAll(text, ")為", ")* 為");
    return text;
}

std::vector<std::string> passagePictureNames(const Question& q) {
    return picturePaths(q, "_Q", {".PNG", ".png", ".jpg"});
}

std::vector<std::string> questionPictureNames(const Question& q) {
    return picturePaths(q, "", {".PNG", ".png", ".jpg"});
}

std::vector<std::string> optionPictureNames(const Question& q, size_t index) {
    if (index >= kMaxOptions) return {};
    return picturePaths(q, std::string("_").append(1, kLetters[index]), {".PNG", ".jpg"});
}

}  // namespace app::exams
