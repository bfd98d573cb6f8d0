/*
 * Handles the pointer for a help caption: entering and leaving recolour the text through the
 * palette, and accepting a press brings the matching release here. The release passes its
 * modifiers to MouseUp, which looks up the record for the ID, splits it, tests the modifier rule
 * and only then shows the page. The work of the handlers runs inside CatchAll::run, under a Where
 * built by labAskEvent.
 */
#include "help/labAsk.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "help/Help.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace {

Where labAskEvent(const QString& event, const QString& eventText) {
  Where w = Where::customControlEvent(QStringLiteral("labAsk"), eventText);
  w.dotted = QStringLiteral("labAsk.") + event;
  return w;
}

}  // namespace

labAsk::labAsk(QWidget* parent) : QLabel(parent) {}
labAsk::labAsk(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QColor labAsk::textColor() const { return palette().color(QPalette::WindowText); }

void labAsk::setTextColor(const QColor& c) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, c);
  setPalette(pal);
}

// A rule asks for its own key and does not exclude others: Ctrl+Shift meets Shift, Option, Control
// and OptionOrShift alike.
std::optional<bool> labAsk::modifierRuleMet(qint64 rule, Qt::KeyboardModifiers mods) {
  const bool shift = mods & Qt::ShiftModifier;
  const bool option = mods & (Qt::AltModifier | Qt::ControlModifier);
  switch (rule) {
    case Plain:
      return true;
    case Shift:
      return shift;
    case Option:
      return option;
    case Control:
      return bool(mods & Qt::ControlModifier);
    case Command:
      return bool(mods & Qt::MetaModifier);
    case OptionOrShift:
      return option || shift;
    default:
      return std::nullopt;
  }
}

void labAsk::mousePressEvent(QMouseEvent* event) {
  // Accepting the press makes the release come here, wherever it happens.
  const bool claimed = CatchAll::run(labAskEvent(QStringLiteral("MouseDown"), QStringLiteral("MouseDown")),
                                     false, [] { return true; });
  // An ignored press goes on to the parent widget, and the release then does not come to this
  // label.
  claimed ? event->accept() : event->ignore();
}

void labAsk::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The modifiers of the event and of the application are joined, so a key reported by either one
  // counts.
  MouseUp(event->modifiers() | QGuiApplication::keyboardModifiers());
}

void labAsk::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  CatchAll::run(labAskEvent(QStringLiteral("MouseEnter"), QStringLiteral("MouseEnter")),
                [&] { setTextColor(enterColor); });
}

void labAsk::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  CatchAll::run(labAskEvent(QStringLiteral("MouseExit"), QStringLiteral("Mouse Exit")),
                [&] { setTextColor(exitColor); });
}

void labAsk::MouseUp(Qt::KeyboardModifiers mods) {
  CatchAll::run(labAskEvent(QStringLiteral("MouseUp"), QStringLiteral("MouseUp")), [&] {
    // Tested before the dictionary, so a caption without a page only logs, even while the
    // dictionary is unfilled.
    if (ID == 0) {
      SysLog::write(Help::LogLinePrefix() +
                    QStringLiteral(" • labAsk.MouseUp no specific help has been assigned"));
      return;
    }
    const Help::Dictionary* dict = Help::helpDict();
    if (!dict) throw NilObjectException(QStringLiteral("The help dictionary has not been filled"));
    const QString value = dict->value(ID);
    if (value.isEmpty()) {
      Help::ReportMissingPage(ID);
      return;
    }
    // Split before the key test: a damaged record is reported whatever the keys.
    const Help::Page page = Help::SplitRecord(value, ID);
    const std::optional<bool> met = modifierRuleMet(requireModifierKey, mods);
    // A rule outside the enum, such as 6, is shown to the user, whereas a known rule that is not
    // met ends the click silently.
    if (!met) {
      DialogService::instance().message(QStringLiteral("Unexpected result: labAsk.MouseUp"), QString());
      return;
    }
    if (*met) Help::ShowHelp(page.body, page.title, page.width, page.height, ID);
  });
}
