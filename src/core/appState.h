// The globals that screens share, as named fields of one object owned by the
// app, grouped by the part of the app they belong to. Screens set the
// hand-over fields before a jump and read them as they build. Display
// handles are not here: each module keeps its own (App::moduleState).
#pragma once

#include "core/state/exams.h"
#include "core/state/layout.h"
#include "core/state/lookup.h"
#include "core/state/quiz.h"
#include "core/state/shell.h"
#include "core/state/study.h"
#include "core/state/theme.h"

namespace app {

struct AppState {
    LayoutState layout;
    ThemeState theme;
    ShellState shell;
    StudyState study;
    QuizState quiz;
    ExamsState exams;
    LookupState lookup;
};

}  // namespace app
