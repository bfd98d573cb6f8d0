#include "util/RtrnBoolean.h"

#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace RtrnBoolean {
namespace {

int buttonChoice(std::int64_t b) { return (b == 1 || b == 2) ? int(b) : 0; }

// The answer travels through fGlobalBoolean. It is cleared before the window
// runs, so an answer left by an earlier question can never be read as this
// one's, and set from what the window answered afterwards.
template <typename Ask>
bool ask(const char* method, Ask&& askWindow) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("RtrnBoolean"), method), false, [&] {
    AppGlobals& app = AppGlobals::instance();
    app.fGlobalBoolean = false;
    const bool answer = askWindow();
    app.fGlobalBoolean = answer;
    return answer;
  });
}

}  // namespace

bool rbYesNo(const QString& message, std::int64_t defaultButton, const QString& title) {
  return ask("rbYesNo",
             [&] { return DialogService::instance().askYesNo(message, buttonChoice(defaultButton), title); });
}

bool rbOKCancel(const QString& message, std::int64_t defaultButton, const QString& title) {
  return ask("rbOKCancel", [&] {
    return DialogService::instance().askOKCancel(message, buttonChoice(defaultButton), title);
  });
}

}  // namespace RtrnBoolean
