/*
 * Runs every step even after a refused fill, and fingerprints the design last, once the fill has
 * written its keys.
 */
#include "hull/HullRebuild.h"

#include "hull/ChangeDetector.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"

namespace HullRebuild {

bool FromDesign(DesignDict& kd) {
  Pyl::Initialize();
  const bool filled = Hy::FillAll(kd);
  Pyl::UpdateAncillaryDataAllPolylines();
  UWXS::MarkOutOfDate();
  ChangeDetector::StoreAll(kd);
  return filled;
}

}  // namespace HullRebuild
