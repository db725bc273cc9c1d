// HandheldLayout.h - the dialog's layout on a handheld PC: whether the program runs on one, and
// the font size at which a dialog template is laid out there.
//
// On a handheld the dialog is laid out at the largest scale from 150 % up at which the whole
// dialog fits the screen's work area (the Win32 backend enlarges the font of the template's copy,
// which scales every dialog unit, and centres it). A desktop PC gets the template as it is.
//
// Plain logic, the same on every build; the Win32 backend measures (HandheldDialog.cpp).
#pragma once

#include <functional>

// Whether the program runs on a handheld: Steam sets SteamDeck=1 (and SteamGamepadUI=1 in its
// game mode) for the games it starts on its handheld; Windows reports a handheld's device form.
// The variables' values as GetEnvironmentVariable gives them, null when not set.
bool RunsOnHandheld(const char* steamDeck, const char* steamGamepadUI, bool handheldDeviceForm);

struct PixelSize {
  int width = 0, height = 0;
};

// The font size (points) for a template whose font is templatePoints: the largest whose dialog
// (sizeAt, the whole window) is at least 1.5 times as wide and tall as at templatePoints and fits
// workArea; templatePoints when even the first such size does not fit, or none is found below
// four times templatePoints.
int HandheldFontPoints(int templatePoints, const std::function<PixelSize(int points)>& sizeAt,
                       PixelSize workArea);
