#include "host/desktop_locale.h"

#include <clocale>

namespace quelt::host {

void follow_desktop_locale() {
  // A locale the system lacks leaves its category as it was, the C locale: nothing is lost.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
}

}  // namespace quelt::host
