#pragma once
#include <QString>
#include <cstdint>

namespace StringUtils {

// How often part occurs in source, without regard to letter case; finds do
// not overlap ("aaaa" holds "aa" twice). An empty part gives the source's
// length plus 1.
std::int64_t Count(const QString& source, const QString& part);

}  // namespace StringUtils
