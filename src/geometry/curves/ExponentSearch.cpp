#include "geometry/curves/ExponentSearch.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "util/AppGlobals.h"
#include "util/FileTools.h"
#include "util/NumberFormat.h"
#include "util/RtrnDateString.h"
#include "util/SysLog.h"

namespace ExponentSearch {

namespace {

constexpr double kNoError = 9999.0;
constexpr std::int64_t kStartStep = 8;
constexpr std::int64_t kLowestExponent = 1;

// Error bands of the two kinds of search: step 1 below the first, halving
// below the second (step at least 4) and third (step at least 8).
struct Bands {
  double unitStep, halveFrom4, halveFrom8;
};
constexpr Bands kSingle{2.0, 5.0, 16.0};
constexpr Bands kBoth{4.0, 10.0, 25.0};

// The exponent moved toward its target: a point above its target (delta > 0)
// lowers the exponent.
std::int64_t moved(std::int64_t exponent, double delta, std::int64_t step) {
  if (delta > 0.0) return std::max(kLowestExponent, exponent - step);
  if (delta < 0.0) return std::max(kLowestExponent, exponent + step);
  return exponent;
}

QString num(double v) { return NumberFormat::DefaultText(v); }
QString num(std::int64_t v) { return NumberFormat::DefaultText(v); }

}  // namespace

Result Run(Varied varied, const Targets& t, double threshold, std::int64_t& curveEnd, std::int64_t& curveMid,
           std::int64_t& ioEnd, std::int64_t& ioMid, const std::function<double(double x)>& heightAt) {
  const bool single = varied != Varied::Both;
  const Bands& bands = single ? kSingle : kBoth;
  curveEnd = std::max(kLowestExponent, ioEnd);
  curveMid = std::max(kLowestExponent, ioMid);

  Result r;
  double previousError = kNoError, bestError = kNoError;
  std::int64_t bestEnd = 0, bestMid = 0, step = kStartStep;
  int worse = 0, stalls = 0;
  bool found = false, fine = false, alternate = false;

  for (int index = 0; index < kMaxTrials; ++index) {
    const double yBow = heightAt(t.xBow);
    const double yMid = heightAt(t.xMid);
    // A single-exponent search that returns to its best pair would only
    // circle.
    if (single && found && bestEnd == curveEnd && bestMid == curveMid) {
      r.trace += QStringLiteral("Repeating\n");
      break;
    }
    const double deltaBow = varied == Varied::Mid ? 0.0 : yBow - t.yBow;
    const double deltaMid = varied == Varied::End ? 0.0 : yMid - t.yMid;
    const double error = std::abs(deltaBow) + std::abs(deltaMid);
    if (error < bestError) {
      bestError = error, bestEnd = curveEnd, bestMid = curveMid, found = true;
    }
    ++r.trials;
    r.trace += QStringLiteral("Index: %1\tyNowBow: %2\tyNowMid: %3\tdeltaBow: %4\tdeltaMid: %5\ttotErr: %6\t"
                              "expMidSinX: %7\texpEnd: %8\tbestMidEver: %9\tbestEndEver: %10\n")
                   .arg(num(std::int64_t(index)), num(yBow), num(yMid), num(deltaBow), num(deltaMid), num(error),
                        num(curveMid), num(curveEnd), num(bestMid))
                   .arg(num(bestEnd));

    if (error < bands.unitStep) {
      step = 1;
      if (!single) fine = true;
    }
    if (error < threshold) break;
    if (error < bands.halveFrom4 && step >= 4) {
      step /= 2;
    } else if (error < bands.halveFrom8 && step >= 8) {
      step /= 2;
    } else if (!single && error >= previousError && !fine && step == 1) {
      fine = true;
      r.trace += QStringLiteral("Turned on fine control\n");
    }
    if (error >= previousError && step > 1) {
      r.trace += QStringLiteral("Getting Worse: \n");
      ++worse;
      if (worse > 1 || error > previousError + 1.0) {
        step /= 2;
        worse = 0;
      }
    }
    // The two-exponent search counts stalls only once it moves finely.
    if (error >= previousError && (single || fine)) {
      ++stalls;
    } else if (stalls >= 3) {
      break;
    }

    if (varied == Varied::End) {
      curveEnd = moved(curveEnd, deltaBow, step);
    } else if (varied == Varied::Mid) {
      curveMid = moved(curveMid, deltaMid, step);
    } else {
      // The side further from its target leads; a tie goes to the mid side.
      const bool bowLeads = std::abs(deltaBow) > std::abs(deltaMid);
      std::int64_t& lead = bowLeads ? curveEnd : curveMid;
      std::int64_t& other = bowLeads ? curveMid : curveEnd;
      const double leadDelta = bowLeads ? deltaBow : deltaMid;
      const double otherDelta = bowLeads ? deltaMid : deltaBow;
      if (!fine) {
        lead = moved(lead, leadDelta, 2 * step);
        other = moved(other, otherDelta, step);
      } else {
        alternate = !alternate;
        const std::int64_t before = lead;
        lead = moved(lead, leadDelta, step);
        // Every other fine move also pushes the other exponent against the
        // lead, so that the pair slides along the valley of equal error.
        if (alternate && lead != before) other = moved(other, lead > before ? 1.0 : -1.0, step);
      }
    }
    previousError = error;
  }

  if (found) {
    ioEnd = bestEnd;
    ioMid = bestMid;
  }
  return r;
}

QString TraceFolder() { return FileTools::SupportFolder(); }

bool WriteTrace(const QString& text, const QString& name, bool stamped) {
  if (AppGlobals::instance().developMode != 1) return false;
  const QString folder = TraceFolder();
  const QString fileName = (stamped ? RtrnDateString::AlphaDateTime(4) : QString()) + name + QStringLiteral(".txt");
  QString error;
  if (folder.isEmpty() || !QDir().mkpath(folder)) {
    error = QStringLiteral("no support folder");
  } else if (FileTools::WriteTextWhole(QDir(folder).filePath(fileName), text, &error)) {
    return true;
  }
  SysLog::write(QStringLiteral("ExponentSearch: trace file ") + fileName + QStringLiteral(" not written: ") + error);
  return false;
}

}  // namespace ExponentSearch
