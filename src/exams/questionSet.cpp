// Decoded with simdjson's on-demand parser, which reads a 1,500-question set
// well within a frame (bench/examsBench.cpp).
#include "exams/questionSet.h"

#include <simdjson.h>

namespace app::exams {

namespace ondemand = simdjson::ondemand;

namespace {

// Other types, and a string or number that fails to decode, give the default FieldValue. The text
// is copied because the view points into the parser's buffer, which lasts no longer than
// decodeQuestionSet.
FieldValue readValue(ondemand::value& value) {
    ondemand::json_type type;
    // simdjson's get returns an error code, so a true condition means failure.
    if (value.type().get(type)) return {};
    if (type == ondemand::json_type::string) {
        std::string_view text;
        if (!value.get_string().get(text)) return std::string(text);
    } else if (type == ondemand::json_type::number) {
        double number;
        if (!value.get_double().get(number)) return number;
    }
    return {};
}

std::optional<double> readNumber(ondemand::value& value) {
    double number;
    if (value.get_double().get(number)) return std::nullopt;
    return number;
}

// Reads one question's fields; false when the text breaks off inside it.
bool decodeQuestion(ondemand::object& object, Question& q, bool& hasYear) {
    // On-demand parsing only moves forward, so each value is read as its field comes by. A key
    // that comes twice keeps its last value; for "ZZ" a later value that is no number also makes
    // hasYear false again.
    for (auto entry : object) {
        ondemand::field field;
        std::string_view key;
        if (std::move(entry).get(field) || field.unescaped_key().get(key)) return false;
        ondemand::value& value = field.value();
        if (key == "ZZ") {
            auto year = readNumber(value);
            hasYear = year.has_value();
            if (year) q.ZZ = *year;
        } else if (key == "Type") {
            q.Type = readNumber(value);
        } else if (key == "QQ") {
            q.QQ = readValue(value);
        } else if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'S') {
            // Unknown keys, such as "T" or longer names, match no branch and are skipped.
            q.field(key[0]) = readValue(value);
        }
    }
    return true;
}

}  // namespace

QuestionList decodeQuestionSet(std::string_view json) {
    QuestionList questions;
    // Copies the text with the extra bytes after its end that simdjson may read.
    const simdjson::padded_string text(json);
    ondemand::parser parser;
    ondemand::document doc;
    ondemand::array array;
    if (parser.iterate(text).get(doc) || doc.get_array().get(array)) return questions;
    for (auto element : array) {
        ondemand::value value;
        if (std::move(element).get(value)) break;
        ondemand::object object;
        if (value.get_object().get(object)) continue;
        auto q = std::make_shared<Question>();
        bool hasYear = false;
        // The half-filled question is dropped here, as it has not been added to the list yet.
        if (!decodeQuestion(object, *q, hasYear)) break;
        if (hasYear) questions.push_back(std::move(q));
    }
    return questions;
}

}  // namespace app::exams
