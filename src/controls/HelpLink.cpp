/*
 * Turns a mouse release on a caption into a request for a help page. HelpCaption checks its ID and
 * modifier rule, then calls showHelp, which hands the number to the installed Shower or, with none
 * installed, logs it and shows a message. The Shower is one shared slot, so replacing it affects
 * every caption.
 */
#include "controls/HelpLink.h"

#include <QMouseEvent>

#include "controls/ControlFaces.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/SysLog.h"

namespace HelpLink {

namespace {
// Built on first use, so it is ready even if setShower runs during static initialisation.
Shower& shower() {
  static Shower s;
  return s;
}
}  // namespace

void showHelp(std::int64_t id) {
  if (shower()) {
    shower()(id);
    return;
  }
  SysLog::write(QStringLiteral(" \u2022 No Help Entry found: ID -> ") + QString::number(id));
  DialogService::instance().message(QStringLiteral("No Help Found for ID: ") + QString::number(id), QString());
}

// Returns the previous Shower so the caller can put it back; an empty one restores the built-in
// message.
Shower setShower(Shower s) {
  Shower old = std::move(shower());
  shower() = std::move(s);
  return old;
}

}  // namespace HelpLink

HelpCaption::HelpCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void HelpCaption::setTextColor(const QColor& c) { Faces::setTextColor(this, c); }
QColor HelpCaption::textColor() const { return palette().color(QPalette::WindowText); }

void HelpCaption::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  setTextColor(enterColor);
}

void HelpCaption::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  setTextColor(exitColor);
}

// Accepting the press makes Qt send the matching release here instead of to the parent.
void HelpCaption::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HelpCaption::mouseReleaseEvent(QMouseEvent* event) {
  CatchAll::run(Where{QStringLiteral("labAsk.MouseUp"), {QStringLiteral("CUSTOM CONTROL: labAsk"), QStringLiteral("EVENT HANDLER: MouseUp")}}, [&] {
    if (ID == 0) {
      SysLog::write(QStringLiteral(" \u2022 labAsk.MouseUp no specific help has been assigned"));
      return;
    }
    const Qt::KeyboardModifiers m = event->modifiers();
    const bool shift = m & Qt::ShiftModifier;
    // Option includes Ctrl, so Ctrl+click meets rule 2 as well as rule 3.
    const bool option = Faces::isOption(m);
    bool ok = false;
    switch (requireModifierKey) {
      case 0: ok = true; break;
      case 1: ok = shift; break;
      case 2: ok = option; break;
      case 3: ok = m & Qt::ControlModifier; break;
      case 4: ok = m & Qt::MetaModifier; break;
      case 5: ok = shift || option; break;
      default:
        DialogService::instance().message(QStringLiteral("Unexpected result: labAsk.MouseUp"), QString());
        return;
    }
    if (ok) HelpLink::showHelp(ID);
  });
}
