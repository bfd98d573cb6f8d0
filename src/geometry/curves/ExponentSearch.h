#pragma once
// The integer search that fits a superellipse half's two exponent parameters
// (hundredths: a term is raised to 100 / p) to two target heights, shared by
// the arch and the one-ended curve.
//
// Each trial measures the curve at a bow point and a mid point, scores the
// absolute height differences, and moves the varied exponent(s) toward the
// targets by a step that starts at 8 and halves as the error falls or grows.
// The end exponent follows the bow point, the mid exponent the mid point; a
// point above its target lowers its exponent. At most kMaxTrials trials.
//
// Exponents never go below 1 (a term with p < 1 has no meaning), and a search
// that records no best pair hands the caller's start values back.
#include <QString>
#include <cstdint>
#include <functional>

namespace ExponentSearch {

inline constexpr int kMaxTrials = 81;

enum class Varied { End, Mid, Both };

// Target points in the coordinates of the height function.
struct Targets {
  double xBow = 0.0, yBow = 0.0;
  double xMid = 0.0, yMid = 0.0;
};

struct Result {
  int trials = 0;  // trials measured and traced
  QString trace;   // one tab-separated line per trial, plus the event lines
};

// Runs one search. curveEnd and curveMid are the curve's own exponents, which
// heightAt reads: they start at the in-out values (at least 1) and are left
// as the last trial left them. On return ioEnd and ioMid hold the best pair
// (unchanged when none was recorded). threshold ends the search once the
// error falls below it. An exception from heightAt passes through with the
// in-out values untouched.
Result Run(Varied varied, const Targets& targets, double threshold, std::int64_t& curveEnd, std::int64_t& curveMid,
           std::int64_t& ioEnd, std::int64_t& ioMid, const std::function<double(double x)>& heightAt);

// Writes a trace file, whole or not at all, into the application's support
// folder, and only in development mode: "<name>.txt", or with stamped the
// "yyMMdd_HHmmss" stamp before the name. A failed write is a log line.
// Returns whether a file was written.
bool WriteTrace(const QString& text, const QString& name, bool stamped);

// The folder trace files go to (not created here).
QString TraceFolder();

}  // namespace ExponentSearch
