#include "extract/extraction.h"

namespace tarn {

Ending runExtraction(ProgramState& state) { return endProgram(state, 0); }

}  // namespace tarn
