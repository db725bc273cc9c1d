// ErrorBoxes.h - the texts of the program's failure boxes, in the interface language.
//
// A box names the file or program and what failed on its first line (in English the texts the
// program has always shown) and says why on a second line; internal codes and the readers' own
// texts stay in logfile.txt.
#pragma once

#include "base/String.h"
#include "textfiles/TextFileReader.h"

// The string table's text of stringId in the interface language; empty when there is none.
wString LoadResourceText(int stringId);

// The first line of stringId, whose %s is subject ("Cannot save file cfg\game.cfg"), then a
// line break and second.
wString TwoLineText(int stringId, const char* subject, const wString& second);

// "Cannot open file <the reader's file>" and the reason its last load failed.
wString CannotOpenText(const TextFileReaderBase& reader);

// The text of the box for an error record's message that ends the program: a file that one of
// the program's readers failed to load, missing DirectX, or any other error.
wString ErrorReportText(const char* message);

// That box: no owner, captioned "Error", the stop icon and OK.
void ShowErrorReport(const char* message);
