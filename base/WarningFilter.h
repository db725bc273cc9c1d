// WarningFilter.h - the rule that keeps repeated warnings out of the log, shared by
// the foundation's error classes and the graphics framework's VRK_Base.
//
// Classes: WarningFilter.
// A warning line identical to the family's last logged one is only counted; the
// count is logged as "Warning Repeat: %i" before the next different line (">%i"
// once it has saturated). The very first warning of a family is never taken for a
// repeat. After kWarningLimit lines the family logs its limit line once and drops
// every later warning. Each family owns its state and hands it in by reference, so
// the families never suppress each other's warnings; nothing here is synchronised.
#pragma once

// From this many logged warnings on, a family drops every further warning.
const int kWarningLimit = 65536;
// Repeat counts saturate here.
const int kWarningRepeatLimit = 0x0FFFFFFF;

// Count is the type of the family's repeat counter: unsigned int for the
// foundation classes, int for VRK_Base (the two instances WarningFilter.cpp
// provides); both only ever hold 0 to kWarningRepeatLimit.
template <typename Count>
class WarningFilter {
 public:
  // lastLine holds at least keptLength + 1 characters. limitLine is logged as it
  // stands when the limit is reached.
  WarningFilter(char* lastLine, int keptLength, int& count, Count& repeats, const char* limitLine)
      : m_LastLine(lastLine),
        m_KeptLength(keptLength),
        m_Count(count),
        m_Repeats(repeats),
        m_LimitLine(limitLine) {}

  // True once the limit is reached: callers then skip even formatting the warning.
  bool Exhausted() const { return m_Count >= kWarningLimit; }

  // Logs `line` ("Warning:<name>: <text>") or counts it as a repeat of the last one.
  void Report(const char* line);

  // When the family's last object dies: logs a pending repeat count as it stands
  // (without the ">" of a saturated one) and clears it.
  void FlushRepeats();

 private:
  char* m_LastLine;
  int m_KeptLength;
  int& m_Count;
  Count& m_Repeats;
  const char* m_LimitLine;
};
