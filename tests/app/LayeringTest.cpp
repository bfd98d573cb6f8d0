// The layers, checked on the source tree itself. Every library has src/ on
// its include path, so an include of a higher library's header would still
// compile (and, while nothing of it is linked, even link); this test reads
// the #include lines of every file under src/ and fails when a library
// reaches above itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>

#ifndef QUENDREL_SOURCE_DIR
#error "the layering test needs QUENDREL_SOURCE_DIR, the source tree's root"
#endif

namespace {

// Each library: its folder under src/ (the longest folder that holds a file
// names its library) and the libraries it builds on directly, as
// CMakeLists.txt links them. What a library may include is itself and
// everything below it through this table, unless includesOnly narrows it.
//
// The window helpers and the help sit beside util: they link the whole core
// (quendrel_core), because the canvas and the windows above reach the core
// through them, yet their own files may include nothing of the design or the
// hull. includesOnly, where given, lists every library besides itself that a
// library's files may include.
struct Layer {
  const char* library;
  const char* folder;
  std::vector<const char*> buildsOn;
  std::vector<const char*> includesOnly = {};
};
const std::vector<Layer> kLayers = {
    {"util", "util", {}},
    {"geometry", "geometry", {"util"}},
    {"design", "design", {"util", "geometry"}},
    {"hull", "hull", {"util", "geometry", "design"}},
    {"util_ui", "util/widgets", {"util", "geometry", "design", "hull"}, {"util", "geometry"}},
    {"help", "help", {"util_ui"}, {"util_ui", "util", "geometry"}},
    {"canvas", "canvas", {"util_ui"}},
    {"controls", "controls", {"util_ui", "help", "canvas"}},
    {"design_ui", "design/widgets", {"util_ui", "help"}},
    {"stages", "stages", {"util_ui", "help", "canvas", "controls", "design_ui"}},
    {"shell", "app", {"stages"}},
};

// The library of a path relative to src/; "" for none.
QString libraryOf(const QString& path) {
  QString best, bestFolder;
  for (const Layer& l : kLayers) {
    const QString folder = QString::fromLatin1(l.folder);
    if (path.startsWith(folder + QLatin1Char('/')) && folder.size() > bestFolder.size()) {
      best = QString::fromLatin1(l.library);
      bestFolder = folder;
    }
  }
  return best;
}

const Layer* layerOf(const QString& library) {
  for (const Layer& l : kLayers)
    if (library == QString::fromLatin1(l.library)) return &l;
  return nullptr;
}

// The libraries a library links: itself and all it builds on, directly or
// through another.
std::set<QString> reachedByLink(const QString& library) {
  std::set<QString> seen{library};
  std::vector<QString> open{library};
  while (!open.empty()) {
    const Layer* l = layerOf(open.back());
    open.pop_back();
    if (l)
      for (const char* below : l->buildsOn)
        if (seen.insert(QString::fromLatin1(below)).second) open.push_back(QString::fromLatin1(below));
  }
  return seen;
}

// The libraries a library may include: what it links, or itself and its
// includesOnly where the table narrows it.
std::set<QString> reachable(const QString& library) {
  const Layer* l = layerOf(library);
  if (!l || l->includesOnly.empty()) return reachedByLink(library);
  std::set<QString> only{library};
  for (const char* d : l->includesOnly) only.insert(QString::fromLatin1(d));
  return only;
}

// Every include under srcRoot that points above its own library, as
// "from -> to (library -> library)". An include is found as the compiler
// finds it: next to the including file first, then under src/; one of
// neither (a Qt or standard header, a generated file) is no concern here.
QStringList upwardIncludes(const QString& srcRoot) {
  const QDir root(srcRoot);
  std::map<QString, QString> texts;  // path relative to src/ -> text
  QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) texts[root.relativeFilePath(f.fileName())] = QString::fromUtf8(f.readAll());
  }
  static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                          QRegularExpression::MultilineOption);
  QStringList problems;
  for (const auto& [path, text] : texts) {
    const QString from = libraryOf(path);
    const std::set<QString> allowed = reachable(from);
    for (auto m = include.globalMatch(text); m.hasNext();) {
      const QString named = m.next().captured(1);
      QString target = QDir::cleanPath(QFileInfo(path).path() + QLatin1Char('/') + named);
      if (!texts.count(target)) target = QDir::cleanPath(named);
      if (!texts.count(target)) continue;
      const QString to = libraryOf(target);
      if (!allowed.count(to))
        problems << path + QStringLiteral(" -> ") + target + QStringLiteral(" (") + from + QStringLiteral(" -> ") + to +
                        QStringLiteral(")");
    }
  }
  return problems;
}

QString srcFolder() { return QStringLiteral(QUENDREL_SOURCE_DIR "/src"); }

TEST(Layering, NoLibraryIncludesALibraryAboveIt) {
  ASSERT_TRUE(QFileInfo::exists(srcFolder() + "/app/App.h")) << srcFolder().toStdString();
  const QStringList problems = upwardIncludes(srcFolder());
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST(Layering, APlantedUpwardIncludeIsFound) {
  QTemporaryDir dir;
  const auto plant = [&](const QString& path, const QByteArray& text) {
    QDir(dir.path()).mkpath(QFileInfo(path).path());
    QFile f(QDir(dir.path()).filePath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  for (const char* header : {"app/App.h", "hull/Hy.h", "design/KayakInfo.h", "design/widgets/winNameDialog.h",
                             "util/CD.h", "util/widgets/winShowText.h", "controls/ccTitle.h", "canvas/cnIsotropic.h",
                             "geometry/Point.h", "help/Help.h"})
    plant(QString::fromLatin1(header), "#pragma once\n");
  // Upward: a stage reaching the application, a core file reaching its own
  // folder's widgets, and one climbing by a relative path; a canvas
  // including a control sits beside it, not below. The help and the window
  // helpers link the core, yet may not include the hull or the design; the
  // canvas, which reaches the core through them, still may.
  plant("stages/profile/winProfile.cpp", "#include <QWidget>\n#include \"controls/ccTitle.h\"\n  #  include \"app/App.h\"\n");
  plant("design/KayakInfo.cpp", "#include \"design/KayakInfo.h\"\n#include \"widgets/winNameDialog.h\"\n");
  plant("util/CD.cpp", "#include \"CD.h\"\n#include \"../hull/Hy.h\"\n");
  plant("canvas/cnIsotropic.cpp", "#include \"controls/ccTitle.h\"\n#include \"hull/Hy.h\"\n");
  plant("help/Help.cpp", "#include \"help/Help.h\"\n#include \"util/widgets/winShowText.h\"\n#include \"hull/Hy.h\"\n");
  plant("util/widgets/winShowText.cpp",
        "#include \"util/CD.h\"\n#include \"geometry/Point.h\"\n#include \"design/KayakInfo.h\"\n#include \"../../hull/Hy.h\"\n");
  // Allowed otherwise: downward and within a library.
  plant("app/App.cpp", "#include \"app/App.h\"\n#include \"design/widgets/winNameDialog.h\"\n");

  const QStringList problems = upwardIncludes(dir.path());
  EXPECT_EQ(problems, (QStringList{
                          "canvas/cnIsotropic.cpp -> controls/ccTitle.h (canvas -> controls)",
                          "design/KayakInfo.cpp -> design/widgets/winNameDialog.h (design -> design_ui)",
                          "help/Help.cpp -> hull/Hy.h (help -> hull)",
                          "stages/profile/winProfile.cpp -> app/App.h (stages -> shell)",
                          "util/CD.cpp -> hull/Hy.h (util -> hull)",
                          "util/widgets/winShowText.cpp -> design/KayakInfo.h (util_ui -> design)",
                          "util/widgets/winShowText.cpp -> hull/Hy.h (util_ui -> hull)",
                      }))
      << problems.join("\n").toStdString();
}

// The table above is the link line's: each quendrel_library line of
// CMakeLists.txt and its DEPENDS, quendrel_core standing for the four core
// libraries.
TEST(Layering, TheTableIsTheLinkLine) {
  QFile f(QStringLiteral(QUENDREL_SOURCE_DIR "/CMakeLists.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  static const QRegularExpression line(QStringLiteral(R"(^quendrel_library\((\w+)\s.*DIR\s+src/(\S+)[^\n]*?(?:DEPENDS([^)]*))?\))"),
                                       QRegularExpression::MultilineOption);
  std::map<QString, std::pair<QString, QStringList>> linked;
  for (auto m = line.globalMatch(text); m.hasNext();) {
    const auto match = m.next();
    QStringList deps;
    for (const QString& d : match.captured(3).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      deps << (d == QLatin1String("quendrel_core") ? QStringList{"util", "geometry", "design", "hull"} : QStringList{d});
    linked[match.captured(1)] = {match.captured(2), deps};
  }
  ASSERT_EQ(linked.size(), kLayers.size());
  for (const Layer& l : kLayers) {
    SCOPED_TRACE(l.library);
    ASSERT_TRUE(linked.count(QString::fromLatin1(l.library)));
    const auto& [folder, deps] = linked[QString::fromLatin1(l.library)];
    EXPECT_EQ(folder, QString::fromLatin1(l.folder));
    QStringList ours;
    for (const char* d : l.buildsOn) ours << QString::fromLatin1(d);
    EXPECT_EQ(deps, ours);
    // A narrower include rule stays within what the library links.
    const std::set<QString> links = reachedByLink(QString::fromLatin1(l.library));
    for (const char* d : l.includesOnly) EXPECT_TRUE(links.count(QString::fromLatin1(d))) << d;
  }
}

}  // namespace
