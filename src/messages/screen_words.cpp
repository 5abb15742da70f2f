#include "messages/screen_words.h"

#include "messages/run_messages.h"

namespace tarn {

std::string keysLine() {
  return "ESC will abort without action. Max file size " + fileLimitText() +
         ".      Home=1 PgUp/Dn=x10";
}

}  // namespace tarn
