/*
 * Keeps the hull's shared polylines as owning pointers, creates them empty and derives the two
 * mirrored halves from their sources by negating y. Initialize has to run before the other
 * functions, because both reach the objects through a check that throws on a null pointer. After
 * nodes change, the mirror is rebuilt first and the derived data last.
 */
#include "hull/Pyl.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace Pyl {

std::unique_ptr<PolylinePix> deckProfile, hullProfile, seamBird, seamBirdMirror, seamSide, waterline, waterlineMirror;

namespace {
Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Pyl"), QString::fromLatin1(method)); }

PolylinePix& need(const std::unique_ptr<PolylinePix>& p) {
  if (!p) throw NilObjectException(QStringLiteral("The hull polylines have not been created (Pyl.Initialize)."));
  return *p;
}
}  // namespace

void Initialize() {
  CatchAll::run(at("Initialize"), [] {
    // A repeated call destroys the earlier polylines, so a reference kept from before it dangles.
    for (auto* p : {&deckProfile, &hullProfile, &seamBird, &seamBirdMirror, &seamSide, &waterline, &waterlineMirror})
      *p = std::make_unique<PolylinePix>();
  });
}

void MirrorY(std::int64_t which) {
  CatchAll::run(at("MirrorY"), [&] {
    if (which != SeamBird && which != Waterline) return;
    // Both polylines are looked up before the mirror is emptied, so a missing one leaves it
    // untouched.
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
