#pragma once
// Checked reads of design values for the hull computations. A missing key
// raises KeyNotFoundException naming it; a value that is no finite number
// raises InvalidArgumentException. Whole values are the stored integers (a
// stored fraction is rounded, as the design record reads it).
#include <QString>
#include <cstdint>

#include "design/DesignDict.h"

namespace HullKeys {

inline double real(const DesignDict& kd, const QString& key) { return kd.dbl(key); }
inline std::int64_t whole(const DesignDict& kd, const QString& key) { return kd.int64(key); }
inline QString text(const DesignDict& kd, const QString& key) { return kd.value(key).toText(); }

}  // namespace HullKeys
