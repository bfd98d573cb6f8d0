/*
 * Pins down the texts shown for lengths, areas and weights, including where the number of decimals
 * changes. Most checks are tables of Case rows that checkTable runs one after the other. The
 * separators come from Qt's default locale, which is shared by the whole process, so the fixture
 * sets a known one before each of its tests and puts the old one back. The last tests cover the
 * number masks, the start-up choices and the one-time reports of unknown choices.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "util/ScriptedDialogService.h"
#include "util/UnitDisplay.h"
#include "util/UnitFormat.h"

namespace {

// The mark is a double prime followed by a thin space. Mixed texts add an ordinary blank after the
// foot mark, so 1500 mm reads "4", FM, " 11", IM.
const QString IM = QStringLiteral("\u2033\u2009");  // inch mark
const QString FM = QStringLiteral("\u2032\u2009");  // foot mark
const QString AP = QStringLiteral("' ");            // whole-feet mark

// Point for decimals and comma for grouping, whatever the machine's locale.
class UnitDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A default-constructed QLocale is a copy of the current default, so this must come before
    // setDefault.
    saved_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override { QLocale::setDefault(saved_); }
  QLocale saved_;
};

// One row of a table: the call as text for the failure message, the call itself, and the text it
// must give.
struct Case {
  const char* call;
  std::function<QString()> run;
  QString expected;
};

void checkTable(const std::vector<Case>& cases) {
  // Both sides are compared as UTF-8 strings, which gtest prints as text when a row fails.
  for (const Case& c : cases) EXPECT_EQ(c.run().toStdString(), c.expected.toStdString()) << c.call;
}

using namespace UnitDisplay;

// Below 1500 mm the text is in inches, with two decimals at 29 mm and one from 30 mm; from 1500 mm
// it is in feet and whole inches. Zero gives an empty text, so an unset length shows nothing.
TEST_F(UnitDisplayTest, FeetInchSwitchesFromInchesToFeetAt1500mm) {
  // Inches are rounded before they are split into feet: 1520 mm is 59.84 inches, rounded to 60,
  // which is 5 feet with nothing left over. Splitting first would give 4 feet 12 inches. When no
  // inches remain, the shorter whole-feet mark is used.
  checkTable({
      {"FeetInch(0)", [] { return FeetInch(0); }, ""},
      {"FeetInch(10)", [] { return FeetInch(10); }, "0.39" + IM},
      {"FeetInch(-10)", [] { return FeetInch(-10); }, "-0.39" + IM},
      {"FeetInch(29)", [] { return FeetInch(29); }, "1.14" + IM},
      {"FeetInch(30)", [] { return FeetInch(30); }, "1.2" + IM},
      {"FeetInch(100)", [] { return FeetInch(100); }, "3.9" + IM},
      {"FeetInch(987)", [] { return FeetInch(987); }, "38.9" + IM},
      {"FeetInch(1499)", [] { return FeetInch(1499); }, "59.0" + IM},
      {"FeetInch(1500)", [] { return FeetInch(1500); }, "4" + FM + " 11" + IM},
      {"FeetInch(1520)", [] { return FeetInch(1520); }, "5" + AP},
      {"FeetInch(1829)", [] { return FeetInch(1829); }, "6" + AP},
      {"FeetInch(2000)", [] { return FeetInch(2000); }, "6" + FM + " 7" + IM},
      {"FeetInch(5000)", [] { return FeetInch(5000); }, "16" + FM + " 5" + IM},
      {"FeetInch(40000)", [] { return FeetInch(40000); }, "131" + FM + " 3" + IM},
  });
}

// Feet go from three decimals to two at 10 mm and to one at 1000 mm.
TEST_F(UnitDisplayTest, DecimalFeetAndSquareInchesChooseDecimalsBySize) {
  // The number of decimals is settled before rounding: 6451 square millimetres are 9.999 square
  // inches and show as "10.0", while 6452 are just over 10 and show as "10".
  checkTable({
      {"DecimalFeet(0)", [] { return DecimalFeet(0); }, ""},
      {"DecimalFeet(5)", [] { return DecimalFeet(5); }, "0.016" + FM},
      {"DecimalFeet(-5)", [] { return DecimalFeet(-5); }, "-0.016" + FM},
      {"DecimalFeet(10)", [] { return DecimalFeet(10); }, "0.03" + FM},
      {"DecimalFeet(999)", [] { return DecimalFeet(999); }, "3.28" + FM},
      {"DecimalFeet(1000)", [] { return DecimalFeet(1000); }, "3.3" + FM},
      {"DecimalFeet(400000)", [] { return DecimalFeet(400000); }, "1,312.3" + FM},
      {"DecimalInchSquared(0)", [] { return DecimalInchSquared(0); }, ""},
      {"DecimalInchSquared(456)", [] { return DecimalInchSquared(456); }, "0.7 in\u00B2"},
      {"DecimalInchSquared(1000)", [] { return DecimalInchSquared(1000); }, "1.6 in\u00B2"},
      {"DecimalInchSquared(6451)", [] { return DecimalInchSquared(6451); }, "10.0 in\u00B2"},
      {"DecimalInchSquared(6452)", [] { return DecimalInchSquared(6452); }, "10 in\u00B2"},
      {"DecimalInchSquared(1000000)", [] { return DecimalInchSquared(1000000); }, "1,550 in\u00B2"},
  });
}

// The decimals depend on the kilograms, not on the pounds shown: 1 kg gives two, 2 and 5 kg give
// one, 10 kg gives none. Choosing by pounds would treat 5 kg, which is 11.0 lbs, like the larger
// weights.
TEST_F(UnitDisplayTest, WeightsFollowTheKilogramsThresholds) {
  // Zero is written out here, unlike the lengths and areas. NaN leaves the number empty but keeps
  // the unit. The cm3 functions take 1000 cubic centimetres as one kilogram, so 500 becomes 0.5 kg
  // and 1.10 lbs.
  checkTable({
      {"Lbs(0)", [] { return Lbs(0); }, "0 lbs"},
      {"Lbs(1)", [] { return Lbs(1); }, "2.20 lbs"},
      {"Lbs(2)", [] { return Lbs(2); }, "4.4 lbs"},
      {"Lbs(5)", [] { return Lbs(5); }, "11.0 lbs"},
      {"Lbs(10)", [] { return Lbs(10); }, "22 lbs"},
      {"Lbs(1000)", [] { return Lbs(1000); }, "2,205 lbs"},
      {"Lbs(NaN)", [] { return Lbs(std::nan("")); }, " lbs"},
      {"cm3Kg(0)", [] { return cm3Kg(0); }, "0"},
      {"cm3Kg(5000)", [] { return cm3Kg(5000); }, "5"},
      {"cm3Kg(1234567)", [] { return cm3Kg(1234567); }, "1,235"},
      {"cm3Lbs(0)", [] { return cm3Lbs(0); }, "0 lbs"},
      {"cm3Lbs(500)", [] { return cm3Lbs(500); }, "1.10 lbs"},
      {"cm3Lbs(5000)", [] { return cm3Lbs(5000); }, "11.0 lbs"},
  });
}

// Whole centimetres drop their decimals, and values below one have no leading zero (".5"). A
// decimals argument of 7 or -1 falls back to two. With none, 1234.5 rounds up to 1235, and no
// grouping separator is added.
TEST_F(UnitDisplayTest, CentimetreTextsDropDecimalsOfWholeValues) {
  // The row for 1e30 computes its expected text from the same product, because digits that far out
  // depend on the exact double. The functions with a unit choose decimals by size: 2.50, 30.5,
  // 123, whether 1 or 6 was asked for. As with inches, the choice precedes rounding, so 99.99
  // shows as "100.0".
  checkTable({
      {"Mm2Cm(0,1)", [] { return Mm2Cm(0, 1); }, "0"},
      {"Mm2Cm(1230,1)", [] { return Mm2Cm(1230, 1); }, "123"},
      {"Mm2Cm(123,1)", [] { return Mm2Cm(123, 1); }, "12.3"},
      {"Mm2Cm(987,1)", [] { return Mm2Cm(987, 1); }, "98.7"},
      {"Mm2Cm(-57,1)", [] { return Mm2Cm(-57, 1); }, "-5.7"},
      {"Mm2Cm(5,1)", [] { return Mm2Cm(5, 1); }, ".5"},
      {"Mm2Cm(5,3)", [] { return Mm2Cm(5, 3); }, ".500"},
      {"Mm2Cm(57,7)", [] { return Mm2Cm(57, 7); }, "5.70"},
      {"Mm2Cm(57,-1)", [] { return Mm2Cm(57, -1); }, "5.70"},
      {"Mm2Cm(12345,0)", [] { return Mm2Cm(12345, 0); }, "1235"},
      {"Mm2Cm(1e30,1)", [] { return Mm2Cm(1e30, 1); }, QString::number(1e30 * 0.1, 'f', 0)},
      {"Mm2Cm(inf,1)", [] { return Mm2Cm(HUGE_VAL, 1); }, ""},
      {"Mm2CmWithUnit(0,1)", [] { return Mm2CmWithUnit(0, 1); }, ""},
      {"Mm2CmWithUnit(20,1)", [] { return Mm2CmWithUnit(20, 1); }, "2 cm"},
      {"Mm2CmWithUnit(25,1)", [] { return Mm2CmWithUnit(25, 1); }, "2.50 cm"},
      {"Mm2CmWithUnit(300,1)", [] { return Mm2CmWithUnit(300, 1); }, "30 cm"},
      {"Mm2CmWithUnit(305,1)", [] { return Mm2CmWithUnit(305, 1); }, "30.5 cm"},
      {"Mm2CmWithUnit(1234,1)", [] { return Mm2CmWithUnit(1234, 1); }, "123 cm"},
      {"Mm2CmWithUnit(1234,6)", [] { return Mm2CmWithUnit(1234, 6); }, "123 cm"},
      {"MmSqu2CmSquWithUnit(0)", [] { return MmSqu2CmSquWithUnit(0); }, ""},
      {"MmSqu2CmSquWithUnit(456)", [] { return MmSqu2CmSquWithUnit(456); }, "4.56 cm\u00B2"},
      {"MmSqu2CmSquWithUnit(550)", [] { return MmSqu2CmSquWithUnit(550); }, "5.50 cm\u00B2"},
      {"MmSqu2CmSquWithUnit(1000)", [] { return MmSqu2CmSquWithUnit(1000); }, "10 cm\u00B2"},
      {"MmSqu2CmSquWithUnit(1234)", [] { return MmSqu2CmSquWithUnit(1234); }, "12.3 cm\u00B2"},
      {"MmSqu2CmSquWithUnit(9999)", [] { return MmSqu2CmSquWithUnit(9999); }, "100.0 cm\u00B2"},
      {"MmSqu2CmSquWithUnit(123456)", [] { return MmSqu2CmSquWithUnit(123456); }, "1235 cm\u00B2"},
  });
}

TEST_F(UnitDisplayTest, SeparatorsFollowTheLocaleButPlainIntegersDoNot) {
  // Replaces the locale set by SetUp for this test; TearDown restores the saved one afterwards.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(Lbs(1000), "2.205 lbs");
  EXPECT_EQ(Lbs(1), "2,20 lbs");
  EXPECT_EQ(Mm2Cm(123, 1), "12,3");
  EXPECT_EQ(FeetInch(1520), "5" + AP);
  // plain() must ignore the locale: German grouping would give "-1.234.567".
  EXPECT_EQ(UnitFormat::plain(-1234567), "-1234567");
}

TEST(UnitFormatMask, RoundsAndPadsPerPosition) {
  // This test does not use the fixture, so it has to set the separators it expects itself.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The value is rounded first and the sign decided afterwards; the other order would show
  // "-0.00".
  EXPECT_EQ(UnitFormat::mask(0.004, "-###,##0.00"), "0.00");   // no sign on a rounded zero
  EXPECT_EQ(UnitFormat::mask(-0.004, "-###,##0.00"), "0.00");
  EXPECT_EQ(UnitFormat::mask(-3.0, "###,##0"), "-3");          // a sign is never hidden
  // "#" marks an optional digit, yet a value that rounds to zero still shows one digit instead of
  // an empty text.
  EXPECT_EQ(UnitFormat::mask(0.2, "-#"), "0");
  EXPECT_EQ(UnitFormat::mask(1234567.891, "###,##0.0"), "1,234,567.9");
  QLocale::setDefault(QLocale::c());
}

TEST(UnitDisplayChoices, StartUpSetsFeetInchesAndSquareInches) {
  // The choices are shared variables, so the call comes first to make the result independent of
  // what earlier tests left in them.
  InitChoices();
  EXPECT_EQ(whichImperial, 1);
  EXPECT_EQ(whichImperialSqu, 4);
}

TEST(UnitDisplayChoices, AnUnknownChoiceIsReportedOncePerPlaceAndChoice) {
  ScriptedDialogService::Scope dialogs;
  // Reports are remembered between calls. Without this reset, an earlier report of the same place
  // and choice would make the first expectation fail.
  ResetReportedChoices();
  EXPECT_TRUE(ReportUnknownChoice("ccTitleAskInt.UnitConvert", 7));
  EXPECT_FALSE(ReportUnknownChoice("ccTitleAskInt.UnitConvert", 7));
  EXPECT_TRUE(ReportUnknownChoice("ccTitleAskInt.UnitConvert", 9));
  EXPECT_TRUE(ReportUnknownChoice("ccTitleMetricImperial.UnitConvert", 7));
  // Four calls leave three messages: only the repeat of the same place with the same choice is
  // silent. A new choice or a new place is reported again.
  ASSERT_EQ(dialogs->requests.size(), 3);
  EXPECT_EQ(dialogs->requests[0].kind, "message");
  EXPECT_EQ(dialogs->requests[0].text, "Unexpected result: ccTitleAskInt.UnitConvert");
  ResetReportedChoices();
}

}  // namespace
