#pragma once
// What the two polyline classes, PolylinePix and PolylineG, share: an ordered
// run of Point nodes (usually mm), the data derived from them on request
// (segment lengths, total length, extreme-node indices), lookups of one
// coordinate from the other, appending with near-duplicate removal, node
// reduction, walking a length, segment shapes and the developer report.
//
// Ownership: a polyline owns its nodes. Every operation that takes nodes from
// a caller or from another polyline copies them, so an edit made later
// through one holder never shows in another.
//
// Derived data are computed only by the Calc... operations (CalcAncillaryData
// computes them all); the owner runs it after changing nodes and before
// reading lenSeg, lenPolyline or the four indices. EmptyAll resets them.
//
// Numeric code here never opens a window: problems are written to the system
// log, and failures end in the catch-all with the class's own name.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "geometry/Object2D.h"
#include "geometry/Point.h"

class PolylineCore {
 public:
  virtual ~PolylineCore() = default;

  std::vector<Point> apNuck;  // the nodes, in order
  double lenPolyline = 0.0;   // sum of lenSeg
  std::int64_t maxX_Index = 0;
  std::int64_t maxY_Index = 0;
  std::int64_t minY_Index = 0;
  std::vector<double> lenSeg;  // lenSeg[i]: length from node i to node i + 1
  std::int64_t minX_Index = 0;
  Group2DPtr g2D_Nuck;                         // segment shapes, made by G2D_Fill
  std::vector<std::int64_t> indexInflections;  // kept for the record layout; unused

  // Index of the last node, -1 when there is none.
  std::int64_t LastIndex() const { return std::int64_t(apNuck.size()) - 1; }

  // --- lookups (bisection over node indices, linear on the final segment) ---
  // The X at height y on a polyline whose Y rises or falls from end to end.
  double rxKnowingYNotArch(double y);
  // The Y at x on a polyline whose X increases from node to node.
  double ryKnowingX(double x);
  // The X at height y on the monotone stretch from node i0 to node i1
  // (0 <= i0 < i1 <= LastIndex()); 0 for bad indices. A y beyond the stretch
  // is logged (and, in development mode only, the property report written).
  double rxKnowingYLimitedRange(double y, std::int64_t i0, std::int64_t i1);

  // --- node reduction ---
  // Thins the nodes to n + 1 in place: the first three, the last three, the
  // rest spread evenly by index. Needs at least 8 nodes and 5 <= n <= L - 4.
  void ReduceNodeNum(std::int64_t n);

  // --- derived data ---
  void CalcMaxMinXY_Point();
  double CalcOneSegLength(std::int64_t i);
  void CalcAllSegLength();
  void CalcLengthPolyline();
  void CalcAncillaryData();

  // --- developer report ---
  // The report text (read-only: an extreme index beyond the nodes is named
  // in a line and clamped for the listing, never written back).
  QString rsPolylineProperties(const QString& note) const;
  // Writes that report to the Desktop as <stamp><fileName>.txt.
  void DiskPolylineProperties(const QString& note, const QString& fileName);

  // --- walking ---
  // From (startNuck, startFrac), walks jump along the segments; writes the
  // position reached into endNuck and endFrac, or leaves them as they were
  // when the arguments are refused (a line in the system log says why).
  void NextLengthAway(std::int64_t startNuck, double startFrac, double jump, std::int64_t& endNuck,
                      double& endFrac);

  // --- appending ---
  // Appends points, leaving out leading ones that repeat the last node and
  // any that repeat the point before them. points is edited in place: on
  // return it holds exactly the points that were appended.
  void AddPoints(std::vector<Point>& points);
  void AddPoints(std::initializer_list<Point> points);
  // Removes, in place, every point that nearly equals the one before it.
  void DuplicateApprox_AdjacentRemove(std::vector<Point>& points);
  // Appends p unless it equals the last node exactly.
  void AddOnePoint(const Point& p);
  // Removes every node, renews the segment group and resets the derived data.
  void EmptyAll();

  // --- segment shapes ---
  void G2D_Fill(const Color& colour, std::int64_t width);
  void G2D_Empty();

 protected:
  struct Traits {
    const char* className;       // "PolylinePix" / "PolylineG"
    const char* lookupFileName;  // file name of the limited-range lookup's report
    bool trimFullReport;         // PolylineG trims its full report...
    int fullReportDateStyle;     // ...and stamps its file name with milliseconds
  };
  explicit PolylineCore(const Traits& traits) : traits_(traits) {}
  PolylineCore(const PolylineCore&) = default;
  PolylineCore& operator=(const PolylineCore&) = default;

  QString cls() const { return QString::fromLatin1(traits_.className); }
  // Node i, or an out-of-bounds failure.
  const Point& node(std::int64_t i) const;

 private:
  Traits traits_;
  double search(double v, bool onY, std::int64_t a, std::int64_t b, const QString& method) const;
};
