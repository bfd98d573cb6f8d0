#include "hull/ThreeDView.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/DialogService.h"
#include "util/RuntimeException.h"

void Point3D::InitializeArray(std::vector<Point3D>& array, std::int64_t lastIndex) {
  array.clear();
  if (lastIndex >= 0) array.resize(size_t(lastIndex) + 1);
}

namespace ThreeDView {

namespace {

// Joined pieces closer than this on both axes are one node, mm.
constexpr double kJoinTolerance = 0.001;

PolylineGPtr copyOf(const PolylineGPtr& p) { return p ? p->Clone() : std::make_shared<PolylineG>(); }

// Deck and side types the outline builder knows; anything else is reported
// once, before any station is built.
bool knownType(const DesignDict& kd, const char* key) {
  const std::int64_t t = HullKeys::whole(kd, QString::fromLatin1(key));
  if (t >= 0 && t <= 3) return true;
  DialogService::instance().message(
      QStringLiteral("Unexpected result %1: %2").arg(QString::fromLatin1(key)).arg(t), QString());
  return false;
}

}  // namespace

StackSize StackSizeOf(const DesignDict& kd) {
  StackSize s;
  s.lengthCM = std::int64_t(std::floor(HullKeys::real(kd, QStringLiteral("Length")) * 0.1));
  s.isExactCmLength = s.lengthCM * 10 == HullKeys::whole(kd, QStringLiteral("Length"));
  s.lastIndex = std::max<std::int64_t>(-1, s.isExactCmLength ? s.lengthCM - 1 : s.lengthCM);
  return s;
}

std::vector<PolylineGPtr> BuildSectionStack(const DesignDict& kd) {
  const std::int64_t last = StackSizeOf(kd).lastIndex;
  std::vector<PolylineGPtr> stack;
  PolylineG::InitializeArray(stack, last);
  XSM::InitializeBezPolyData(0);
  // Both types are checked before any station is built, so a bad one gives
  // one message and a stack of empty outlines, never a half-built stack.
  const bool deckOk = knownType(kd, "DeckType");
  if (!deckOk || !knownType(kd, "SideType")) return stack;
  const bool arcDeck = HullKeys::whole(kd, QStringLiteral("DeckType")) == 3;

  // The sections are solved before the topsides are built: a topside ends
  // at the solved section's exit angle, so building it first would give a
  // different stack on a first visit than on a later one.
  UWXS::Initialize_acUWA(kd, false);
  for (std::int64_t m = 1; m <= last; ++m) UWXS::Fill_acUWA(kd, 10 * m);

  for (std::int64_t m = 1; m <= last; ++m) {
    const std::int64_t s = 10 * m;
    XSM::CalcDeckPoly(kd, s);
    PolylineGPtr w = copyOf(XSM::polyDeck);
    // The arc deck already runs from the left seam to the right one; the
    // others come right seam first.
    if (!arcDeck) w->ReversePoints();
    XSM::CalcSidePolyRight(kd, s);
    const PolylineGPtr side = copyOf(XSM::polySide);
    // An unsolved station gets an empty underwater outline from the builder.
    XSM::CalcUW_Poly(s);
    const PolylineGPtr uw = copyOf(XSM::polyUW);
    w->AddPolylineSmart(*side, false);
    w->AddPolylineSmart(*uw, false);
    w->AddPolylineSmart(*uw->CloneMirrored(), false);
    w->AddPolylineSmart(*side->CloneMirrored(), false);
    w->DuplicateAdjacentRemove(kJoinTolerance);
    stack[size_t(m)] = w;
  }
  return stack;
}

void CalculateRotatedVertices(const std::vector<Point3D>& in, std::vector<Point3D>& out, double xAng,
                              double yAng, double zAng) {
  const double a = xAng * kRadPerDeg, b = yAng * kRadPerDeg, g = zAng * kRadPerDeg;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cg = std::cos(g),
               sg = std::sin(g);
  out.resize(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const Point3D& p = in[i];
    const double y1 = p.Y * ca - p.Z * sa;
    const double z1 = p.Y * sa + p.Z * ca;
    const double x2 = p.X * cb + z1 * sb;
    const double z2 = -p.X * sb + z1 * cb;
    out[i] = Point3D(x2 * cg - y1 * sg, x2 * sg + y1 * cg, z2);
  }
}

ProjectedBulkheadsData ProjectKayakBulkheads(const std::vector<PolylineGPtr>& stack, double xAng, double yAng,
                                             double zAng, double firstZ, double deltaZ) {
  ProjectedBulkheadsData r;
  r.projectedPolys.resize(stack.size());
  bool bounded = false, bowTaken = false;
  double bowZ = 0.0, sternZ = 0.0;
  // The turn of CalculateRotatedVertices, with the same arithmetic in the
  // same order, its sines and cosines taken once for the whole stack rather
  // than once per section, and no three-dimensional copy of each outline.
  const double a = xAng * kRadPerDeg, b = yAng * kRadPerDeg, g = zAng * kRadPerDeg;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cg = std::cos(g),
               sg = std::sin(g);
  for (size_t i = 0; i < stack.size(); ++i) {
    if (!stack[i] || stack[i]->apNuck.empty()) continue;
    const double z = double(i) * deltaZ + firstZ;
    const std::vector<Point>& in = stack[i]->apNuck;
    std::vector<Point>& nodes = r.projectedPolys[i].apNuck;
    nodes.resize(in.size());
    for (size_t k = 0; k < in.size(); ++k) {
      const double y1 = in[k].y * ca - z * sa;
      const double z1 = in[k].y * sa + z * ca;
      const double x2 = in[k].x * cb + z1 * sb;
      const double tx = x2 * cg - y1 * sg, ty = x2 * sg + y1 * cg;
      if (k == 0) {
        const double z2 = -in[k].x * sb + z1 * cb;
        if (!bowTaken) {
          bowZ = z2;
          bowTaken = true;
        }
        sternZ = z2;
      }
      nodes[k] = Point(tx, ty);
      if (!bounded) {
        r.minX = r.maxX = tx;
        r.minY = r.maxY = ty;
        bounded = true;
      } else {
        r.minX = std::min(r.minX, tx);
        r.maxX = std::max(r.maxX, tx);
        r.minY = std::min(r.minY, ty);
        r.maxY = std::max(r.maxY, ty);
      }
    }
  }
  r.requiredWidth = r.maxX - r.minX;
  r.requiredHeight = r.maxY - r.minY;
  r.bowIsBackground = sternZ > bowZ;
  r.deltaBowSternZ = std::fabs(bowZ - sternZ);
  return r;
}

WorldBox WorldBoxOf(const ProjectedBulkheadsData& p) {
  auto t = [](double v) { return std::isfinite(v) ? std::int64_t(std::trunc(v)) : std::int64_t(0); };
  return {t(p.minX), t(p.maxX), t(p.minY), t(p.maxY)};
}

std::vector<std::int64_t> DrawIndices(std::int64_t lastIndex, double first, double step, bool bowIsBackground) {
  std::vector<std::int64_t> out;
  const auto i0 = std::int64_t(std::trunc(first)), di = std::int64_t(std::trunc(step));
  if (di < 1) return out;
  for (std::int64_t i = std::max<std::int64_t>(i0, 0); i <= lastIndex; i += di) out.push_back(i);
  if (!bowIsBackground) std::reverse(out.begin(), out.end());
  return out;
}

std::int64_t FillOpacity(double length, double deltaBowSternZ) {
  if (!(length > 0.0)) return 4;
  const double r = deltaBowSternZ / length;
  if (r < 0.5) return 80;
  if (r < 0.6) return 60;
  if (r < 0.65) return 50;
  if (r < 0.75) return 30;
  if (r < 0.85) return 20;
  if (r < 0.95) return 10;
  return 4;
}

std::vector<Point3D> DeckProfilePoints(const DesignDict& kd, std::int64_t step) {
  if (step <= 0) step = 10;
  const std::int64_t length = HullKeys::whole(kd, QStringLiteral("Length"));
  if (length < 0) return {};
  if (std::int64_t(Hy::htDP.size()) <= length)
    throw OutOfBoundsException(QStringLiteral("Hy.htDP is not filled for this design's length."));
  const std::int64_t n = length / step + (length % step != 0 ? 1 : 0);
  std::vector<Point3D> out;
  Point3D::InitializeArray(out, n);
  for (std::int64_t i = 0; i <= n; ++i) {
    const std::int64_t pos = std::min(i * step, length);
    out[size_t(i)] = Point3D(0.0, double(Hy::htDP[size_t(pos)]) / 100.0 * 0.1, double(pos) * 0.1);
  }
  return out;
}

}  // namespace ThreeDView
