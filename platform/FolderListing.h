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
// sub-folders; empty when the folder cannot be read.
std::vector<FolderFile> FilesInFolder(const char* folder);

// Removes the file at path unless another program has it open: on Windows it
// is opened for deletion without sharing, which fails while any other handle
// is open. Natively a plain unlink. True when it is gone.
bool DeleteFileNobodyHolds(const char* path);
