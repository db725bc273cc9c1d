// InterruptedSave.h - undoes a save into a file itself that a crash, a kill
// or a power cut interrupted, before the file is read again.
//
// Such a save leaves its kept copy of the old text beside the file, named
// with the lengths and checksums of the old and the new text. When the file
// reads as either text, the save's outcome is whole and the copy goes. When it
// reads as neither, the file gets the old text back from the copy, and the
// mix it held is kept beside it ("....mixed", never removed by the program),
// so that nothing a player may have wanted is lost. A copy that another save
// is using (the file locked) is left alone.
#pragma once

#include <string>
#include <vector>

struct InterruptedSaveOutcome {
  std::vector<std::string> keptMixes;  // the files that now hold a mix, one per restore
  std::string failure;                 // why a copy could not be resolved; empty when none
};

// Resolves the kept copies beside the file at path (a link followed).
InterruptedSaveOutcome ResolveInterruptedSaves(const char* path);
