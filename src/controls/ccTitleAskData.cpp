/*
 * Lays out a right-aligned help title beside a data label and, on opening, only raises
 * Open_Instance, leaving both texts to the host.
 */
#include "controls/ccTitleAskData.h"

#include "controls/ControlFaces.h"

ccTitleAskData::ccTitleAskData(QWidget* parent) : ccContainer(parent, 260, 20) {
  auto* data = new QLabel(QStringLiteral("Data"));
  Faces::styleLabel(data, QColor(0x4C, 0x4C, 0x4C), Qt::AlignLeft, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labData"), data, {180, 0, 60, 20}, AnchorTop | AnchorRight);

  // labTitle() looks this child up as a labAsk, so it must be made by Faces::helpLabel; the data
  // label is a plain QLabel.
  auto* title = Faces::helpLabel(QStringLiteral("Title"));
  Faces::styleLabel(title, Qt::black, Qt::AlignRight, Faces::font(Faces::FontKind::System, 0, true));
  addChild(QStringLiteral("labTitle"), title, {0, 0, 160, 20}, AnchorLeft | AnchorTop | AnchorRight);
}

void ccTitleAskData::Event_Opening() {
  CatchAll::run(controlWhere(QStringLiteral("ccTitleAskData.Opening"),
                             {QStringLiteral("CUSTOM CONTROL: ccTitleData"), QStringLiteral("EVENT HANDLER: Open")}),
                [&] { emit Open_Instance(); });
}
