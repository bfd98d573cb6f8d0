#include "app/AppUi.h"

#if __has_include("util/widgets/RealDialogs.h")
#include "util/widgets/RealDialogs.h"
#define QUENDREL_HAVE_REAL_DIALOGS 1
#endif

namespace AppUi {

void InstallRealWindows() {
#ifdef QUENDREL_HAVE_REAL_DIALOGS
  installRealDialogs();
#endif
}

}  // namespace AppUi
