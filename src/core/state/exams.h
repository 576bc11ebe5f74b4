// What the past-exam screens and the menu that leads to them hand over.
#pragma once

namespace app {

struct ExamsState {
    // The exam whose old question bank opens next: 1 "學測字彙題庫",
    // 2 "指考字彙題庫", 3 "統測字彙題庫"; set by the menu "其它功能".
    int selectType = 0;
};

}  // namespace app
