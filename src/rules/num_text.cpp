/*
 * Turns whole numbers into decimal text; the spaced form puts a blank before a number that is not
 * negative.
 */
#include "num_text.h"

namespace tabrill {

std::string NumText(std::int64_t value) {
  return std::to_string(value);
}

std::string NumTextSpaced(std::int64_t value) {
  return value < 0 ? NumText(value) : " " + NumText(value);
}

}  // namespace tabrill
