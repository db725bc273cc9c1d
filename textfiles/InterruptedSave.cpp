#include "textfiles/InterruptedSave.h"

#include <cerrno>

#include "platform/FileLinks.h"
#include "platform/FileSystem.h"
#include "textfiles/FileInPlace.h"
#include "textfiles/SaveSteps.h"
#include "textfiles/SaveTemporaries.h"

namespace {
bool Holds(const char* bytes, long size, int journalSize, unsigned journalSum) {
  return size == journalSize && TextChecksum(bytes, size) == journalSum;
}

// The whole content of the file at path; 0 or the error.
int ReadFile(const char* path, Bytes& text, long& size) {
  errno = 0;
  FILE* stream = OpenFile(path, "rb");
  if (!stream) return FailureCode();
  int error = ReadWhole(stream, text, size);
  CloseFile(stream);
  return error;
}

// The mix in a new file beside target: 0 and its name, or the error.
int KeepMix(const char* target, const Bytes& mix, long size, std::string& name) {
  errno = 0;
  FILE* stream = CreateMixedTextBeside(target, name);
  if (!stream) return FailureCode();
  int error = WriteFlushAndClose(stream, mix.get(), size);
  if (error) DeleteFilePath(name.c_str());
  return error;
}

std::string Failure(const std::string& copy, const char* what, int error) {
  return "could not resolve " + copy + ": " + what + " (" + ErrorText(error) + ")";
}
}  // namespace

InterruptedSaveOutcome ResolveInterruptedSaves(const char* path) {
  InterruptedSaveOutcome outcome;
  const std::string target = LinkedFilePath(path);
  if (target.empty()) return outcome;
  std::vector<KeptCopy> copies = KeptCopiesOf(target.c_str());
  if (copies.empty()) return outcome;
  int error = 0;
  // Locked, so that a copy another save is writing by is never taken for a
  // leftover; a file that is gone, or held, is left to a later load.
  FILE* stream = OpenAndLockWithRetries(target.c_str(), error);
  if (!stream) return outcome;
  Bytes now;
  long size = 0;
  error = ReadWhole(stream, now, size);
  for (const KeptCopy& copy : copies) {
    if (error) {
      outcome.failure = Failure(copy.path, "the file cannot be read", error);
      break;
    }
    const SaveJournal& journal = copy.journal;
    if (Holds(now.get(), size, journal.oldSize, journal.oldSum) ||
        Holds(now.get(), size, journal.newSize, journal.newSum)) {
      DeleteFilePath(copy.path.c_str());
      continue;
    }
    Bytes old;
    long oldSize = 0;
    error = ReadFile(copy.path.c_str(), old, oldSize);
    if (error) {
      outcome.failure = Failure(copy.path, "the copy cannot be read", error);
      break;
    }
    if (!Holds(old.get(), oldSize, journal.oldSize, journal.oldSum)) {
      // Cut short itself, so the file was never changed by that save: another
      // program changed it since. Both stay for the player.
      outcome.failure = "could not resolve " + copy.path + ": it does not hold the whole old text";
      continue;
    }
    std::string mixName;
    error = KeepMix(target.c_str(), now, size, mixName);
    if (error) {
      outcome.failure = Failure(copy.path, "the mixed text cannot be kept", error);
      break;
    }
    outcome.keptMixes.push_back(mixName);
    bool changed = false;
    error = WriteOver(stream, old.get(), oldSize, size, changed);
    if (error) {
      outcome.failure = Failure(copy.path, "the old text cannot be written back", error);
      break;
    }
    DeleteFilePath(copy.path.c_str());
    now = std::move(old);
    size = oldSize;
  }
  CloseFile(stream);
  return outcome;
}
