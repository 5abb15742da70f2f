// Where the shell writes on the 80 x 25 screen: every row and column of the
// main screen and of what a run shows below it, in one table beside the
// drawing (main_screen.cpp).
#pragma once

namespace tarn {

/// A row and a column, counted from 0.
struct Place {
  int row;
  int col;
};

/// The banner's first row; its rows stand at column 0.
constexpr int kBannerRow = 0;
/// The box beside the banner: its top row, and the column of all its rows.
constexpr Place kF10BoxPlace{0, 43};
constexpr int kPurposeRow = 7;
constexpr int kKeysRow = 8;
constexpr Place kUrlTypeLabelPlace{9, 0};
constexpr Place kUrlTypePlace{9, 16};
constexpr Place kLastAppLabelPlace{9, 56};
constexpr Place kLastAppPlace{9, 68};
/// "Output [F7]:", and CLASSIC or TODAY behind it: left of the Compress
/// label, which F3 blanks and rewrites without reaching it.
constexpr Place kOutputLabelPlace{10, 0};
/// "F8=Compress HTM?:", and its YES or NO behind it.
constexpr Place kCompressLabelPlace{10, 35};
constexpr Place kCompressPlace{10, 52};
/// The width that 'Site Search' YES blanks where the Compress label stood.
constexpr int kCompressLabelWidth = 20;
constexpr int kOptionsRow = 11;
constexpr Place kUrlWordPlace{11, 28};
constexpr Place kSiteSearchPlace{11, 52};
constexpr Place kAppendPlace{11, 70};

/// The first row below the options: where the sorting status (rows 12 to
/// 14, each kStatusWidth wide), the replace question and a refused build's
/// lines begin.
constexpr int kMessageRow = 12;
constexpr int kStatusWidth = 34;
/// The replace question's first line; its second stands on the row below,
/// from column 0.
constexpr Place kReplaceQuestionPlace{kMessageRow, 2};
/// The typed name: the prompt at column 0, the name from kNameCol.
constexpr int kNameRow = 13;
constexpr int kNameCol = 19;
/// The name field runs to column 78.
constexpr int kMaxNameLength = 60;
/// Where a name longer than 12 characters goes on beyond the place of one
/// of 12: the columns that text written on the name row from column 0 also
/// blanks.
constexpr int kNameTailCol = kNameCol + 12;
/// The two closing lines of a build.
constexpr int kBuiltRow = 14;
/// The three lines that say there is no append file.
constexpr int kNoAppendFileRow = 15;
/// The rows blanked, kNoAnswerWidth wide, when the replace question is
/// answered No.
constexpr int kNoAnswerRows[] = {14, 15, 16};
constexpr int kNoAnswerWidth = 49;
/// Where the hardware cursor stands when the program ends.
constexpr Place kEndCursorPlace{20, 0};

}  // namespace tarn
