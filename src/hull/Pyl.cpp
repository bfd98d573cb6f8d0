#include "hull/Pyl.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace Pyl {

std::unique_ptr<PolylinePix> deckProfile, hullProfile, seamBird, seamBirdMirror, seamSide, waterline, waterlineMirror;

void PolylinePix::EmptyAll() {
  apNuck.clear();
  g2D_Nuck = std::make_shared<Group2D>();
}

void PolylinePix::CalcAncillaryData() {
  CalcAllSegLength();
  CalcMaxMinXY_Point();
}

void PolylinePix::CalcAllSegLength() {
  lenPolyline = 0.0;
  lenSeg.assign(apNuck.empty() ? 0 : apNuck.size() - 1, 0.0);
  for (size_t i = 0; i < lenSeg.size(); ++i) {
    lenSeg[i] = std::hypot(apNuck[i + 1].x - apNuck[i].x, apNuck[i + 1].y - apNuck[i].y);
    lenPolyline += lenSeg[i];
  }
}

void PolylinePix::CalcMaxMinXY_Point() {
  double minX = 1999999999.0, minY = 1999999999.0, maxX = -2147483648.0, maxY = -2147483648.0;
  minX_Index = maxX_Index = minY_Index = maxY_Index = 0;
  for (size_t i = 0; i < apNuck.size(); ++i) {
    const Point p = apNuck[i];
    if (p.x < minX) minX = p.x, minX_Index = std::int64_t(i);
    if (p.x > maxX) maxX = p.x, maxX_Index = std::int64_t(i);
    if (p.y < minY) minY = p.y, minY_Index = std::int64_t(i);
    if (p.y > maxY) maxY = p.y, maxY_Index = std::int64_t(i);
  }
}

namespace {
Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Pyl"), QString::fromLatin1(method)); }

PolylinePix& need(const std::unique_ptr<PolylinePix>& p) {
  if (!p) throw NilObjectException(QStringLiteral("The hull polylines have not been created (Pyl.Initialize)."));
  return *p;
}
}  // namespace

void Initialize() {
  CatchAll::run(at("Initialize"), [] {
    for (auto* p : {&deckProfile, &hullProfile, &seamBird, &seamBirdMirror, &seamSide, &waterline, &waterlineMirror})
      *p = std::make_unique<PolylinePix>();
  });
}

void MirrorY(std::int64_t which) {
  CatchAll::run(at("MirrorY"), [&] {
    if (which != SeamBird && which != Waterline) return;
    const PolylinePix& source = need(which == Waterline ? waterline : seamBird);
    PolylinePix& mirror = need(which == Waterline ? waterlineMirror : seamBirdMirror);
    const std::vector<Point> nodes = source.apNuck;  // the source may be the mirror's own array
    mirror.EmptyAll();
    mirror.apNuck.reserve(nodes.size());
    for (const Point& p : nodes) mirror.apNuck.push_back({p.x, -p.y});
  });
}

void UpdateAncillaryDataAllPolylines() {
  CatchAll::run(at("UpdateAncillaryDataAllPolylines"), [] {
    for (auto* p : {&deckProfile, &hullProfile, &seamBird, &seamBirdMirror, &seamSide, &waterline, &waterlineMirror})
      need(*p).CalcAncillaryData();
  });
}

}  // namespace Pyl
