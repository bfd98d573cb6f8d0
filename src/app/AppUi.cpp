/*
 * Passes its single call straight on to installRealDialogs, adding nothing.
 */
#include "app/AppUi.h"

#include "util/widgets/RealDialogs.h"

namespace AppUi {

void InstallRealWindows() { installRealDialogs(); }

}  // namespace AppUi
