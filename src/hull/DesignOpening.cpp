/*
 * Replaces the open design's record from a file, the revert point, the tutor constants or a bare
 * name, then brings the shared state in CD and the hull into line with it. Each road fills
 * design.KD first, sets CD::activeName next and hands the finished record to HullRebuild after
 * that. The two adopting roads pass DesignTies::OpeningCheck along and return before touching CD
 * or the hull unless the outcome says adopted.
 */
#include "hull/DesignOpening.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "design/DesignFile.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "util/CD.h"
#include "util/FileTools.h"

namespace DesignOpening {

namespace {

const QString kNotADesign = QStringLiteral("Selected file is not a valid QuendrelZ4 design file.");

AdoptOutcome refused(const QString& why) {
  AdoptOutcome out;
  out.refusal = why;
  return out;
}

}  // namespace

QString DialogFolder() {
  const QString designs = FileTools::DesignsFolder();
  return QFileInfo(designs).isDir() ? designs : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

AdoptOutcome FromFile(KayakInfo& design, const QString& path) {
  const QFileInfo info(path);
  // An outcome without refusal text is what sets a silent stop apart from a refused file.
  if (path.isEmpty() || !info.isFile() || !info.isReadable()) return {};

  DesignFile::ReadFailure failure = DesignFile::ReadFailure::None;
  DesignText::ReadResult read = DesignFile::ReadDesignFile(path, &failure);
  if (!read.ok) {
    // Failures without a case of their own pass on the reader's error text.
    switch (failure) {
      case DesignFile::ReadFailure::NotDesign:
      case DesignFile::ReadFailure::TooLarge:
        return refused(kNotADesign);
      case DesignFile::ReadFailure::Corrupt:
        return refused(DesignAdoption::kCorruptRefusal);
      default:
        return refused(read.error);
    }
  }
  AdoptOutcome outcome =
      DesignAdoption::Adopt(design, std::move(read), info.fileName(), DesignTies::OpeningCheck);
  if (!outcome.adopted) return outcome;
  // Read back from the adopted record, not from the file name, so it matches what the check left
  // there.
  CD::activeName = design.KD.text(QStringLiteral("Name"));
  CD::startState = CD::StartStateOpened;
  HullRebuild::FromDesign(design.KD);
  design.revertJSON = DesignText::pretty(design.KD);
  return outcome;
}

AdoptOutcome FromRevertPoint(KayakInfo& design) {
  AdoptOutcome outcome = DesignAdoption::AdoptRevertPoint(design, DesignTies::OpeningCheck);
  if (!outcome.adopted) return outcome;
  // CD::startState keeps its value here, as does the revert text.
  CD::activeName = design.KD.text(QStringLiteral("Name"));
  HullRebuild::FromDesign(design.KD);
  return outcome;
}

void Tutor(KayakInfo& design) {
  design.Fill_KD(KayakInfo::kTutorName, KayakInfo::kTutorNote, KayakInfo::kTutorDesigner);
  CD::activeName = KayakInfo::kTutorName;
  CD::startState = CD::StartStateTutor;
  HullRebuild::FromDesign(design.KD);
}

void NewNamed(KayakInfo& design, const QString& name) {
  design.Fill_KD(name, QString(), QString());
  CD::activeName = name;
  CD::startState = CD::StartStateNamed;
  HullRebuild::FromDesign(design.KD);
  design.revertJSON = DesignText::pretty(design.KD);
  // Otherwise the previous design's snapshot text would stay beside the new design.
  design.lastAutoSaveJSON.clear();
}

}  // namespace DesignOpening
