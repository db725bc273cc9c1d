// ComboBoxScenario.h - one sequence of combo box calls with the results a Win32 drop-down list
// gives, run on the in-memory backend and on real controls so that both are held to it.
#pragma once

#include <vector>

#include "platform/ui/Controls.h"

// Runs the calls on an empty list and returns every result in order, ending with the count
// and the final selection.
inline std::vector<int> RunComboBoxScenario(CComboBox& list) {
  std::vector<int> results;
  results.push_back(list.InsertString(0, W("b")));
  results.push_back(list.InsertString(0, W("a")));
  results.push_back(list.InsertString(2, W("d")));
  results.push_back(list.InsertString(2, W("c")));
  results.push_back(list.InsertString(5, W("x")));  // past the end
  results.push_back(list.GetCurSel());              // nothing selected yet
  results.push_back(list.SetCurSel(4));             // outside: nothing selected
  results.push_back(list.GetCurSel());
  list.SetCurSel(3);
  list.SetCurSel(-1);
  results.push_back(list.GetCurSel());
  list.SetCurSel(2);
  results.push_back(list.DeleteString(0));  // an entry before the selection moves it up
  results.push_back(list.GetCurSel());
  list.DeleteString(1);  // the selected entry: nothing stays selected
  results.push_back(list.GetCurSel());
  results.push_back(list.DeleteString(7));
  results.push_back(list.GetCount());
  return results;
}

inline std::vector<int> ExpectedComboBoxResults() {
  return {0, 0, 2, 2, -1, -1, -1, -1, -1, 3, 1, -1, -1, 2};
}
