/*
 * Creates the shared instance on the first call, with its start-up defaults.
 */
#include "util/AppGlobals.h"

AppGlobals& AppGlobals::instance() {
  static AppGlobals globals;
  return globals;
}
