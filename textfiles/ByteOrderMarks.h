// ByteOrderMarks.h - the marks that editors put at the start of a text file.
//
// A UTF-8 mark (EF BB BF) stays in the text, but the first line starts after
// it, so keys and quoted texts there are found as on any other line and a save
// writes the mark back where it was. A UTF-16 mark (FF FE or FE FF) starts
// 16-bit text: the 8-bit readers read it as they read anything, but a save
// would mix 8-bit lines into it, so it is never written back.
#pragma once

// 3 when text starts with the UTF-8 mark, else 0: where the first line starts.
int Utf8MarkLength(const unsigned char* text, int size);

bool StartsWithUtf16Mark(const char* text, int size);

// For a save of text to fileName: true, with "Can not save file <name>: UTF-16
// text" in errorText, when text starts with a UTF-16 mark; else false and
// errorText untouched.
bool RefuseUtf16Text(const char* text, int size, const char* fileName, char* errorText, int errorTextSize);
