#pragma once
// Shared set-up of the hull tests: the tutor design, a clean computed hull
// and a record of the failure reports raised meanwhile.
#include <gtest/gtest.h>

#include <QStringList>

#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "support/ReportRecorder.h"
#include "util/SysLog.h"

class HullTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Hy::ClearAll();
    Pyl::Initialize();
    kd = KayakInfo::defaults();
  }
  void TearDown() override { Hy::ClearAll(); }

  DesignDict kd;
  ReportRecorder recorder;
  SysLog::Capture log;
};
