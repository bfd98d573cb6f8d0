// A large design file (about 1 MB: the design and 40,000 members the program
// does not know) through the three roads that once took seconds: opening it
// (read, adopt, rebuild the hull), the change check the start window makes on
// every return, and saving it. Each must stay linear in the file's size.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "design/DesignFile.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "hull/DesignOpening.h"

namespace {

constexpr int kUnknownMembers = 40000;

// A private home, so the saves land in a folder of their own and never in
// the user's Documents.
struct LargeDesignFile {
  QTemporaryDir home;
  QString path;

  LargeDesignFile() {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + QStringLiteral("/Documents")).toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    DesignDict kd = KayakInfo::defaults();
    kd.set(QStringLiteral("Name"), QStringLiteral("Large"));
    for (int i = 0; i < kUnknownMembers; ++i)
      kd.set(QStringLiteral("x_%1").arg(i, 6, 10, QLatin1Char('0')), KDValue(10000 + i % 90000));
    path = home.filePath(QStringLiteral("Large.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(DesignText::pretty(kd).toUtf8()) < 0) std::abort();
  }
};

LargeDesignFile& largeFile() {
  static LargeDesignFile file;
  return file;
}

// The file opened the way the start window opens one, over a fresh design.
void openLarge(KayakInfo& k) {
  k.Fill_KD(QString(), QString(), QString());
  if (!DesignOpening::FromFile(k, largeFile().path).adopted) std::abort();
}

KayakInfo openedLarge() {
  KayakInfo k;
  openLarge(k);
  return k;
}

void BM_OpenLargeDesign(benchmark::State& state) {
  state.SetLabel(QStringLiteral("%1 bytes").arg(QFileInfo(largeFile().path).size()).toStdString());
  for (auto _ : state) {
    KayakInfo k;
    openLarge(k);
    benchmark::DoNotOptimize(k.KD.size());
  }
}
BENCHMARK(BM_OpenLargeDesign)->Unit(benchmark::kMillisecond);

// Returning to the start window asks whether the design changed since its
// revert point and since the last snapshot.
void BM_ChangeCheckLargeDesign(benchmark::State& state) {
  const KayakInfo k = openedLarge();
  for (auto _ : state) {
    benchmark::DoNotOptimize(k.IsMeaningfulRevertingPossible());
    benchmark::DoNotOptimize(k.IsThereChangeSinceLastAuto());
  }
}
BENCHMARK(BM_ChangeCheckLargeDesign)->Unit(benchmark::kMillisecond);

void BM_SaveLargeDesign(benchmark::State& state) {
  KayakInfo k = openedLarge();
  for (auto _ : state)
    if (!DesignFile::SaveToDefaultLocation(k, QStringLiteral("Large"))) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveLargeDesign)->Unit(benchmark::kMillisecond);

}  // namespace
