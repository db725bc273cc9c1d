// Utf8Text.h - whether 8-bit text reads as UTF-8 without a byte order mark.
//
// Text without a mark is one character per byte unless it is valid UTF-8 and
// uses it: an editor that writes UTF-8 without a mark leaves letters outside
// ASCII as sequences of several bytes, which a byte-per-character text of
// letters above 127 (Latin-1) practically never forms throughout.
#pragma once

// True when every byte of bytes[0..length) belongs to a complete, shortest-form
// UTF-8 sequence of a code point outside the surrogates, and at least one
// sequence is longer than one byte. Pure ASCII is false: it reads the same
// either way.
bool HoldsUtf8Letters(const unsigned char* bytes, int length);
