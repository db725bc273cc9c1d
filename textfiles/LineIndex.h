// LineIndex.h - splits a block of 8-bit text into lines.
//
// A line break is CR, LF or CR LF (one break, two bytes); a text has one line
// more than it has breaks. Line ranges never include break bytes, and control
// bytes (other than tab) at the start of every line but the first belong to no
// line, nor does a UTF-8 byte order mark before the first line. Shared by the
// configuration reader and the text data reader.
#pragma once

#include "base/ResultCode.h"

// More lines than this are refused.
const int kMaxLineCount = 0x7FFF80;
// A line ended by a break may hold at most this many bytes; the final line is
// not measured.
const int kMaxLineLength = 0xFFFF;

// The answers of the line index's checks and of BuildLineIndex, a family of
// their own (base/ResultCode.h).
struct LineIndexFamily;
using LineIndexResult = ResultCode<LineIndexFamily>;
inline constexpr LineIndexResult kLinesFit{0};
inline constexpr LineIndexResult kTooManyLines{3};      // more than kMaxLineCount lines
inline constexpr LineIndexResult kNoMemoryForIndex{3};  // BuildLineIndex: the arrays could not be allocated
inline constexpr LineIndexResult kLineTooLong{4};  // a line ended by a break is longer than kMaxLineLength

// 1 + the number of line breaks in text[0..size).
int CountLines(const unsigned char* text, int size);

// Fills start[] and length[], which hold CountLines(text, size) entries each.
// Returns false at the first line ended by a break that is longer than
// kMaxLineLength; the entries after it are then left as they were.
bool FillLineIndex(const unsigned char* text, int size, int* start, int* length);

// Whether the text could be indexed again: kLinesFit, kTooManyLines or
// kLineTooLong.
LineIndexResult CheckLineLimits(const unsigned char* text, int size);

// The line index of text in new zeroed arrays from the C heap, which replace
// start and length (the old ones are freed) and their count: kLinesFit, or
// kLineTooLong with the lines after the long one empty at offset 0. On
// kTooManyLines or kNoMemoryForIndex the arrays and count stay as they were.
LineIndexResult BuildLineIndex(const unsigned char* text, int size, int*& start, int*& length, int& count);
