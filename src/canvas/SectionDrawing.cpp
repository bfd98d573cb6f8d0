/*
 * Turns one station of the hull tables into styled line and arc shapes. DrawUW reads a height and
 * a half-width through `at`, chooses lines and arc by the record's bottom type, and hands each to
 * Pairs, which builds the right shape and its mirror across x = 0 and adds what the mode asks for
 * to g2D_Draw. CreateDeck_g2D builds a detached group instead. Both convert with the canvas's
 * present scale, so the canvas has to be fitted first, and shapes already made do not follow a
 * later refit.
 */
#include "canvas/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/cnIsotropic.h"
#include "geometry/MathRtrnDou.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace SectionDrawing {

namespace {

constexpr double kStrip = 2.0;  // keel strip half-width, mm
constexpr Color kOrange{0xFF8000};

// The calls below fill this by member order, so moving a field would quietly swap values such as
// width and opacity.
struct Style {
  Color border = Colors::Black;
  double width = 1.0;
  double opacity = -1.0;  // < 0: leave the new shape's own value
  bool setFill = true;    // fill black, fully transparent
};

void apply(Object2D& s, const Style& st) {
  s.BorderColor = st.border;
  s.BorderWidth = st.width;
  if (st.opacity >= 0.0) s.BorderOpacity = st.opacity;
  if (st.setFill) {
    s.FillColor = Colors::Black;
    s.FillOpacity = 0.0;
  }
}

// Reads a fixed-point entry. Both operands become doubles before the division, so the fraction
// survives; a negative or too large index throws before the vector is touched.
double at(const std::vector<std::int64_t>& a, std::int64_t i, const char* name) {
  if (i < 0 || i >= std::int64_t(a.size()))
    throw OutOfBoundsException(QStringLiteral("Station %1 lies outside %2.").arg(i).arg(QString::fromLatin1(name)));
  return double(a[size_t(i)]) / double(Hy::TO_FROM_INTEGER);
}

class Pairs {
 public:
  Pairs(cnIsotropic& c, std::int64_t mode) : c_(c), mode_(mode) {}

  void line(const Point& a, const Point& b, const Style& st) {
    add(makeLine(a, b, st), makeLine({-a.x, a.y}, {-b.x, b.y}, st));
  }
  // The box is the diameter in pixels: radius 300 at scale 0.5 gives 300. The left twin needs
  // three changes together: the centre's x negated, the start angle mirrored, and the sweep
  // negated, because a mirror reverses the direction of turning.
  void arc(const UWArea& r, const Style& st) {
    const double width = c_.xToPixel * 2.0 * r.radius;
    auto right = makeArc(r.pCircleCtr, width, r.arshArcAngle, r.arshStartAngle, st);
    auto left = makeArc({-r.pCircleCtr.x, r.pCircleCtr.y}, width, -r.arshArcAngle,
                        MathRtrnDou::AngleMirrorY(r.arshStartAngle), st);
    add(right, left);
  }

 private:
  std::shared_ptr<CurveShape> makeLine(const Point& a, const Point& b, const Style& st) const {
    auto s = std::make_shared<CurveShape>();
    s->X = double(c_.xPixelFromX(a.x));
    s->Y = double(c_.yPixelFromY(a.y));
    s->X2 = double(c_.xPixelFromX(b.x));
    s->Y2 = double(c_.yPixelFromY(b.y));
    apply(*s, st);
    return s;
  }
  std::shared_ptr<ArcShape> makeArc(const Point& centre, double width, double sweep, double start,
                                    const Style& st) const {
    auto s = std::make_shared<ArcShape>();
    s->X = double(c_.xPixelFromX(centre.x));
    s->Y = double(c_.yPixelFromY(centre.y));
    s->Width = width;
    s->Height = width;
    s->ArcAngle = sweep;
    s->StartAngle = start;
    apply(*s, st);
    return s;
  }
  void add(const Object2DPtr& right, const Object2DPtr& left) {
    if (mode_ == 0 || mode_ == 2) c_.g2D_Draw->AddObject(right);
    if (mode_ == 0 || mode_ == 1) c_.g2D_Draw->AddObject(left);
  }

  cnIsotropic& c_;
  std::int64_t mode_;
};

}  // namespace

void DrawUW(cnIsotropic& canvas, std::int64_t pos, std::int64_t mode) {
  CatchAll::run(Where::moduleMethod(QStringLiteral("UWXS"), QStringLiteral("DrawUW")), [&] {
    if (!canvas.g2D_Draw) throw NilObjectException(QStringLiteral("The canvas has no drawing layer."));
    const double k = at(Hy::htHP, pos, "htHP");
    const double w = at(Hy::waL, pos, "waL");
    if (pos < 0 || pos >= std::int64_t(UWXS::acUWA.size()))
      throw OutOfBoundsException(QStringLiteral("Station %1 has no section in the section table.").arg(pos));
    const UWArea& r = UWXS::acUWA[size_t(pos)];
    const std::int64_t b = r.bottomType;
    const bool developer = AppGlobals::instance().bDeveloper;
    if (b == 0) {
      SysLog::write(QStringLiteral("UWXS.DrawUW: bottom type 0 (the keel strip alone) at station %1").arg(pos));
      // The table dump is a developer aid: only developers get Desktop files.
      if (developer) UWXS::Disk_auUWA_Properties(true);
    }
    const Point S{0.0, k}, K{kStrip, k}, T{kStrip, 0.0}, W{w, 0.0};
    Pairs pairs(canvas, mode);
    // Each branch draws what joins the keel strip; a bottom type outside 0..13 matches none of
    // them and leaves the strip alone.
    if (b == 13) {
      const Style limit{kOrange, 3, 50};
      pairs.line(K, r.pJK, limit);
      pairs.line(W, r.pJK, limit);
    } else if (b == 6) {
      pairs.line(K, W, {Colors::Black, 1, 100});
    } else if (b == 12) {
      SysLog::write(RtrnDateString::rsAlphaTime(12, false) + QStringLiteral(" • bottomType = B12_ABSOLUTE_MAX"));
      const Style limit{Colors::Black, 3, developer ? 30.0 : -1.0};
      pairs.line(W, r.pOppIntersection, limit);
      pairs.line(K, r.pOppIntersection, limit);
    } else if (b == 0) {
      // The maximum stops this line from starting inside the strip: w = 300 runs from 300 to 2,
      // while w = 1.2 starts at 2 and has no length.
      pairs.line({std::max(w, kStrip), 0.0}, T, {Colors::Black, 3, 20});
      pairs.line(K, T, {Colors::Black, 5, 20});
    } else if ((b >= 1 && b <= 5) || (b >= 7 && b <= 11)) {
      pairs.arc(r, {Colors::Black, 1, 100});
      if (!isAbsent(r.pJK)) pairs.line(K, r.pJK, {Colors::Black, 1, -1.0});
      if (!isAbsent(r.pJW)) pairs.line(W, r.pJW, {Colors::Black, 1, 100});
    }
    // Drawn for every bottom type; with its twin it spans the strip from -2 to 2 mm.
    pairs.line(S, K, {Colors::Black, 1, -1.0, false});
  });
}

Group2DPtr CreateDeck_g2D(const cnIsotropic& canvas, std::int64_t station) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("XSM"), QStringLiteral("CreateDeck_g2D")), Group2DPtr{}, [&] {
    const std::int64_t kept = XSM::iPositionMostRecent;  // drawing is no section build
    const std::vector<Point> pts = XSM::CreateDeckEllipse(station);
    XSM::iPositionMostRecent = kept;
    // Any count but 41, an empty result included, means no outline; the check also makes reading
    // pts[0] below valid.
    if (pts.size() != 41) throw InvalidArgumentException(QStringLiteral("No deck outline at station %1.").arg(station));
    auto group = std::make_shared<Group2D>();
    // x and y carry each segment's end pixel over as the next one's start, so neighbours join
    // exactly and each point is converted once.
    double x = double(canvas.xPixelFromX(pts[0].x)), y = double(canvas.yPixelFromY(pts[0].y));
    for (size_t i = 1; i < pts.size(); ++i) {
      auto seg = std::make_shared<CurveShape>();
      seg->X = x;
      seg->Y = y;
      x = double(canvas.xPixelFromX(pts[i].x));
      y = double(canvas.yPixelFromY(pts[i].y));
      seg->X2 = x;
      seg->Y2 = y;
      group->AddObject(seg);
    }
    return group;
  });
}

}  // namespace SectionDrawing
