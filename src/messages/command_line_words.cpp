#include "messages/command_line_words.h"

#include "core/limits.h"
#include "core/settings_values.h"

namespace tarn {

std::string givenTwice(std::string_view argument) {
  return "tarn: " + std::string(argument) + " is given twice";
}

std::string repeatsOrContradicts(std::string_view argument) {
  return "tarn: " + std::string(argument) + " repeats or contradicts an option before it";
}

std::string noLinkType(std::string_view value) {
  return "tarn: no link type '" + std::string(value) + "' (0 to " +
         std::to_string(kEveryLinkType) + ", or a name)";
}

std::string lastAppOutOfRange(std::string_view value) {
  return "tarn: --last-app takes a number from 1 to " + std::to_string(kMaxLastApp) + ", not '" +
         std::string(value) + "'";
}

std::string unknownArgument(std::string_view argument) {
  return "tarn: unknown argument '" + std::string(argument) + "'";
}

}  // namespace tarn
