#pragma once
// The geometry library's point. The value type itself lives in util, the
// lowest library, because util's text-file helpers write point arrays too.
#include "util/Point.h"
