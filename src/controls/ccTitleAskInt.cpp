/*
 * Shows one stored whole number as two texts, each computed from valNow and unitChoice when it is
 * read. showUnit goes through the virtual UnitConvert, while showMetric asks TitleReadout
 * directly. Nothing here writes the labels after construction, so a host that changes valNow or
 * unitChoice must read both texts again and set them.
 */
#include "controls/ccTitleAskInt.h"

#include "controls/ControlFaces.h"
#include "controls/ccTitleReadout.h"

using TitleReadout::Flavour;

ccTitleAskInt::ccTitleAskInt(QWidget* parent) : ccContainer(parent, 150, 50) {
  auto* title = Faces::helpLabel(QStringLiteral("Title"));
  Faces::styleLabel(title, Qt::black, Qt::AlignHCenter, Faces::font(Faces::FontKind::System, 0, true));
  addChild(QStringLiteral("labTitle"), title, {10, 0, 130, 20}, AnchorLeft | AnchorTop | AnchorRight);

  auto* unit = new QLabel(QStringLiteral("unit"));
  Faces::styleLabel(unit, QColor(0x5E, 0x5E, 0x5E), Qt::AlignLeft, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labUnit"), unit, {85, 20, 55, 20}, AnchorTop | AnchorRight);

  auto* metric = new QLabel(QStringLiteral("metric"));
  Faces::styleLabel(metric, Qt::black, Qt::AlignRight, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labMetric"), metric, {20, 20, 45, 20}, AnchorLeft | AnchorTop | AnchorRight);
}

// Converts the value passed in, not valNow, but takes the form from the current unitChoice. An
// override in a derived class also changes what showUnit returns.
QString ccTitleAskInt::UnitConvert(std::int64_t value) const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleAskInt.UnitConvert"),
                                    {QStringLiteral("CONTAINER_CONTROLccTitleInt"), QStringLiteral("METHOD: UnitConvert")}),
                       QString(), [&] { return TitleReadout::unitText(Flavour::AskInt, value, unitChoice); });
}

QString ccTitleAskInt::showUnit() const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleAskInt.showUnit.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ccTitleInt"),
                                     QStringLiteral("CUSTOM_PROPERTY: unitShow:Get")}),
                       QString(), [&] { return UnitConvert(valNow); });
}

// Does not pass through UnitConvert, so overriding that method leaves the metric text as it is.
// With unitChoice 3 and valNow 80, this gives the plain number 80 while showUnit gives the same
// weight in pounds.
QString ccTitleAskInt::showMetric() const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleAskInt.showMetric.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ccTitleInt"),
                                     QStringLiteral("CUSTOM_PROPERTY: showMetric:Get")}),
                       QString(), [&] { return TitleReadout::metricText(Flavour::AskInt, valNow, unitChoice); });
}

void ccTitleAskInt::Event_Opening() {
  // Reset before the signal, so a value the host sets in its Open_Instance handler stays, while
  // one set before opening is lost. The labels keep their old texts until the host writes them.
  valNow = 0;
  CatchAll::run(controlWhere(QStringLiteral("ccTitleAskInt.Opening"),
                             {QStringLiteral("CONTAINER CONTROL: ccTilteInt"), QStringLiteral("EVENT HANDLER: Open")}),
                [&] { emit Open_Instance(); });
}
