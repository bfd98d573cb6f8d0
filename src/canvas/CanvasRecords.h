#pragma once
// The record types the canvas holds: the point table, Bezier segments,
// movable dots, styled lines and polylines. They belong to the geometry
// library; until a record lands there, the least the canvas needs of it is
// declared here (only when the real header is absent).
#include <QString>
#include <memory>
#include <vector>

#include "geometry/Object2D.h"
#include "geometry/Point.h"

#if __has_include("geometry/Dou2Array.h")
#include "geometry/Dou2Array.h"
#else
#define QUENDREL_CANVAS_OWN_DOU2ARRAY 1
// Two parallel columns of doubles; x in column 1, y in column 2.
class Dou2Array {
 public:
  std::vector<double> ar1, ar2;
  long long LastIndex() const { return (long long)ar1.size() - 1; }
  double Get1(long long i) const;
  double Get2(long long i) const;
  void Set1(long long i, double v);
  void Set2(long long i, double v);
  void ResizeTo(long long last);
  QString DebugDataString() const;
};
#endif

#if __has_include("geometry/curves/BezSeg.h")
#include "geometry/curves/BezSeg.h"
#else
#define QUENDREL_CANVAS_OWN_BEZSEG 1
struct BezSeg {
  Point node1, node2, cp1, cp2, cp1Pix, cp2Pix, node1Pix, node2Pix;
  QString DebugProperties() const;
};
#endif

#if __has_include("geometry/curves/DotMobile.h")
#include "geometry/curves/DotMobile.h"
#else
#define QUENDREL_CANVAS_OWN_DOTMOBILE 1
struct DotMobile {
  double xReal = 0.0, yReal = 0.0;
  long long radius = 0, borderOpa = 0;
  Color borderCol;
  long long borderWid = 0;
  Color fillCol;
  long long fillOpa = 0, xPix = 0, yPix = 0;
  std::shared_ptr<OvalShape> GetShape() const;
  QString rsXY_PixReal() const;
  QString DebugProperties() const;
};
#endif

#if __has_include("geometry/curves/OneLine.h")
#include "geometry/curves/OneLine.h"
#else
#define QUENDREL_CANVAS_OWN_ONELINE 1
class OneLine {
 public:
  Color colo;
  long long opac = 0;
  Group2DPtr g2D_CrvShp = std::make_shared<Group2D>();
  long long wth = 0;
  QString DebugProperties() const;
};
#endif

#if __has_include("geometry/curves/PolylinePix.h")
#include "geometry/curves/PolylinePix.h"
#else
#define QUENDREL_CANVAS_OWN_POLYLINEPIX 1
class PolylinePix {
 public:
  std::vector<Point> apNuck;  // nodes in design units
};
#endif
