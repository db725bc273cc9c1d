// FileValidator.h - CFileValidator, a record of directories and file names to
// check, held twice by the graphics device object.
//
// The options program only constructs and destroys it; its lists stay empty.
#pragma once

#include "base/DynaMem.h"
#include "base/String.h"

struct CFileValidator {
  struct DirData {
    String directory;
  };

  DynaMem<DirData, 8, 1> m_Directories;
  DynaMem<String, 8, 1> m_FileNames;
  String m_BaseDirectory;
  String m_Pattern;
};
