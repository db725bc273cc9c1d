// FolderListing.h - the plain files of one folder with their modification
// times, and a removal that leaves alone a file another program has open.
//
// Enough for a save to clear away the temporary files that saves cut short
// by a crash left beside their target (FindFirstFileW on Windows, opendir
// natively).
#pragma once

#include <string>
#include <vector>

struct FolderFile {
  std::string name;        // the name within the folder
  long long modifiedTime;  // seconds since 1 January 1970
};

// The files of folder (an 8-bit path; "" for the working directory), without
// sub-folders, whose names match pattern (the wildcards * and ?; Windows may
// also match a file's short name, so callers check the names they get);
// empty when the folder cannot be read. Only matching files are looked at,
// which under Wine keeps a look for a few names fast in a folder of many.
std::vector<FolderFile> FilesInFolder(const char* folder, const char* pattern = "*");

// Removes the file at path only when it is a leftover of the caller's own:
// a regular file with a single name, last changed before modifiedBefore
// (seconds since 1970), that no other program has open, reached by its own
// name and not through a link or a junction, and natively one the current
// user owns. The checks are made on the opened file and the removal goes by
// that same handle on Windows, so a name swapped for a link in between is
// never followed; natively unlink removes a name, never a link's target.
// True when it is gone.
bool DeleteOwnLeftover(const char* path, long long modifiedBefore);
