// Accessibility.h - what a screen reader hears from the options dialog: the tab order walked
// through Microsoft Active Accessibility (oleacc), as screen readers read Win32 dialogs.
//
// For each control that Tab reaches, in the order Tab reaches them, the client object of the
// control's window is asked for its name, role, state and description.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct AccessibleControl {
  int id;
  bool answered;             // whether oleacc gave an object for the control at all
  std::wstring name;         // empty when there is none
  std::wstring role;         // the role's text in English (ROLE_SYSTEM_* as GetRoleText names it)
  std::string state;         // the state bits a player meets: focusable, focused, checked, unavailable
  std::wstring description;  // empty when there is none
};

// The controls in tab order from the first tab stop, each once.
std::vector<AccessibleControl> WalkTabOrder(HWND dialog);
