#include "hull/HullRebuild.h"

#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"

namespace HullRebuild {

bool FromDesign(DesignDict& kd) {
  for (const auto* p : {&Pyl::deckProfile, &Pyl::hullProfile, &Pyl::seamBird, &Pyl::seamBirdMirror, &Pyl::seamSide,
                        &Pyl::waterline, &Pyl::waterlineMirror})
    if (!*p) {
      Pyl::Initialize();
      break;
    }
  const bool filled = Hy::FillAll(kd);
  Pyl::UpdateAncillaryDataAllPolylines();
  UWXS::MarkOutOfDate();
  if (filled) ChangeDetector::StoreAll(kd);
  return filled;
}

}  // namespace HullRebuild
