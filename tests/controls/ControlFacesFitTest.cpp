#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>

#include "controls/ControlFaces.h"

namespace {

TEST(FitToWidth, ALongTitleShrinksToItsLabelAndAShortOneKeepsItsFont) {
  QLabel label;
  label.setGeometry(0, 0, 160, 20);
  QFont big = label.font();
  big.setPointSizeF(13);
  big.setBold(true);
  label.setFont(big);

  label.setText(QStringLiteral("Prismatic Coefficient - Stern Only"));
  Faces::fitToWidth(&label);
  // Smaller until it fits, never below the 7-point floor (the test platform's
  // fallback font may be wide enough to need the floor).
  const qreal size = label.font().pointSizeF();
  EXPECT_LT(size, 13.0);
  EXPECT_GE(size, 7.0);
  EXPECT_TRUE(size == 7.0 || QFontMetricsF(label.font()).horizontalAdvance(label.text()) <= 160.0);

  label.setFont(big);
  label.setText(QStringLiteral("Length"));
  Faces::fitToWidth(&label);
  EXPECT_EQ(label.font().pointSizeF(), 13.0);
}

}  // namespace
