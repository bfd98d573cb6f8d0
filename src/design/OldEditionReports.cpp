/*
 * Turns design files of earlier editions into readable text reports. Examine reads a file,
 * normalises its line ends and lets Classify choose by the opening characters. XML text is
 * cleaned, parsed into a small tree and listed section by section, where a missing element just
 * leaves its section out. The H8 format is read by fixed line position, so there a missing line
 * ends the whole report. ParseDesignXMLFile is a second way in, for a file given by path, and
 * keeps the numeric type codes.
 */
#include "design/OldEditionReports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>

#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"

namespace OldEditionReports {

namespace {

const QString kWindow = QStringLiteral("winEnterExit");
const QString kSeparator = QString(59, QLatin1Char('-'));
const QString kH8Separator = QString(11, QLatin1Char('-'));
const QChar kTab = QLatin1Char('\t');

void say(const QString& text) { DialogService::instance().message(text, QString()); }

// Blanks after the text up to `width` characters: a character outside the
// Basic Multilingual Plane ("🛶") is two UTF-16 units but one column.
QString padToCharacters(const QString& text, std::int64_t width) {
  // "2300" with width 10 gets six blanks. A text already as wide or wider is returned whole, never
  // cut.
  const std::int64_t missing = width - CharacterCount(text);
  return missing > 0 ? text + QString(qsizetype(missing), QLatin1Char(' ')) : text;
}

// A comment's text as report lines: split at line ends, each trimmed, the
// empty ones left out.
QStringList commentLines(const QString& text) {
  QStringList out;
  for (const QString& piece : text.split(QLatin1Char('\n'))) {
    const QString t = piece.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

// The number a text begins with (blanks before it allowed), 0 when it begins
// with none.
double leadingNumber(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return 0.0;
  const double d = m.captured(1).toDouble();
  return std::isfinite(d) ? d : 0.0;
}

// A number cut toward zero, in decimal digits, without ever converting a
// value outside the integer range.
QString wholeText(double d) {
  const double t = std::trunc(d);
  // Anything strictly between -1 and 1 is written as plain "0", so -0.4 shows no sign.
  if (t == 0.0) return QStringLiteral("0");
  return QString::number(t, 'f', 0);
}

QString sideTypeName(const QString& code, bool byName) {
  if (!byName) return code;
  // The clamp comes before the cast because casting a double outside the int range is undefined.
  // Both limits fall to the default case, so an unknown code such as "7" is returned as it stands;
  // a text with no leading number counts as 0.
  switch (static_cast<int>(std::clamp(leadingNumber(code), -1.0, 100.0))) {
    case 0: return QStringLiteral("Hollow");
    case 1: return QStringLiteral("Straight");
    case 2: return QStringLiteral("Bezier");
    case 3: return QStringLiteral("Sponson");
    case 4: return QStringLiteral("Circle");
    default: return code;
  }
}

QString deckTypeName(const QString& code, bool byName) {
  if (!byName) return code;
  // Works like sideTypeName with a shorter list, so "3" has no name here and is shown as "3".
  switch (static_cast<int>(std::clamp(leadingNumber(code), -1.0, 100.0))) {
    case 0: return QStringLiteral("Semi-Ellipse");
    case 1: return QStringLiteral("Arch");
    case 2: return QStringLiteral("Bezier");
    default: return code;
  }
}

// Stricter than GetChildText: an element with no content at all throws, which ends the report. An
// element that begins with another element gives an empty text instead, so its place in the list
// is kept.
QString firstChildValue(const XmlNode& element) {
  if (element.children.empty()) throw InvalidFormatException(QStringLiteral("The element \"%1\" has no content").arg(element.name));
  const XmlNode& first = *element.children.front();
  return first.type == XmlNode::Element ? QString() : first.value;
}

// "<indent>Parameters:  B=…, mB=…, mS=…, S=…"
QString parameterLine(const QString& indent, const XmlNode* para, const QString& prefix) {
  // The prefix selects the curve: "CA" reads CA_B, CA_mB, CA_mS and CA_S. An absent value leaves
  // its place after the "=" empty.
  return indent + QStringLiteral("Parameters:  B=") + GetChildText(para, prefix + QStringLiteral("_B")) +
         QStringLiteral(", mB=") + GetChildText(para, prefix + QStringLiteral("_mB")) + QStringLiteral(", mS=") +
         GetChildText(para, prefix + QStringLiteral("_mS")) + QStringLiteral(", S=") +
         GetChildText(para, prefix + QStringLiteral("_S"));
}

}  // namespace

// Builds the tree in one pass over the reader's tokens. The document owns the nodes through unique
// pointers; the stack of open elements, doc.root and the pointers the find functions return only
// borrow them, so they are valid no longer than the document.
bool ParseXml(const QString& text, XmlDocument& doc, QString* error) {
  doc = XmlDocument();
  QXmlStreamReader r(text);
  std::vector<XmlNode*> open;
  auto addChild = [&](std::unique_ptr<XmlNode> n) -> XmlNode* {
    // The plain pointer is taken before the move empties n. It stays valid when a child list
    // grows, because only the owning pointers are relocated, not the nodes.
    XmlNode* raw = n.get();
    if (open.empty())
      doc.topLevel.push_back(std::move(n));
    else
      open.back()->children.push_back(std::move(n));
    return raw;
  };
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartElement: {
        auto n = std::make_unique<XmlNode>();
        n->type = XmlNode::Element;
        // The qualified name includes any namespace prefix, so a lookup for "rocker" would not
        // find "a:rocker".
        n->name = r.qualifiedName().toString();
        XmlNode* raw = addChild(std::move(n));
        // The stack has to be tested before this element is pushed: it is empty only for a
        // top-level element, and the first of those becomes the root.
        if (open.empty() && !doc.root) doc.root = raw;
        open.push_back(raw);
        break;
      }
      case QXmlStreamReader::EndElement:
        if (!open.empty()) open.pop_back();
        break;
      case QXmlStreamReader::Characters: {
        if (open.empty()) break;  // blanks between top-level nodes
        auto& siblings = open.back()->children;
        // The reader may deliver one run of text in several pieces. They are joined into one node
        // because GetChildText reads only the first child and would otherwise return just the
        // first piece.
        if (!siblings.empty() && siblings.back()->type == XmlNode::Text) {
          siblings.back()->value += r.text();
        } else {
          auto n = std::make_unique<XmlNode>();
          n->type = XmlNode::Text;
          n->value = r.text().toString();
          addChild(std::move(n));
        }
        break;
      }
      // Comments are kept as nodes because XmlReportLines prints some of them: top-level ones that
      // mention "QuendrelM2" and those under the root that mention "Date Saved".
      case QXmlStreamReader::Comment: {
        auto n = std::make_unique<XmlNode>();
        n->type = XmlNode::Comment;
        n->value = r.text().toString();
        addChild(std::move(n));
        break;
      }
      case QXmlStreamReader::EntityReference:
        // An entity the document does not declare: nothing is looked up
        // outside the text.
        r.raiseError(QStringLiteral("Undeclared entity \"%1\"").arg(r.name().toString()));
        break;
      default:
        break;
    }
  }
  if (r.hasError()) {
    if (error)
      *error = QStringLiteral("%1 (line %2, column %3)").arg(r.errorString()).arg(r.lineNumber()).arg(r.columnNumber());
    // A half-built tree is thrown away, so after a false result the caller holds an empty document
    // with no root. The error text is optional: a null pointer is skipped.
    doc = XmlDocument();
    return false;
  }
  return true;
}

// Looks at direct children only, ignores letter case and returns the first match. A null node
// gives null, so lookups can be chained through a missing section, or started from a missing root,
// without a test at each step.
const XmlNode* FindChildByName(const XmlNode* node, const QString& name) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("FindChildByName")),
                       static_cast<const XmlNode*>(nullptr), [&]() -> const XmlNode* {
                         if (!node) return nullptr;
                         for (const auto& c : node->children)
                           if (c->type == XmlNode::Element && c->name.compare(name, Qt::CaseInsensitive) == 0)
                             return c.get();
                         return nullptr;
                       });
}

// An absent element, an empty one and one that begins with a child element all give an empty text,
// so the caller cannot tell them apart. The value is not trimmed.
QString GetChildText(const XmlNode* node, const QString& name) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("GetChildText")), QString(), [&] {
    const XmlNode* e = FindChildByName(node, name);
    if (!e || e->children.empty()) return QString();
    const XmlNode& first = *e->children.front();
    return first.type == XmlNode::Element ? QString() : first.value;
  });
}

QString CleanXmlText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // XML 1.0 allows no character below 32 except tab, line feed and carriage return; a single
    // stray one would make the parse fail, so they are dropped beforehand.
    if (u < 32 && u != 9 && u != 10 && u != 13) continue;
    out.append(c);
  }
  return out;
}

// Lists the sections in a fixed order, whatever their order in the document. The two forms differ
// in the title and in the side and deck types: Text shows names, File shows the codes as stored. A
// section appears when its element exists, and a field missing inside it leaves its label with
// nothing after it.
QStringList XmlReportLines(const XmlDocument& doc, XmlForm form) {
  const bool byName = form == XmlForm::Text;
  const XmlNode* root = doc.root;
  QStringList L;
  // Two ways to close a section: triple adds a blank line before the rule, while pair leaves it
  // out because the subsections closed by pair have already ended with a blank line.
  auto triple = [&] { L << QString() << kSeparator << QString(); };
  auto pair = [&] { L << kSeparator << QString(); };
  auto find = [](const XmlNode* n, const char* name) { return FindChildByName(n, QString::fromLatin1(name)); };
  auto text = [](const XmlNode* n, const char* name) { return GetChildText(n, QString::fromLatin1(name)); };

  L << (byName ? QStringLiteral("QuendrelM2 Design File") : QStringLiteral("Quendrel M2 Design File")) << kSeparator
    << QString();
  for (const auto& n : doc.topLevel)
    if (n->type == XmlNode::Comment && n->value.contains(QLatin1String("QuendrelM2"), Qt::CaseInsensitive)) {
      L << commentLines(n->value);
      L << QString();
    }
  // This rule is drawn even when no comment was found, so the title is always followed by it.
  pair();

  if (const XmlNode* d = find(root, "description")) {
    L << QStringLiteral("DESIGN DESCRIPTION") << QString();
    const QString name = text(d, "name");
    if (!name.isEmpty()) L << QStringLiteral("  Name: ") + name;
    QString note = text(d, "designNote");
    // A backslash in the note stands for a line break: "a\b" prints b on a new line, indented by
    // four. The entry then holds a line end itself, so one list entry can be several report lines.
    if (!note.isEmpty()) L << QStringLiteral("  Notes: ") + note.replace(QLatin1Char('\\'), QStringLiteral("\n    "));
    triple();
  }
  // The root is tested here because its children are walked directly; the find calls elsewhere
  // accept a null root.
  if (root)
    for (const auto& n : root->children)
      if (n->type == XmlNode::Comment && n->value.contains(QLatin1String("Date Saved"), Qt::CaseInsensitive)) {
        for (const QString& line : commentLines(n->value)) L << QStringLiteral("  ") + line;
        triple();
      }

  if (const XmlNode* f = find(root, "fundamental")) {
    L << QStringLiteral("FUNDAMENTAL DIMENSIONS") << QString();
    L << QStringLiteral("  Length:              ") + text(f, "length");
    L << QStringLiteral("  Enter (bow start):  ") + text(f, "enter");
    L << QStringLiteral("  Leave (stern end):  ") + text(f, "leave");
    triple();
  }
  if (const XmlNode* c = find(root, "curveArea")) {
    L << QStringLiteral("CURVE OF AREAS") << QString();
    L << QStringLiteral("  Location of max area:  ") + text(c, "CA_LocMaxArea");
    L << QStringLiteral("  Max area:              ") + text(c, "CA_MaxArea");
    if (const XmlNode* p = find(c, "curveAreaPara")) L << parameterLine(QStringLiteral("  "), p, QStringLiteral("CA"));
    triple();
  }
  if (const XmlNode* b = find(root, "birdVw")) {
    L << QStringLiteral("BIRD'S EYE VIEW (PLAN VIEW)") << QString();
    if (const XmlNode* s = find(b, "seamWth")) {
      L << QStringLiteral("  Seam Width:");
      L << QStringLiteral("    Location of max width:  ") + text(s, "seamLocMaxWth");
      L << QStringLiteral("    Max width:              ") + text(s, "seamMaxWth");
      // The parameter prefixes follow no common pattern ("SeamWth", "wtrLnWth", "seamHt", "rock"),
      // so each is given by hand. Upper or lower case makes no difference, as the lookup ignores
      // it.
      if (const XmlNode* p = find(s, "birdSeamPara")) L << parameterLine(QStringLiteral("    "), p, QStringLiteral("SeamWth"));
      L << QString();
    }
    if (const XmlNode* w = find(b, "wtrLnWth")) {
      L << QStringLiteral("  Waterline Width:");
      L << QStringLiteral("    Location of max width:  ") + text(w, "wtrLnLocMaxWth");
      L << QStringLiteral("    Max width:              ") + text(w, "wtrLnMaxWth");
      if (const XmlNode* p = find(w, "birdWtrLnPara")) L << parameterLine(QStringLiteral("    "), p, QStringLiteral("wtrLnWth"));
      L << QString();
    }
    pair();
  }
  if (const XmlNode* s = find(root, "sideVw")) {
    L << QStringLiteral("SIDE VIEW (PROFILE)") << QString();
    if (const XmlNode* h = find(s, "seamHt")) {
      L << QStringLiteral("  Seam Height:");
      L << QStringLiteral("    Bow height:               ") + text(h, "seamHtBow");
      L << QStringLiteral("    Location of lowest point:  ") + text(h, "seamLocHtLow");
      L << QStringLiteral("    Lowest height:             ") + text(h, "seamHtLow");
      L << QStringLiteral("    Stern height:              ") + text(h, "seamHtStern");
      if (const XmlNode* p = find(h, "seamPara")) L << parameterLine(QStringLiteral("    "), p, QStringLiteral("seamHt"));
      L << QString();
    }
    if (const XmlNode* r = find(s, "rocker")) {
      L << QStringLiteral("  Rocker:");
      L << QStringLiteral("    Location of max draft:  ") + text(r, "rockLocMaxDrft");
      L << QStringLiteral("    Max draft:              ") + text(r, "rockMaxDrft");
      if (const XmlNode* p = find(r, "rockPara")) L << parameterLine(QStringLiteral("    "), p, QStringLiteral("rock"));
      L << QString();
    }
    pair();
  }
  if (const XmlNode* x = find(root, "xSection")) {
    L << QStringLiteral("CROSS SECTION") << QString();
    if (const XmlNode* s = find(x, "xSectionSide")) {
      L << QStringLiteral("  Side:");
      L << QStringLiteral("    Side type:          ") + sideTypeName(text(s, "sideType"), byName);
      L << QStringLiteral("    Fair/straight side: ") + text(s, "fairStraightSide");
      L << QStringLiteral("    Min seam half:      ") + text(s, "minSeamHalf");
      L << QStringLiteral("    Control point side: ") + text(s, "CP_Side");
      L << QString();
    }
    if (const XmlNode* d = find(x, "xSectionDeck")) {
      L << QStringLiteral("  Deck:");
      L << QStringLiteral("    Deck type:          ") + deckTypeName(text(d, "deckType"), byName);
      L << QStringLiteral("    Deck peak:          ") + text(d, "deckPeak");
      L << QStringLiteral("    Fair arch deck:     ") + text(d, "fairArchDeck");
      L << QStringLiteral("    Control point deck: ") + text(d, "CP_Deck");
      L << QStringLiteral("    Deck soft:          ") + text(d, "deckSoft");
      L << QString();
    }
    if (const XmlNode* u = find(x, "xSectionUW")) {
      L << QStringLiteral("  Underwater:");
      L << QStringLiteral("    Min keel half:  ") + text(u, "minKeelHalf");
      L << QString();
    }
    pair();
  }
  if (const XmlNode* c = find(root, "constraint")) {
    L << QStringLiteral("CONSTRAINTS") << QString();
    L << QStringLiteral("  Max waterline angle:       ") + text(c, "maxWatAng");
    L << QStringLiteral("  Max keel angle:            ") + text(c, "maxKeelAng");
    L << QStringLiteral("  Area too small for angle:  ") + text(c, "areaTooSmallForAng");
    L << QStringLiteral("  Additional angle side:     ") + text(c, "addAngSide");
    triple();
  }
  if (const XmlNode* d = find(root, "deckPoint")) {
    // The total is what the file states in totDeckPt, not the number of rows printed below; a
    // missing total shows as 0.
    L << QStringLiteral("DECK POINTS (") + wholeText(leadingNumber(text(d, "totDeckPt"))) + QStringLiteral(" total)");
    L << QString() << QStringLiteral("  Location    Height") << QStringLiteral("  --------    ------");
    QStringList locations, heights;
    // Locations and heights are collected in document order into two lists and paired by position,
    // so it does not matter whether the file alternates them or gives all of one kind first.
    for (const auto& c : d->children) {
      if (c->type != XmlNode::Element) continue;
      if (c->name.compare(QLatin1String("deckLoc"), Qt::CaseInsensitive) == 0)
        locations << firstChildValue(*c);
      else if (c->name.compare(QLatin1String("deckHt"), Qt::CaseInsensitive) == 0)
        heights << firstChildValue(*c);
    }
    // The shorter list sets the number of rows, which keeps both indexes in range: six locations
    // and five heights print five rows.
    const qsizetype rows = std::min(locations.size(), heights.size());
    for (qsizetype i = 0; i < rows; ++i)
      L << QStringLiteral("  ") + padToCharacters(locations[i], 10) + heights[i];
    triple();
  }

  // Each row gives the element, the child that holds its count and the name to print. Another
  // point set needs only another row.
  static const struct {
    const char* element;
    const char* total;
    const char* label;
  } sets[] = {{"rockPoint", "totRckPt", "Rocker points"},
              {"seamVrtPoint", "totSeamVrtPt", "Seam vertical points"},
              {"seamHrzPoint", "totSeamHrzPt", "Seam horizontal points"},
              {"wtrPoint", "totWtrPt", "Waterline points"},
              {"crvArPoint", "totCrvArPt", "Curve area points"}};
  QStringList empty;
  // A set is named only when its element is present and its count reads as 0, which includes a
  // missing count. Sets absent from the file are not mentioned.
  for (const auto& s : sets)
    if (const XmlNode* e = find(root, s.element))
      if (leadingNumber(text(e, s.total)) == 0.0) empty << QString::fromLatin1(s.label);
  if (!empty.isEmpty())
    L << QStringLiteral("ADDITIONAL POINT SETS (all empty in this file):") << QStringLiteral("  ") + empty.join(QStringLiteral(", "))
      << QString();
  return L;
}

namespace {

// Shared end of both XML entry points. Each failure is shown to the user here before false is
// returned, and the output is written only after the whole report has been built.
bool writeXmlReport(const QString& text, const QString& outputPath, XmlForm form) {
  XmlDocument doc;
  QString error;
  if (!ParseXml(CleanXmlText(text), doc, &error)) {
    say(QStringLiteral("XML parsing error: ") + error);
    return false;
  }
  if (!doc.root) {
    say(QStringLiteral("No root element found in XML."));
    return false;
  }
  const QStringList lines = XmlReportLines(doc, form);
  if (!FileTools::WriteTextWhole(outputPath, lines.join(QLatin1Char('\n')), &error)) {
    say(QStringLiteral("Could not create output file: ") + error);
    return false;
  }
  return true;
}

}  // namespace

// For text already in memory; it need not be cleaned first. Any exception on the way, such as a
// deck point element without content, ends in false.
bool ParseDesignXML(const QString& text, const QString& outputPath) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("ParseDesignXML")), false,
                       [&] { return writeXmlReport(text, outputPath, XmlForm::Text); });
}

bool ParseDesignXMLFile(const QString& inputPath, const QString& outputPath) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("ParseDesignXML")), false, [&] {
    const QFileInfo info(inputPath);
    // isFile is false for a folder as well as for a path that does not exist, so both get the same
    // message.
    if (inputPath.isEmpty() || !info.isFile()) {
      say(QStringLiteral("Input file not found."));
      return false;
    }
    QFile f(inputPath);
    if (!f.open(QIODevice::ReadOnly)) {
      say(QStringLiteral("Could not open input file: ") + f.errorString());
      return false;
    }
    // Asking for one byte more than the limit shows that a file is too long without loading all of
    // it: only an oversized file can fill the extra byte.
    const QByteArray bytes = f.read(kMaxOldFileBytes + 1);
    const QString text = QString::fromUtf8(bytes);
    // The declaration must be the very first thing in the text; even a blank before it is refused.
    // An oversized file gets this same message.
    if (!text.startsWith(QLatin1String("<?xml"), Qt::CaseInsensitive) || bytes.size() > kMaxOldFileBytes) {
      say(QStringLiteral("Does not look like a QuendrelM2 file. Starts with: ") + text.left(10));
      return false;
    }
    return writeXmlReport(text, outputPath, XmlForm::File);
  });
}

// The format has no field names: a value is known only by its line number, counted from 0. The
// text must already have plain "\n" line ends, as Examine provides, or each value would carry a
// carriage return into the report. Any failure gives an empty text, never a partial report.
QString ParseQuendrelH8(const QString& text, const QString& designFileName) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("ParseQuendrelH8")), QString(), [&] {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Every read of the file goes through here, so a file that is too short throws with the line
    // number instead of reading past the list.
    auto L = [&](qsizetype i) -> const QString& {
      if (i < 0 || i >= lines.size())
        throw OutOfBoundsException(QStringLiteral("The file has no line %1 (it has %2)").arg(i).arg(lines.size()));
      return lines[i];
    };
    auto angle = [&](qsizetype i) {
      bool ok = false;
      const double a = L(i).toDouble(&ok);
      // The constant is half pi, a right angle in radians, and the tolerance allows for rounded
      // values: "1.5708" is about 0.000004 away and gives "No Constraint", while "1.57" is about
      // 0.0008 away and is printed as it stands.
      return ok && std::abs(a - 1.570796326794897) < 0.0001 ? QStringLiteral("No Constraint") : L(i);
    };
    auto typeName = [&](qsizetype i, const QStringList& names) {
      bool ok = false;
      const qlonglong code = L(i).trimmed().toLongLong(&ok);
      // Only a whole number inside the list gets a name: with the five side names, "2" gives
      // "Bezier", while "7" or "x" is shown unchanged.
      return ok && code >= 0 && code < names.size() ? names[code] : L(i);
    };

    QString report = QStringLiteral("QuendrelH8 Design File\n");
    report += QStringLiteral("Original File Name") + kTab + designFileName + QLatin1Char('\n');
    report += QStringLiteral("Retrieved: ") + kTab + RtrnDateString::AlphaDateTime(8) + QLatin1Char('\n');
    report += QStringLiteral("Measurement Units: ") + kTab + QStringLiteral("millimeters\n");
    report += QStringLiteral("Design Note: ") + kTab + L(72) + QLatin1Char('\n');

    const QString side = typeName(49, {QStringLiteral("Hollow"), QStringLiteral("Straight"), QStringLiteral("Bezier"),
                                       QStringLiteral("Sponson"), QStringLiteral("Circle")});
    const QString deck = typeName(50, {QStringLiteral("Semi-Ellipse"), QStringLiteral("Arch"), QStringLiteral("Bezier")});
    const QString deckNote = QStringLiteral(
        "Self.coreNow_Int.set(CJ_CP_DECK, DeckCP ,Round((oldTwoDeckBezier_1 + oldTwoDeckBezier_2) / 2)) // Self.XG.iDeckCP");

    QStringList b;
    // Writes "label<TAB>value"; vn below adds a third column with a remark. The remarks are only
    // printed, even where they look like program text.
    auto v = [&](const char* label, qsizetype line) { b << QString::fromUtf8(label) + kTab + L(line); };
    auto vn = [&](const char* label, qsizetype line, const QString& note) {
      b << QString::fromUtf8(label) + kTab + L(line) + kTab + note;
    };
    b << kH8Separator;
    v("Name", 1);
    v("Length", 4);
    v("Enter", 2);
    v("Leave", 3);
    b << kH8Separator << QStringLiteral("Curve of Areas Parameters");
    v("Location of Maximum Area", 5);
    v("Maximum Area", 6);
    v("CA-CurveBow", 7);
    v("CA-CurveMidBow", 8);
    v("CA-CurveMidStern", 9);
    v("CA-CurveStern", 10);
    b << kH8Separator << QStringLiteral("Curve of Overhead Seamline");
    // Here and in the waterline block the location is stored after the width (16 and 15, 22 and
    // 21), whereas for the curve of areas it comes first (5 and 6).
    v("Location of Maximum Width", 16);
    v("Maximum Width", 15);
    v("OS-CurveBow", 17);
    v("OS-CurveMidBow", 18);
    v("OS-CurveMidStern", 19);
    v("OS-CurveStern", 20);
    b << kH8Separator << QStringLiteral("Curve of Waterline");
    v("Location of Maximum Width", 22);
    v("Maximum Width", 21);
    v("WL-CurveBow", 23);
    v("WL-CurveMidBow", 24);
    v("WL-CurveMidStern", 25);
    v("WL-CurveStern", 26);
    b << kH8Separator << QStringLiteral("Curve of Seam Height (viewed from Side)")
      << QStringLiteral("In QuendrelZ4, this is not independently determined.");
    v("Location of Seam Height Minimum", 34);
    v("Seam Height Bow", 31);
    v("Seam Height Minimum", 32);
    v("Seam Height Stern", 33);
    v("SH-CurveBow", 35);
    v("SH-CurveMidBow", 36);
    v("SH-CurveMidStern", 37);
    v("SH-CurveStern", 38);
    b << kH8Separator << QStringLiteral("Hull Contour")
      << QStringLiteral("In QuendrelZ4, this is specified with the aid of additional parameters.");
    v("Location of Deepest Hull (draft)", 39);
    v("Draft", 40);
    v("HC-CurveBow", 41);
    v("HC-CurveMidBow", 42);
    v("HC-CurveMidStern", 43);
    v("HC-CurveStern", 44);
    b << kH8Separator << QStringLiteral("Constraining Angle");
    b << QStringLiteral("maxWatAngRadian") + kTab + angle(65);
    b << QStringLiteral("maxKeelAngRadian") + kTab + angle(66);
    v("AreaTooSmallForAng", 67);
    vn("AddAngleSide", 68, QStringLiteral("little extra angle when iSideConstraint is enabled // Self.XG.iAddAngSide "));
    b << kH8Separator << QStringLiteral("Side");
    b << QStringLiteral("SideType") + kTab + side + kTab + QStringLiteral("Self.XG.iSideType");
    vn("FairStraightSide", 55, QStringLiteral("Fairing circle on waterline/seam line for straight side"));
    v("oldTwoSideBezier_1", 56);
    vn("oldTwoSideBezier_2", 57,
       QStringLiteral("Self.coreNow_Int.set(CJ_CP_SIDE, SideCP, Round((oldTwoSideBezier_1 + oldTwoSideBezier_2) / 2)) "
                      "// cp is control point // Self.XG.iSideCP"));
    b << kH8Separator << QStringLiteral("Deck");
    b << QStringLiteral("DeckType") + kTab + deck;
    vn("DeckPeak", 51, QStringLiteral("Self.XG.iDeckType"));
    vn("FairArchDeck", 54, QStringLiteral("Fairing circle for arched deck"));
    vn("oldTwoDeckBezier_1", 58, deckNote);
    vn("oldTwoDeckBezier_2", 59, deckNote);
    vn("MinKeelHalf", 52, QStringLiteral("Self.BV.iMinKeelHalf"));
    vn("MinSeamHalf", 53, QStringLiteral("Self.BV.iMinSeamHalf"));
    vn("ProDeckSoft", 60, QStringLiteral("this is 1 to 10 which will translate to .1 to 10"));
    v("Total Deck Points", 85);

    bool ok = false;
    const qlonglong n = L(85).trimmed().toLongLong(&ok);
    // A count that is not a number fails the whole report rather than leaving out the points. A
    // count of 0 or less is accepted and prints none.
    if (!ok) throw InvalidFormatException(QStringLiteral("The deck point count \"%1\" is not a whole number").arg(L(85)));
    // Every pair read must be in the file, so the loop ends at the file's end
    // at the latest, whatever the count claims.
    for (qlonglong k = 0; k < n; ++k) {
      b << QStringLiteral("Location") + kTab + L(86 + 2 * k);
      b << QStringLiteral("Height") + kTab + L(87 + 2 * k);
    }
    return report + b.join(QLatin1Char('\n'));
  });
}

QString NormalizeLineEnds(const QString& text) {
  QString t = text;
  // The pairs must go first. Replacing single carriage returns first would turn "\r\n" into two
  // line ends, and the added empty lines would shift the line numbers ParseQuendrelH8 relies on.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Counts a surrogate pair as one character, so "a🛶" is 2 although its size is 3. Half a pair
// standing alone still counts as one, and the bound on i + 1 covers a text that ends in such a
// half.
std::int64_t CharacterCount(const QString& text) {
  std::int64_t n = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    ++n;
  }
  return n;
}

// Expects normalised line ends and tests only the start of the text, with no leading blanks
// allowed. Lengths of exactly 100 and 10000 characters are still accepted.
OldFileKind Classify(const QString& text) {
  const std::int64_t n = CharacterCount(text);
  if (n < 100 || n > 10000) return OldFileKind::WrongLength;
  // Matches a design written with indentation and with "Name" as its first key, the order
  // KayakInfo's fill gives. The same design in compact form would be classed as Unknown.
  if (text.startsWith(QStringLiteral("{\n    \"Name\":"), Qt::CaseInsensitive)) return OldFileKind::CurrentDesign;
  if (text.startsWith(QLatin1String("<?xml"), Qt::CaseInsensitive)) return OldFileKind::XmlDesign;
  // The longer name has to be tested first, since a text starting with "MorvaneH8" also starts
  // with "Morvane".
  if (text.startsWith(QLatin1String("MorvaneH8"), Qt::CaseInsensitive)) return OldFileKind::H8Design;
  if (text.startsWith(QLatin1String("Morvane"), Qt::CaseInsensitive)) return OldFileKind::OtherMorvane;
  return OldFileKind::Unknown;
}

// Removes the first ".txt" wherever it stands and in any letter case: "boat.TXT" gives "boat" and
// "a.txt.bak" gives "a.bak".
QString ReportBaseName(const QString& fileName) {
  QString base = fileName;
  const qsizetype at = base.indexOf(QLatin1String(".txt"), 0, Qt::CaseInsensitive);
  if (at >= 0) base.remove(at, 4);
  return base;
}

QString ReportFileName(const QString& baseName, const QString& stamp) {
  QString guarded = baseName;
  // A name that begins with a digit would run into the digits of a stamp: stamp "2407" and base
  // "12ft" give "2407_12ft🛶.txt". The empty test must come first because front() needs a
  // character.
  if (!guarded.isEmpty() && guarded.front().unicode() >= u'0' && guarded.front().unicode() <= u'9')
    guarded.prepend(QLatin1Char('_'));
  return stamp + guarded + QString::fromUtf8("🛶") + QStringLiteral(".txt");
}

// Returns the message to show the user and leaves the examined file unchanged. An empty result
// means there is nothing to announce. The stamp is used both in the report's name and in the
// success message, so the two agree.
QString Examine(const QString& path, const QString& stamp) {
  const QString base = ReportBaseName(QFileInfo(path).fileName());
  const QString reportName = ReportFileName(base, stamp);
  const QString notQuendrel = QStringLiteral("Does not look like a Quendrel file.");

  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Could not open input file: ") + f.errorString();
  // Measured before it is read: no file near the size limit is ever taken
  // into memory whole.
  if (f.size() > kMaxOldFileBytes) return notQuendrel;
  // The read is capped as well, in case the file has grown since its size was taken. Line ends are
  // normalised before Classify and the H8 reader see the text, as both depend on "\n".
  const QString text = NormalizeLineEnds(QString::fromUtf8(f.read(kMaxOldFileBytes)));
  f.close();

  const QString success = stamp + QLatin1Char('\n') + base + QString::fromUtf8("🛶") + QStringLiteral(".txt") +
                          QLatin1Char('\n') + QStringLiteral("created on Desktop");
  switch (Classify(text)) {
    case OldFileKind::WrongLength:
      return notQuendrel;
    case OldFileKind::CurrentDesign:
      return QStringLiteral("This is a QuendrelZ4 file and can be simply opened by the application");
    case OldFileKind::OtherMorvane:
      return QStringLiteral("Not yet implemented ");
    case OldFileKind::Unknown:
      return notQuendrel + QStringLiteral(" Starts with: ") + text.left(20);
    case OldFileKind::XmlDesign: {
      const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
      if (desktop.isEmpty()) return QString();
      // When this fails on the XML or on writing, writeXmlReport has already shown the detailed
      // reason; the text returned here is only the general verdict.
      return ParseDesignXML(text, QDir(desktop).filePath(reportName)) ? success : QStringLiteral("Not a Quendrel file.");
    }
    case OldFileKind::H8Design: {
      const QString report = ParseQuendrelH8(text, base);
      // A report that could not be made was reported there; an empty file
      // is not written in its place, nor announced as made.
      if (report.isEmpty()) return QString();
      return FileTools::StringToFile(report, reportName, QStringLiteral("Desktop"), 0, QStringLiteral(".txt"))
                 ? success
                 : QString();
    }
  }
  return QString();
}

}  // namespace OldEditionReports
