#pragma once
// The design record: the one object that holds the open design. Its heart is
// the design dictionary KD, 58 keys in a fixed order whose values every stage
// window reads and writes; the design file is KD written as JSON.
//
// Units as stored: lengths and stations in mm from the bow, heights in mm
// above the waterline, displacement in cm3, angles in whole degrees, curve
// shape values as percentages.
#include <QString>
#include <QStringList>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/Point.h"
#include "util/CD.h"

class KayakInfo {
 public:
  // Name of an unnamed design, and of the tutor (practice) design.
  static inline const QString& kNoNameYet = CD::kNoNameYet;
  static inline const QString& kTutorName = CD::kTutorName;
  static inline const QString kTutorNote =
      QStringLiteral("This is to allow the user to play with the program and learn its features. Nothing is ultimately saved");
  static inline const QString kTutorDesigner = QStringLiteral("Quendrel");

  KayakInfo() = default;

  // Resets the design to the defaults. An empty name gives the unnamed default
  // design ("NoNameYet", the tutor note, "Quendrel", a fixed Created stamp);
  // any other name (a single blank too) takes name, note and designer as given
  // and stamps Created with the current local time (yyyy-MM-dd HH:mm).
  // The dictionary and the deck points start empty, so nothing of a design
  // opened before survives into the new one.
  void Fill_KD(const QString& name, const QString& note, const QString& designer);

  // Does nothing; kept for the record's shape.
  [[deprecated]] void CA_CreateEntry() {}
  // Developer check: shows "AAA ran".
  void AAA();

  // --- developer text dumps ---
  // Writes every key, in order and sorted, to a stamped file on the Desktop.
  void KeyTextFile();
  // The 49 dump values joined by tabs; empty after a failure.
  QString TextualizeKD();
  // The 49 dump values as "key<TAB>value<LF>" lines; empty after a failure.
  QString TextualizeKD_Label();
  // One labelled line of an integer value, or "No Entry" when it is missing.
  QString LabelAndValue(const QString& key);
  // The keys the two dumps list, in their order.
  static const QStringList& dumpKeys();

  // --- design text and change tracking ---
  // Writes the design text to a stamped file on the Desktop; true when the
  // file was written.
  bool JSON_SaveKD();
  // Records a text as the last snapshot's text: the given one when it is a
  // design text, otherwise the current design's text.
  void LastAutoSave_Set(const QString& text);
  // True when the design text differs from the last snapshot's text (a
  // compact text of the same dictionary counts as equal).
  bool IsThereChangeSinceLastAuto() const;
  // As LastAutoSave_Set, for the revert point. Callers set revertJSON
  // themselves (see DesignFile::RecordSaved).
  [[deprecated]] void RevertSave_Set(const QString& text);
  // True when the design differs from the revert point, ignoring only a
  // whole number written with ".0" on one side. A design that cannot be
  // written as text counts as changed, so no quit passes it by unasked.
  bool IsThereChangeSinceRevert() const;
  // False while there is no revert point; otherwise IsThereChangeSinceRevert.
  bool IsMeaningfulRevertingPossible() const;
  // Writes two developer listings of the design to the Desktop.
  void DiskKD_Content();
  // Every whole number written with a lone ".0" loses it ("5000.0" -> "5000").
  static QString RemoveTrailingDotZero(const QString& text);

  // The default design (the 58 keys in order, unnamed).
  static const DesignDict& defaults();
  // The default value of one key of the 58; throws KeyNotFoundException.
  static const KDValue& defaultValue(const QString& key);

  // Deck points, alternately x and y, as whole millimetres; a piece that is no
  // number counts 0, and an odd last piece (an x with no y) is dropped.
  static std::vector<Point> parseDeckPts(const QString& text);

  DesignDict KD;
  std::vector<Point> apDeckPts;
  std::vector<Point> apSeamTiltPts;  // never filled; kept for the record's shape
  QString lastAutoSaveJSON;          // design text at the last snapshot or save
  QString revertJSON;                // design text at the last open, save or naming
};
