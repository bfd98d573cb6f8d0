#pragma once
// The station read-out of the profile window: the station along the hull
// (the state memory's "PositionMM", millimetres from the bow tip) in
// centimetres, seven measures of the computed hull there, and arrows that
// move the station within 1 .. Length - 1. After each move it stores the
// station, refreshes and raises Update_Position; a click on "Position"
// raises Update_Position alone.
#include <QLabel>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/ClickLabel.h"
#include "help/labAsk.h"
#include "controls/UpDownArrows.h"
#include "controls/ccContainer.h"

class ccPositionInfo : public ccContainer {
  Q_OBJECT
 public:
  // Where the read-out finds the open design's "Length" (mm) and the hull's
  // per-millimetre arrays, each element its quantity times 100. The arrays
  // are the hull module's unless replaced; the application installs the
  // design length at start-up. A missing length makes the up arrow report and
  // store nothing; a missing array reads as blank.
  struct HullSource {
    std::function<std::int64_t()> designLength;
    const std::vector<std::int64_t>* htDP = nullptr;  // deck line height above the waterline
    const std::vector<std::int64_t>* htHP = nullptr;  // keel line height, negative under water
    const std::vector<std::int64_t>* smS = nullptr;   // seamline height
    const std::vector<std::int64_t>* smB = nullptr;   // seamline half-width
    const std::vector<std::int64_t>* waL = nullptr;   // waterline half-width
    const std::vector<std::int64_t>* uwA = nullptr;   // underwater area of both sides, mm²
  };
  static void setHullSource(HullSource source);
  static const HullSource& hullSource();

  explicit ccPositionInfo(QWidget* parent = nullptr);

  // Rewrites the station and the seven values from the stored station.
  void FillData();

  void udPosition_UpPressed(Qt::KeyboardModifiers modifiers);
  void udPosition_DownPressed(Qt::KeyboardModifiers modifiers);

  UpDownArrows* udPosition() const { return childAs<UpDownArrows>(QStringLiteral("udPosition")); }
  QLabel* label(const char* name) const { return childAs<QLabel>(QString::fromLatin1(name)); }

 signals:
  void Update_Position();

 protected:
  void Event_Opening() override;

 private:
  void store(std::int64_t station);
  Where childWhere(const QString& child, const QString& event) const;
};
