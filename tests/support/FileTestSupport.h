#pragma once
// Folder helpers for tests that write files into the private test home.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <unistd.h>

namespace FileTestSupport {

inline QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
inline QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// Empties the Desktop and Documents folders of the test home.
inline void resetFolders() {
  for (const QString& p : {desktop(), documents()}) {
    QDir(p).removeRecursively();
    QDir().mkpath(p);
  }
}

inline QString readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<unreadable>");
  return QString::fromUtf8(f.readAll());
}

inline bool writeRaw(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Files and folders anywhere below root, as paths relative to it, sorted.
inline QStringList tree(const QString& root) {
  QStringList out;
  QDir dir(root);
  for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    out << fi.fileName();
    if (fi.isDir())
      for (const QString& sub : tree(fi.filePath())) out << fi.fileName() + QLatin1Char('/') + sub;
  }
  out.sort();
  return out;
}

// Makes a folder refuse new files while it lives. As root, permissions do not
// stop a write, so the folder is marked immutable instead; ok() is false when
// neither can be done here.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
    if (geteuid() == 0) {
      immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
      ok_ = immutable_;
    } else {
      ok_ = QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
  }
  ~ReadOnlyFolder() {
    if (immutable_)
      QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
    else
      QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  bool ok() const { return ok_; }

 private:
  QString path_;
  bool ok_ = false;
  bool immutable_ = false;
};

}  // namespace FileTestSupport
