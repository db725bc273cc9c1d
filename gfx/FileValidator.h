// FileValidator.h - CFileValidator, a record of directories to check, held
// twice by the graphics device object.
//
// The options program only constructs and destroys it; its one list stays
// empty.
#pragma once

#include "base/DynaMem.h"
#include "base/String.h"

struct CFileValidator {
  struct DirData {
    String directory;
  };

  DynaMem<DirData, 8, 1> m_Directories;
};
