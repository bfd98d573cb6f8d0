/*
 * Gives one length or area as a metric text with its unit and as an imperial text, on a single
 * line. Both are worked out from valNow at each read, with TitleReadout doing the formatting
 * according to unitChoice. Negative values are cut to 0 on the way, for the imperial text here and
 * for the metric text inside TitleReadout.
 */
#include "controls/ccTitleMetricImperial.h"

#include <algorithm>

#include "controls/ControlFaces.h"
#include "controls/ccTitleReadout.h"

ccTitleMetricImperial::ccTitleMetricImperial(QWidget* parent) : ccContainer(parent, 280, 20) {
  auto* title = Faces::helpLabel(QStringLiteral("Title"));
  Faces::styleLabel(title, Qt::black, Qt::AlignRight, Faces::font(Faces::FontKind::System, 0, true));
  addChild(QStringLiteral("labTitle"), title, {0, 0, 150, 20}, AnchorLeft | AnchorTop | AnchorRight);

  auto* unit = new QLabel(QStringLiteral("unit"));
  Faces::styleLabel(unit, QColor(0x66, 0x66, 0x66), Qt::AlignLeft, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labUnit"), unit, {225, 0, 55, 20}, AnchorTop | AnchorRight);

  auto* metric = new QLabel(QStringLiteral("metric"));
  Faces::styleLabel(metric, QColor(0x94, 0x11, 0x00), Qt::AlignLeft, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labMetric"), metric, {155, 0, 65, 20}, AnchorTop | AnchorRight);
}

// The second argument sets this method apart from UnitConvert in the other titled controls: a
// convertMode other than 1 or 2 yields an empty text whatever the value.
QString ccTitleMetricImperial::UnitConvert(std::int64_t value, std::int64_t convertMode) const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleMetricImperial.UnitConvert"),
                                    {QStringLiteral("CUSTOM CONTROL: ccTitleInt"),
                                     QStringLiteral("METHOD NAME: UnitConvert")}),
                       QString(),
                       [&] { return TitleReadout::unitTextMetricImperial(value, unitChoice, convertMode); });
}

QString ccTitleMetricImperial::showUnit() const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleMetricImperial.showUnit.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ccTitleInt"),
                                     QStringLiteral("CUSTOM_PROPERTY: unitShow:Get")}),
                       QString(), [&] { return UnitConvert(std::max<std::int64_t>(0, valNow), 1); });
}

// valNow goes in uncut, since metricText cuts negatives only for lengths and areas. With
// unitChoice 1, -25 reads as 0 with its unit; with unitChoice 0 it stays the plain number -25.
QString ccTitleMetricImperial::showMetric() const {
  return CatchAll::run(controlWhere(QStringLiteral("ccTitleMetricImperial.showMetric.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ccTitleInt"),
                                     QStringLiteral("CUSTOM_PROPERTY: showMetric:Get")}),
                       QString(), [&] {
                         return TitleReadout::metricText(TitleReadout::Flavour::MetricImperial, valNow, unitChoice);
                       });
}

void ccTitleMetricImperial::Event_Opening() {
  // Clears the value before the host is called, so the handler of Open_Instance is the earliest
  // place where a value set by the host lasts. unitChoice is not reset.
  valNow = 0;
  CatchAll::run(controlWhere(QStringLiteral("ccTitleMetricImperial.Opening"),
                             {QStringLiteral("CONTAINER CONTROL: ccTilteInt"), QStringLiteral("EVENT HANDLER: Open")}),
                [&] { emit Open_Instance(); });
}
