// The accuracy that the results screens show, for the word quizzes and the
// past exams alike.
#pragma once

namespace app {

// 100 x part / (whole + 0.001) in whole percent, rounded up: the 0.001 keeps
// an empty run at 0. A figure of 100 while any answer was wrong (`wrongNum`
// above 0) reads 99. Negative counts count as 0.
int roundedShare(int part, long long whole, int wrongNum);

// The share of right answers among the answered ones.
int accuracy(int right, int wrong);

}  // namespace app
