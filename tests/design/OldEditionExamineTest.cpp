// Examining a chosen older-edition file: what is read, which report is
// written to the Desktop under which name, and what the user is told.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "design/OldEditionReports.h"
#include "support/FileTestSupport.h"
#include "support/ReportRecorder.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

namespace R = OldEditionReports;
const QString kStamp = "240307_0905";

QByteArray h8File() {
  QStringList lines;
  for (int i = 0; i < 86; ++i) lines << QString::number(i);
  lines[0] = "MorvaneH8";
  lines[85] = "0";  // no deck points
  return lines.join("\r\n").toUtf8();
}

QByteArray xmlFile() {
  return "<?xml version=\"1.0\"?><r><fundamental><length>5200</length></fundamental>" + QByteArray(100, ' ') +
         "</r>";
}

class OldEditionExamine : public ::testing::Test {
 protected:
  void SetUp() override { FileTestSupport::resetFolders(); }
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(name);
    EXPECT_TRUE(FileTestSupport::writeRaw(path, bytes)) << path.toStdString();
    return path;
  }
  QStringList reports() const { return QDir(FileTestSupport::desktop()).entryList(QDir::Files); }
  QStringList shown() {
    QStringList out;
    for (const auto& r : dialogs->requests) out << r.text;
    return out;
  }

  QTemporaryDir dir;
  ScriptedDialogService::Scope dialogs;
};

TEST_F(OldEditionExamine, EachKindOfFileGetsItsReportOrItsMessage) {
  const QString created = "\ncreated on Desktop";
  const struct {
    const char* file;
    QByteArray content;
    QString message;
    QString report;  // "" when none is written
    const char* reportStart;
  } cases[] = {
      {"Hull7.txt", h8File(), kStamp + "\nHull7🛶.txt" + created, kStamp + "Hull7🛶.txt", "QuendrelH8 Design File"},
      // The line-based writer makes blanks "_"; the XML report keeps them.
      {"Old Hull.txt", h8File(), kStamp + "\nOld Hull🛶.txt" + created, kStamp + "Old_Hull🛶.txt",
       "QuendrelH8 Design File"},
      {"2Seat.txt", xmlFile(), kStamp + "\n2Seat🛶.txt" + created, kStamp + "_2Seat🛶.txt", "QuendrelM2 Design File"},
      {"My Boat.xml", xmlFile(), kStamp + "\nMy Boat.xml🛶.txt" + created, kStamp + "My Boat.xml🛶.txt",
       "QuendrelM2 Design File"},
      {"short.txt", "MorvaneH8\n1\n", "Does not look like a Quendrel file.", "", ""},
      {"current.txt", DesignText::pretty(KayakInfo::defaults()).toUtf8(),
       "This is a QuendrelZ4 file and can be simply opened by the application", "", ""},
      {"current-crlf.txt", DesignText::pretty(KayakInfo::defaults()).toUtf8().replace("\n", "\r\n"),
       "This is a QuendrelZ4 file and can be simply opened by the application", "", ""},
      {"other.txt", "Morvane" + QByteArray(200, 'x'), "Not yet implemented ", "", ""},
      {"photo.txt", QByteArray(200, 'z'), "Does not look like a Quendrel file. Starts with: zzzzzzzzzzzzzzzzzzzz", "",
       ""},
      // Refused before it is read, whatever it begins with.
      {"huge.txt", "<?xml" + QByteArray(R::kMaxOldFileBytes, ' '), "Does not look like a Quendrel file.", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FileTestSupport::resetFolders();
    dialogs->requests.clear();
    const QString path = write(QString::fromLatin1(c.file), c.content);
    EXPECT_EQ(R::Examine(path, kStamp), c.message);
    EXPECT_TRUE(shown().isEmpty()) << shown().join("|").toStdString();
    EXPECT_EQ(reports(), c.report.isEmpty() ? QStringList() : QStringList{c.report});
    if (!c.report.isEmpty()) {
      EXPECT_TRUE(FileTestSupport::readAll(QDir(FileTestSupport::desktop()).filePath(c.report))
                      .startsWith(QString::fromLatin1(c.reportStart)));
    }
    EXPECT_EQ(FileTestSupport::readAll(path).toUtf8(), c.content);  // the examined file untouched
  }
}

TEST_F(OldEditionExamine, AFailedReportIsNeverAnnouncedAsMade) {
  // Malformed XML: the writer's own message, then the examiner's.
  const QString broken = write("broken.txt", ("<?xml version=\"1.0\"?><r>" + QString(100, ' ')).toUtf8());
  EXPECT_EQ(R::Examine(broken, kStamp), "Not a Quendrel file.");
  ASSERT_EQ(shown().size(), 1);
  EXPECT_TRUE(shown()[0].startsWith("XML parsing error: ")) << shown()[0].toStdString();
  EXPECT_TRUE(reports().isEmpty());

  // An oldest-edition file too short for its report: the failure is
  // reported, and neither an empty report nor a success message follows.
  {
    ReportRecorder failures;
    SysLog::Capture log;
    QStringList h8 = QString::fromUtf8(h8File()).split("\r\n").mid(0, 40);
    h8 << QString(200, 'x');
    EXPECT_EQ(R::Examine(write("cut.txt", h8.join('\n').toUtf8()), kStamp), "");
    EXPECT_EQ(failures.reports.size(), 1);
    EXPECT_TRUE(reports().isEmpty());
  }

  // A Desktop that takes no file: the writers report it, nothing is
  // announced.
  dialogs->requests.clear();
  FileTestSupport::ReadOnlyFolder locked(FileTestSupport::desktop());
  if (locked.ok()) {
    ReportRecorder failures;
    SysLog::Capture log;
    EXPECT_EQ(R::Examine(write("Hull7.txt", h8File()), kStamp), "");
    EXPECT_EQ(failures.reports.size(), 1);
    EXPECT_EQ(R::Examine(write("2Seat.txt", xmlFile()), kStamp), "Not a Quendrel file.");
    EXPECT_TRUE(shown().last().startsWith("Could not create output file: ")) << shown().last().toStdString();
    EXPECT_TRUE(reports().isEmpty());
  }

  // A file that cannot be opened.
  dialogs->requests.clear();
  const QString message = R::Examine(QDir(dir.path()).filePath("gone.txt"), kStamp);
  EXPECT_TRUE(message.startsWith("Could not open input file: ")) << message.toStdString();
  EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
