/*
 * Turns a colour into text: its hexadecimal form, its decimal components and the name of a near
 * row in one of two fixed tables. The named-colour table is written out in full, and the simple
 * table is built from it on first use, by filters on the names. Both go through one search in
 * which row order settles ties, so moving or adding a row can change the names returned. The
 * component text, the searches and the description run under CatchAll, so a failure that is
 * reported and not rethrown yields an empty string.
 */
#include "util/ColorTools.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "util/CatchAll.h"

namespace ColorTools {

namespace {

// The simple table holds copies of named-colour rows; the name points to a string literal, so the
// copies share text that lasts for the whole run.
struct Row {
  const char* name;  // UTF-8
  std::uint32_t rgb;
  std::uint8_t alpha;
};

// Only the low byte counts, padded to two digits: 10 gives "0A".
QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }
// Decimal, padded with zeros so that columns line up: 7 gives "007".
QString three(int v) { return QStringLiteral("%1").arg(v & 0xFF, 3, 10, QLatin1Char('0')); }

// The named-colour table, in ascending character-code order of the names.
const std::vector<Row>& kColor() {
  // Order matters where two rows share a colour: 0x0000FF is found as BLUEBERRY, because
  // CONTOUR_02 comes later. The simple table takes its rows from here in this same order.
  static const std::vector<Row> rows = {
      {"ALUMINUM207", 0xCFCFCF, 0},
      {"APPLE_SYS_BLUE_DARK", 0x007AFF, 0},
      {"APPLE_SYS_BLUE_LIGHT", 0x0A84FF, 0},
      {"APPLE_SYS_BROWN_DARK", 0xA2845E, 0},
      {"APPLE_SYS_BROWN_LIGHT", 0xAC8E68, 0},
      {"APPLE_SYS_CYAN_DARK", 0x32ADE6, 0},
      {"APPLE_SYS_CYAN_LIGHT", 0x64D2FF, 0},
      {"APPLE_SYS_GRAY", 0x8E8E93, 0},
      {"APPLE_SYS_GREEN_DARK", 0x34C759, 0},
      {"APPLE_SYS_GREEN_LIGHT", 0x30D158, 0},
      {"APPLE_SYS_INDIGO_DARK", 0x5856D6, 0},
      {"APPLE_SYS_INDIGO_LIGHT", 0x5E52E6, 0},
      {"APPLE_SYS_MINT_DARK", 0x00C7BE, 0},
      {"APPLE_SYS_MINT_LIGHT", 0x66D4CF, 0},
      {"APPLE_SYS_ORANGE_DARK", 0xFF9500, 0},
      {"APPLE_SYS_ORANGE_LIGHT", 0xFF9F0A, 0},
      {"APPLE_SYS_PINK_DARK", 0xFF2D55, 0},
      {"APPLE_SYS_PINK_LIGHT", 0xFF375F, 0},
      {"APPLE_SYS_PURPLE_DARK", 0xAF52DE, 0},
      {"APPLE_SYS_PURPLE_LIGHT", 0xBF5AF2, 0},
      {"APPLE_SYS_RED_DARK", 0xFF3B30, 0},
      {"APPLE_SYS_RED_LIGHT", 0xFF453A, 0},
      {"APPLE_SYS_TEAL_DARK", 0x30B0C7, 0},
      {"APPLE_SYS_TEAL_LIGHT", 0x40C8FF, 0},
      {"APPLE_SYS_YELLOW_DARK", 0xFFCC00, 0},
      {"APPLE_SYS_YELLOW_LIGHT", 0xFFD60A, 0},
      {"AQUA", 0x0080FF, 0},
      {"ASPARAGUS", 0x808000, 0},
      {"BANANA", 0xFFFF66, 0},
      {"BLACK", 0x000000, 0},
      {"BLUEBERRY", 0x0000FF, 0},
      {"BLUE_FAINT_GRAY", 0xC0C0FF, 0},
      {"BLUE_LIGHT", 0xEDF3FE, 0},
      {"BUBBLEGUM", 0xFF66FF, 0},
      {"CANTALOUPE", 0xFFCC66, 0},
      {"CARNATION", 0xFF6FCF, 0},
      {"CAYENNE", 0x941100, 0},
      {"CLOVER", 0x008000, 0},
      {"CLOVER_LIGHT", 0x8FC387, 0},
      {"CONTOUR_01", 0x000080, 0},
      {"CONTOUR_02", 0x0000FF, 0},
      {"CONTOUR_03", 0x4040FF, 0},
      {"CONTOUR_04", 0x40C0DF, 0},
      {"CONTOUR_05", 0x00FFFF, 0},
      {"CONTOUR_06", 0x00C060, 0},
      {"CONTOUR_07", 0xC0FF00, 0},
      {"CONTOUR_08", 0xFFDF00, 0},
      {"CONTOUR_09", 0xFF9600, 0},
      {"CONTOUR_10", 0xFF6000, 0},
      {"CONTOUR_11", 0xFF0000, 0},
      {"CONTOUR_12", 0x800000, 0},
      {"EGGPLANT", 0x400080, 0},
      {"FERN", 0x408000, 0},
      {"FLORA", 0x66FF66, 0},
      {"GOLDEN", 0xE6C800, 0},
      {"GRAPE", 0x8000FF, 0},
      {"GRAY070", 0x464646, 0},
      {"GRAY095", 0x5F5F5F, 0},
      {"GRAY115", 0x737373, 0},
      {"GRAY128", 0x808080, 0},
      {"GRAY200", 0xC8C8C8, 0},
      {"GRAY210", 0xD2D2D2, 0},
      {"GRAY220", 0xDCDCDC, 0},
      {"GRAY225", 0xE1E1E1, 0},
      {"GRAY240", 0xF0F0F0, 0},
      {"GRAY246PelmWindowBackground", 0xF6F6F6, 0},
      {"GREEN_128", 0x007F00, 0},
      {"GREEN_FAINT", 0xF0FFF0, 0},
      {"HONEYDEW", 0xCCFF66, 0},
      {"ICE", 0x66FFFF, 0},
      {"IRON76", 0x4C4C4C, 0},
      {"LAVENDER", 0xCC66FF, 0},
      {"LEAD25", 0x191919, 0},
      {"LEMON", 0xFFFF00, 0},
      {"LICORICE", 0x000000, 0},
      {"LIME", 0x80FF00, 0},
      {"MAGENTA", 0xFF00FF, 0},
      {"MAGNESIUM179", 0xB3B3B3, 0},
      {"MARASCHINO", 0xFF0000, 0},
      {"MAROON", 0x800040, 0},
      {"MERCURY230", 0xE6E6E6, 0},
      {"MIDNIGHT", 0x000080, 0},
      {"MOCHA", 0x804000, 0},
      {"MOSS", 0x008040, 0},
      {"NICKEL128", 0x808080, 0},
      {"OCEAN", 0x004080, 0},
      {"ORCHID", 0x6666FF, 0},
      {"PINK_GREY", 0xC3686C, 0},
      {"PLUM", 0x800080, 0},
      {"RED_FAINT_GRAY", 0xFFC0C0, 0},
      {"SALMON", 0xFF6666, 0},
      {"SEAFOAM", 0x00FF80, 0},
      {"SILVER204", 0x0433FF, 0},
      {"SKY", 0x66CCFF, 0},
      {"SNOW", 0xFFFFFF, 0},
      {"SPINTHRIFT", 0x66FFCC, 0},
      {"SPRING", 0x00FF00, 0},
      {"STEEL102", 0x666666, 0},
      {"STRAWBERRY", 0xFF0080, 0},
      {"TANGERINE", 0xFF8000, 0},
      {"TEAL", 0x008080, 0},
      {"TIN127", 0x7F7F7F, 0},
      {"TUNGSTEN51", 0x333333, 0},
      {"TURQUOISE", 0x00FFFF, 0},
      {"WATER", 0xE8EFFF, 0},
      {"WD_FRIDAY", 0x61E9EE, 0},
      {"WD_MONDAY", 0x61E9EE, 0},
      {"WD_SATURDAY", 0xFFFF00, 0},
      {"WD_SUNDAY", 0xFFDD00, 0},
      {"WD_THURSDAY", 0x14DCE1, 0},
      {"WD_TUESDAY", 0x14DCE1, 0},
      {"WD_WEDNESDAY", 0x5CB5E6, 0},
      {"WEEKEND_YELLOW", 0xEFEFD6, 0},
      {"WHITE", 0xFFFFFF, 0},
      {"YELLOW_DIRTY", 0xF4BC00, 0},
      {"YELLOW_FAINT", 0xFFFFF5, 0},
      {"YELLOW_GREEN_DIRTY", 0x8DA901, 0},
      {"YELLOW_LIGHT", 0xFFFFF0, 0},
      {"YELLOW_SLIGHTLY_DIRTY", 0xE4CE39, 0},
      {"YELLOW_VERY_DIRTY", 0xBDC002, 0},
  };
  return rows;
}

// Names only the named-colour table holds: the contour scale, the weekday
// colours, the faint and dirty tints and the window background.
bool onlyInNamedTable(const QString& name) {
  // With the four whole names below, these prefixes keep 30 rows out of the simple table: 12
  // contour, 7 weekday, 1 weekend, 6 yellow and the 4 names. The other 90 rows and the 16 basic
  // colours make its 106. A new row whose name starts with one of these prefixes stays out of the
  // simple table too.
  static const QStringList kPrefixes = {"CONTOUR_", "WD_", "WEEKEND_", "YELLOW_"};
  static const QStringList kNames = {"GREEN_FAINT", "PINK_GREY", "RED_FAINT_GRAY",
                                     "GRAY246PelmWindowBackground"};
  for (const QString& p : kPrefixes)
    if (name.startsWith(p)) return true;
  return kNames.contains(name);
}

// "GRAY" and a three-digit level.
bool greyLevel(const QString& name) {
  // Anchored at both ends, so GRAY128 matches but GRAY246PelmWindowBackground does not.
  static const QRegularExpression kGrey(QStringLiteral("^GRAY\\d{3}$"));
  return kGrey.match(name).hasMatch();
}

// The simple table, in its own order (the search prefers the earlier of
// equally near rows): sixteen basic colours whose names begin with "°", the
// platform's system colours, the other names the two tables share in the
// named-colour table's order, and last the grey levels GRAY070 to GRAY240.
const std::vector<Row>& appleSimple() {
  static const std::vector<Row> rows = [] {
    // The basic colours come first so that they win ties: 0x808080 is named °GRAY, not NICKEL128
    // or GRAY128. °CLEAR has the same red, green and blue as °BLACK and stands after it, so the
    // search never returns °CLEAR.
    std::vector<Row> out = {
        {"°BLACK", 0x000000, 0},   {"°BLUE", 0x0000FF, 0},   {"°BROWN", 0x996633, 0},
        {"°CLEAR", 0x000000, 255}, {"°CYAN", 0x00FFFF, 0},   {"°DARK_GRAY", 0x555555, 0},
        {"°GRAY", 0x808080, 0},    {"°GREEN", 0x00FF00, 0},  {"°LIGHT_GRAY", 0xAAAAAA, 0},
        {"°MAGENTA", 0xFF00FF, 0}, {"°ORANGE", 0xFF8000, 0}, {"°PURPLE", 0x800080, 0},
        {"°RED", 0xFF0000, 0},     {"°TEAL", 0x008080, 0},   {"°WHITE", 0xFFFFFF, 0},
        {"°YELLOW", 0xFFFF00, 0},
    };
    // Each call walks the whole named-colour table and copies the rows that pass, so every group
    // keeps that table's order.
    auto append = [&](auto&& wanted) {
      for (const Row& r : kColor())
        if (wanted(QString::fromUtf8(r.name))) out.push_back(r);
    };
    // The three filters exclude one another, so no row is copied twice. A name that passes none of
    // them is in the named-colour table only.
    append([](const QString& n) { return n.startsWith(QStringLiteral("APPLE_SYS_")); });
    append([](const QString& n) {
      return !n.startsWith(QStringLiteral("APPLE_SYS_")) && !onlyInNamedTable(n) && !greyLevel(n);
    });
    // Grey levels go last, so an equally near row from any earlier group is preferred to them.
    append(greyLevel);
    return out;
  }();
  return rows;
}

// The nearest-name search shared by both tables: the sum of the absolute
// differences of red, green and blue (0 to 765; alpha takes no part); a
// strictly nearer row replaces the best, and the search ends as soon as the
// best lies within the tolerance (a negative tolerance counts as 0), so an
// earlier row wins ties and the tolerance is no cut-off.
QString nearestName(const std::vector<Row>& rows, const Color& c, std::int64_t tolerance) {
  tolerance = std::max<std::int64_t>(0, tolerance);
  // Above the largest possible distance of 765, so the first row always becomes the first
  // candidate.
  std::int64_t best = 1000;
  const Row* chosen = nullptr;
  for (const Row& row : rows) {
    const Color rc(row.rgb);
    const std::int64_t d =
        std::abs(rc.red() - c.red()) + std::abs(rc.green() - c.green()) + std::abs(rc.blue() - c.blue());
    // An equal distance is skipped as well, which is what lets the earlier row win a tie.
    if (d >= best) continue;
    best = d;
    chosen = &row;
    // The first row within the tolerance ends the search even if a nearer one follows. For
    // 0x0080FF and tolerance 6, APPLE_SYS_BLUE_DARK (0x007AFF, distance 6) is returned; with
    // tolerance 0 the search goes on to AQUA, an exact match.
    if (best <= tolerance) break;
  }
  // Only an empty table leaves no row chosen; a colour far from every row still gets a name.
  return chosen ? QString::fromUtf8(chosen->name) : QString();
}

}  // namespace

QString ColorText(const Color& c) {
  // Alpha comes first, so opaque red gives "&h00FF0000". GetNameRGB_DescString relies on the last
  // six digits being the colour.
  return QStringLiteral("&h") + hex2(c.alpha) + hex2(c.red()) + hex2(c.green()) + hex2(c.blue());
}

QString GetRGB_String(const Color& c, const QString& separator) {
  return CatchAll::run(Where::moduleMethod("ColorTools", "GetRGB_String"), QString(), [&] {
    // With "," as separator, 0xFF8000 gives "255,128,000".
    return three(c.red()) + separator + three(c.green()) + separator + three(c.blue());
  });
}

int AppleSimpleCount() { return int(appleSimple().size()); }

QString AppleSimpleName(int row) {
  // The range test comes before the cast to size_t, where a negative row would turn into a huge
  // index.
  return row >= 0 && row < AppleSimpleCount() ? QString::fromUtf8(appleSimple()[size_t(row)].name)
                                              : QString();
}

QString NameCloseAppleSimple(const Color& c, std::int64_t tolerance) {
  return CatchAll::run(Where::moduleMethod("ColorTools", "NameCloseAppleSimple"), QString(),
                       [&] { return nearestName(appleSimple(), c, tolerance); });
}

int K_ColorCount() { return int(kColor().size()); }

QString K_ColorName(int row) {
  return row >= 0 && row < K_ColorCount() ? QString::fromUtf8(kColor()[size_t(row)].name) : QString();
}

Color K_Color(int row) {
  // The black returned outside the table equals the colour of the BLACK row, so a caller that must
  // tell them apart can test K_ColorName for an empty string. The row's alpha is not passed on;
  // the result is opaque.
  return row >= 0 && row < K_ColorCount() ? Color(kColor()[size_t(row)].rgb) : Color();
}

QString NameCloseK_Color(const Color& c, std::int64_t tolerance) {
  return CatchAll::run(Where::moduleMethod("ColorTools", "NameCloseK_Color"), QString(),
                       [&] { return nearestName(kColor(), c, tolerance); });
}

QString GetNameRGB_DescString(const Color& c, std::int64_t collection) {
  return CatchAll::run(Where::moduleMethod("ColorTools", "GetNameRGB_DescString"), QString(), [&] {
    const QString text = ColorText(c);
    // Every value except 2 ends here, with the alpha still in the text.
    if (collection != 2) return text;
    // Tolerance 0 stops only at an exact match, so otherwise the whole table is compared and the
    // nearest row wins.
    const QString name = NameCloseAppleSimple(c, 0);
    // The last six characters drop "&h" and the alpha, so colours that differ only in alpha get
    // the same description.
    QString out = text.right(6) + QStringLiteral("•") + GetRGB_String(c, QStringLiteral(","));
    // The "°" of a basic colour already acts as the divider: 0xFF0000 gives
    // "FF0000•255,000,000°RED", while 0x0080FF gives "0080FF•000,128,255•AQUA".
    if (name.startsWith(QStringLiteral("°"))) return out + name;
    return out + QStringLiteral("•") + name;
  });
}

}  // namespace ColorTools
