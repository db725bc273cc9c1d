// StartNotice.h - tells a program that watches a folder that another one has started there.
//
// A listener stays in the background of a folder after letting go of its FolderLock; a later
// start announces itself, and the listener hears of it. Named like the folder's lock (after the
// folder's identity, FolderLockName), so every path to the folder meets the same notice.
// Windows: a small named shared record holding a count of starts, which a listener compares with
// the count it saw when it began. Natively: a listening abstract Unix socket that a start
// connects to; a second listener of one folder cannot listen.
#pragma once

#include <memory>

class StartNotice {
 public:
  StartNotice();
  ~StartNotice();  // stops listening
  StartNotice(const StartNotice&) = delete;
  StartNotice& operator=(const StartNotice&) = delete;

  // Listens for starts of program (letters and digits) in the working directory; false when
  // the system cannot make the notice, in which case a start could not be heard.
  bool Listen(const char* program);
  // Whether a start was announced in the folder since Listen.
  bool Heard() const;

  // Tells whoever listens in the working directory that program started there; nothing when
  // nobody does.
  static void Announce(const char* program);

 private:
  struct Handles;
  std::unique_ptr<Handles> m_Handles;
};
