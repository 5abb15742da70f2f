// The main screen: the settings on show, the option keys, the typed name,
// and the hand-over to a run.
#pragma once

#include <string_view>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Clears the screen and draws it from the current settings; the write
/// position and the cursor end at row 13, column 19.
void drawMainScreen(ProgramState& state);

/// Takes keys until one ends the program or hands over to a run; returns
/// the ending of that run.
Ending runKeyLoop(ProgramState& state);

/// Writes the Last APP value (lastAppNumber + 1) at row 9, column 68,
/// `blanks` blanks after it, then a line feed.
void writeLastApp(ProgramState& state, int blanks);

/// writeAt `text` at column 0 of `row`. On the name row (13) it first blanks
/// columns 31 to 78, so that no tail of a name longer than 12 characters
/// stands beside the text; a shorter name never reaches them.
void writeRowText(Screen& screen, int row, std::string_view text);

/// The sorting status, shown just before a sort: 34 blanks on row 12 and on
/// row 13 (which also loses columns 31 to 78, as writeRowText says), then
/// "      * * * SORTING * * *" and blanks to column 33 on row 14; the write
/// position is left at row 15, column 0. The terminal shows the screen at
/// once, since no key is awaited while a sort runs.
void showSortingStatus(Console& console);

}  // namespace tarn
