// FileLinks.h - how a file is linked into the file system: the file a
// symbolic link (or, on Windows, a junction on the way) leads to, and the
// number of names a file has.
//
// A save follows a link to the file it names, so that the link stays a link;
// a file with more than one name cannot be replaced by a rename without
// splitting it from its other names.
#pragma once

#include <string>

// The path of the file that path names once every symbolic link on the way
// is followed, in a form every file call of platform/ takes; path itself when
// no link is involved or nothing is there yet. On Windows a path too long for
// a temporary name beside it, or one the ANSI code page cannot hold, comes in
// the long-path form "\\?\C:\..." (UTF-8). Empty when path is a link that
// cannot be followed: it dangles or loops. Where a file is there but its
// final path cannot be told (Wine answers "more data" for long paths), path
// comes back and mayBeLinked, when given, is set: the file must then be
// written through its name, never replaced.
std::string LinkedFilePath(const char* path, bool* mayBeLinked = nullptr);

// Whether the file at path is there and reached through a symbolic link (or,
// on Windows, a junction) on the way. A reader notes it at load: under Wine a
// link whose file has gone since reads as no file at all, not as a link.
bool ReachedThroughLink(const char* path);

// The number of hard links of the file at path; 1 when it cannot be told.
int HardLinkCount(const char* path);
