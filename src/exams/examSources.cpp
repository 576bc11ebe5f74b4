/*
 * Finds a section's set and type in a table, decodes that set, picks the section's questions and
 * fills their empty fields from the question before. The fill writes into the set's own question
 * objects; the lookup by kind decodes a new set each time, so one section's fills do not reach
 * another's.
 */
#include "exams/examSources.h"

#include "exams/questionSet.h"

namespace app::exams {

namespace {

struct SourceRow {
    std::string_view kind, section;
    SectionSource source;
};

// 統測 and 二技 number their sections alike, each in its own main set.
const SourceRow kSources[] = {
    {"學測", "詞彙題", {"exam1", 1}},
    {"學測", "綜合測驗(克漏字)", {"exam1", 2}},
    {"學測", "文意選填", {"exam1WordBank", std::nullopt}},
    {"學測", "閱讀測驗", {"exam1", 4}},
    {"指考", "詞彙題", {"exam2", 1}},
    {"指考", "綜合測驗(克漏字)", {"exam2", 2}},
    {"指考", "文意選填", {"exam2WordBank", std::nullopt}},
    {"指考", "篇章結構", {"exam2Structure", std::nullopt}},
    {"指考", "閱讀測驗", {"exam2", 5}},
    {"統測", "詞彙題", {"exam3", 1}},
    {"統測", "對話題", {"exam3", 2}},
    {"統測", "綜合測驗(克漏字)", {"exam3", 3}},
    {"統測", "閱讀測驗", {"exam3", 4}},
    {"二技", "詞彙題", {"exam4", 1}},
    {"二技", "對話題", {"exam4", 2}},
    {"二技", "綜合測驗(克漏字)", {"exam4", 3}},
    {"二技", "閱讀測驗", {"exam4", 4}},
    {"國中教育會考", "詞彙題", {"exam5", 1}},
    {"國中教育會考", "題組", {"exam5", 2}},
    {"高普考", "高考 - 詞彙題", {"exam6", 1}},
    {"高普考", "高考 - 題組", {"exam6", 2}},
    {"高普考", "普考 - 詞彙題", {"exam6", 3}},
    {"高普考", "普考 - 題組", {"exam6", 4}},
};

}  // namespace

std::optional<SectionSource> sourceOf(std::string_view kind, std::string_view section) {
    for (const SourceRow& row : kSources)
        if (row.kind == kind && row.section == section) return row.source;
    return std::nullopt;
}

bool isVocabularySection(std::string_view section) {
    return section == "對話題" || section.find("詞彙題") != std::string_view::npos;
}

QuestionList sectionQuestions(const QuestionList& set, std::optional<int> type,
                              std::string_view section) {
    QuestionList questions;
    // A question without a Type matches no wanted type, as an empty optional equals no number.
    for (const QuestionPtr& q : set)
        if (!type || q->Type == *type) questions.push_back(q);

    // "高考 - 詞彙題" is not exactly "詞彙題": its passages are filled down.
    const bool passages = section != "詞彙題" && section != "對話題";
    const bool wordBanks = section == "文意選填" || section == "篇章結構";
    // Going forward lets a value travel: passages P, empty, empty become P, P, P, because the
    // third question reads the second after it was filled. The first has nothing before it and
    // stays as given.
    for (size_t i = 1; i < questions.size(); ++i) {
        Question& q = *questions[i];
        const Question& before = *questions[i - 1];
        if (passages && isEmpty(q.QQ)) q.QQ = before.QQ;
        if (!wordBanks) continue;
        // When both fields are empty nothing is copied: an empty text put in place of a missing
        // field would count as an option, since options() stops early only at a missing one.
        for (size_t l = 0; l < kLetters.size(); ++l)
            if (isEmpty(q.letters[l]) && !isEmpty(before.letters[l]))
                q.letters[l] = before.letters[l];
    }
    return questions;
}

QuestionList sectionQuestions(std::string_view kind, std::string_view section,
                              const SetTexts& texts) {
    auto source = sourceOf(kind, section);
    if (!source) return {};
    return sectionQuestions(decodeQuestionSet(texts(source->set)), source->type, section);
}

}  // namespace app::exams
