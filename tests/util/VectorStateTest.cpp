/*
 * Clears the upper halves of the wide registers both when free and after filling them, skipping
 * the latter where their state cannot be read.
 */
#include <gtest/gtest.h>

#include "util/VectorState.h"

#include "support/WideRegisters.h"

TEST(VectorState, ClearingFreesTheUpperHalvesAndIsHarmlessWhenFree) {
  VectorState::ClearUpperHalves();  // runs everywhere, twice in a row too
  VectorState::ClearUpperHalves();
  if (!leaveWideRegistersInUse()) GTEST_SKIP() << "this processor does not show the wide registers' state";
  VectorState::ClearUpperHalves();
  EXPECT_FALSE(VectorState::UpperHalvesInUse());
}
