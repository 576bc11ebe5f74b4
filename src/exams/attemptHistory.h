// The attempt history pastExamStatistics.json: for each exam kind and
// section (key: kind "_" section) the list of its ended runs, newest first,
// each {"n": the paper's year or "隨機試題", "w": wrong, "r": right,
// "t": "YYYY-MM-DD HH:MM"}. The results screen adds to it; the statistics
// screen lists and clears it; the paper list asks whether it holds any.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/accuracy.h"
#include "core/app.h"
#include "engine/platform.h"
#include "exams/examQuestion.h"

namespace app::exams {

inline constexpr const char* kHistoryFile = "pastExamStatistics.json";

// The share of right answers (core/accuracy.h).
using app::accuracy;

// The local time as the history writes it: "2027-03-09 08:05".
std::string timeStamp(const engine::LocalTime& time);

std::string historyKey(const std::string& kind, const std::string& section);

// The attempt record of a run of `paper` (the paper's year as a number, or
// the text "隨機試題").
nlohmann::json attemptRecord(const FieldValue& paper, int right, int wrong,
                             const std::string& time);

// Puts `record` first in the list under `key`, which is made when absent
// (or when what the key holds is no list).
void addAttempt(nlohmann::json& history, const std::string& key, nlohmann::json record);

// The history text `history` with `record` put first under `key`, made by
// writing the record into the text of that one list: a history of thousands
// of attempts decodes too slowly for a frame. Nothing when the text is no
// well-formed JSON object, names the key twice or holds no list under it;
// the caller then decodes it whole (and moves a corrupt file aside).
std::optional<std::string> withAttemptFirst(std::string_view history, const std::string& key,
                                            const nlohmann::json& record);

// Adds the attempt of the run that just ended (kind, section, paper, counts
// and the local time now) to the history file. A run with nothing answered
// is not recorded and the file is not touched. Returns whether the file was
// written.
bool recordAttempt(App& app, const std::string& kind, const std::string& section,
                   const FieldValue& paper, int right, int wrong);

}  // namespace app::exams
