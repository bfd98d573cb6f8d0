/*
 * Lays out an explanation dialog whose message is first taken from the shared sGlobalMessage and
 * which closes through its Done button. An opener may replace the text through taMessage() before
 * it calls AdjustWindowSize, since measuredText reads the control and not the global.
 */
#include "util/widgets/winExplain.h"

#include <QPushButton>
#include <QTextEdit>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

winExplain::winExplain()
    : MessageWindowBase(QStringLiteral("winExplain"), QStringLiteral("Explanation"), QSize(200, 125),
                        QSize(1000, 800), MessageSizing::Constants{}, false, false) {
  pbDone_ = makeButton(QStringLiteral("pbDone"), QStringLiteral("Done"));
  pbDone_->setDefault(true);
  place(pbDone_, QRect(311, 210, 69, 20), EdgeRight | EdgeBottom);
  cnNote_ = new AlertIconCanvas(QStyle::SP_MessageBoxInformation, this);
  place(cnNote_, QRect(20, 20, 50, 50), EdgeLeft | EdgeTop);
  taMessage_ = makeMessageArea(0, QStringLiteral("Provided Explanation. This area will scroll."));
  // Held to all four edges, the area takes up all growth: its gaps are 25 on the right and 60
  // below, so a 600 x 400 window makes it 485 x 320.
  place(taMessage_, QRect(90, 20, 285, 170), EdgeAll);
  connect(pbDone_, &QPushButton::clicked, this, &winExplain::pbDone_Pressed);
  // Must follow the creation of taMessage_, which it fills.
  taMessage_Opening();
}

void winExplain::pbDone_Pressed() {
  CatchAll::run(
      Where::controlEvent(QStringLiteral("winExplain"), QStringLiteral("pbDone"), QStringLiteral("Pressed")),
      [&] { accept(); });
}

void winExplain::taMessage_Opening() {
  CatchAll::run(Where::controlEvent(QStringLiteral("winExplain"), QStringLiteral("taMessage"),
                                    QStringLiteral("Opening")),
                [&] { taMessage_->setPlainText(AppGlobals::instance().sGlobalMessage); });
}

QString winExplain::measuredText() const { return taMessage_->toPlainText(); }
