#pragma once
// Readable reports of design files from the two older editions: the earlier
// edition's XML files and the oldest edition's line-based files ("MorvaneH8"
// on the first line, one value a line). Nothing here loads a design: the
// reports only list the stored values, for the designer to re-enter.
//
// The XML is read with QXmlStreamReader into a small node tree. No external
// entity is ever fetched, and the examiner measures a file before it reads it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace OldEditionReports {

// ---- the small document model the XML report reads ----

struct XmlNode {
  enum Type { Element = 1, Text = 3, Comment = 8 };
  Type type = Element;
  QString name;   // elements
  QString value;  // text and comment nodes
  std::vector<std::unique_ptr<XmlNode>> children;
};

struct XmlDocument {
  std::vector<std::unique_ptr<XmlNode>> topLevel;  // comments and the root element, in order
  const XmlNode* root = nullptr;
};

// Parses text into doc; false with the reader's message in error.
bool ParseXml(const QString& text, XmlDocument& doc, QString* error);

// The first direct child of node that is an element named name (letter case
// ignored); nullptr when there is none.
const XmlNode* FindChildByName(const XmlNode* node, const QString& name);
// The value of that element's first child node; "" when the element is
// missing or empty.
QString GetChildText(const XmlNode* node, const QString& name);

// Every character below code 32 dropped, except tab, line feed and carriage
// return.
QString CleanXmlText(const QString& text);

// Which of the two report writers made the report: the text form (used by
// the examiner) names the side and deck types; the older file form prints
// their codes and titles the report "Quendrel M2 Design File".
enum class XmlForm { Text, File };

// The report's lines (the last one empty). Throws RuntimeException for a
// deck point element without content.
QStringList XmlReportLines(const XmlDocument& doc, XmlForm form);

// The XML report of an already-read text, written to outputPath (whole or
// not at all). False after its own message: "XML parsing error: …",
// "No root element found in XML.", "Could not create output file: …"; any
// other failure goes to the catch-all. No file is written unless true.
bool ParseDesignXML(const QString& text, const QString& outputPath);

// The older form that reads the design file itself ("Input file not found.",
// "Could not open input file: …", "Does not look like a QuendrelM2 file.
// Starts with: …" besides the messages above). A file larger than
// kMaxOldFileBytes is refused unread.
bool ParseDesignXMLFile(const QString& inputPath, const QString& outputPath);

// The oldest edition's report; "" after a failure, which is reported.
QString ParseQuendrelH8(const QString& text, const QString& designFileName);

// ---- the examiner's rules ----

// Largest file the examiner reads; any text it accepts (10,000 characters)
// fits well inside.
inline constexpr std::int64_t kMaxOldFileBytes = 256 * 1024;

enum class OldFileKind {
  WrongLength,    // fewer than 100 or more than 10,000 characters
  CurrentDesign,  // this edition's design file
  XmlDesign,      // the earlier edition's XML file
  H8Design,       // the oldest edition's line-based file
  OtherMorvane,   // another file of the oldest family
  Unknown
};

// Every CR LF and lone CR made LF.
QString NormalizeLineEnds(const QString& text);
// Characters (code points) of a text.
std::int64_t CharacterCount(const QString& text);
// The kind of a normalised text; the length test comes first.
OldFileKind Classify(const QString& text);
// The file name without its first ".txt".
QString ReportBaseName(const QString& fileName);
// stamp + base ("_" in front when it begins with a digit) + "🛶" + ".txt".
QString ReportFileName(const QString& baseName, const QString& stamp);

// The examination of one chosen file, as "Examine Old Quendrel" runs it: the
// file measured before it is read (larger than kMaxOldFileBytes: refused
// unread), read as UTF-8 with its line ends normalised, classified, and for
// an older edition's design its report written to the Desktop under
// ReportFileName(ReportBaseName(its file name), stamp). The writers show
// their own failures as they arise; the answer is the closing message for
// the user ("" for none), the success message naming the report only when it
// was written whole. Nothing of the open design is touched.
QString Examine(const QString& path, const QString& stamp);

}  // namespace OldEditionReports
