/*
 * Keeps one unowned host pointer, which the installed host's destructor resets to null.
 */
#include "stages/common/StageHost.h"

namespace {
StageHost* installedHost = nullptr;
}

StageHost::~StageHost() {
  if (installedHost == this) installedHost = nullptr;
}

StageHost* StageHost::current() { return installedHost; }

void StageHost::install(StageHost* host) { installedHost = host; }
