/*
 * Passes text and title unchanged to the shared DialogService, each call inside a CatchAll::run
 * labelled with the method's name.
 */
#include "util/GeneralMethods.h"

#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace GeneralMethods {
namespace {
Where where(const char* method) { return Where::moduleMethod(QStringLiteral("GeneralMethods"), method); }
}  // namespace

void ShowText(const QString& text, const QString& title) {
  CatchAll::run(where("ShowText"), [&] { DialogService::instance().showText(text, title); });
}

void ShowExplanation(const QString& text, const QString& title) {
  CatchAll::run(where("ShowExplanation"), [&] { DialogService::instance().explanation(text, title); });
}

void ShowLogicError(const QString& text, const QString& title) {
  CatchAll::run(where("ShowLogicError"), [&] { DialogService::instance().logicError(text, title); });
}

void ShowTimed(const QString& message, const QString& title, bool edge, std::int64_t seconds) {
  CatchAll::run(where("ShowTimed"), [&] {
    AppGlobals& app = AppGlobals::instance();
    // Both globals must be set before timed() is called, since the window picks them up while
    // opening. RtrnBoolean stores its answers in fGlobalBoolean too, so a timed notice overwrites
    // the last one.
    app.iGlobalInteger = seconds;
    app.fGlobalBoolean = edge;
    DialogService::instance().timed(message, title, edge, seconds);
  });
}

}  // namespace GeneralMethods
