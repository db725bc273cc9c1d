// RestoreOffer.h - the question a start asks after the game failed right after a change of
// settings: each changed setting with its new and its old value in the dialog's own texts, and
// whether to go back to the settings the game last ran on.
//
// Asked once per failure: "Yes" writes the last good values into cfg\game.cfg through its save
// (every other line kept), "No" keeps the file; either way the failure's record is gone. A
// record that no longer fits cfg\game.cfg (the file changed since) is dropped unasked.
#pragma once

#include <functional>
#include <vector>

#include "app/DialogKeys.h"
#include "base/String.h"

struct RestoreOffer {
  bool waiting = false;  // a failure waits to be asked about
  DialogKeys lastGood;
  DialogKeys current;            // cfg\game.cfg's keys now
  std::vector<wString> changes;  // "Resolution: 32Bit 2560*1440 60Hz, before 32Bit 1920*1080 60Hz", ...
};

// Looks for a failure to ask about, dropping a record that has none (with a log line).
RestoreOffer FindRestoreOffer();

// The lines naming each setting that differs between now and before, in the dialog's order, in
// the interface language. Settings whose keys differ but read the same (a sound device key
// beside "NoSound") are left out.
std::vector<wString> DescribeChanges(const DialogKeys& now, const DialogKeys& before);

// The whole text of the question.
wString RestoreQuestion(const RestoreOffer& offer);

enum RestoreAnswer {
  kRestoreNotAsked,     // no failure waits
  kRestoreYes,          // the last good values are in cfg\game.cfg
  kRestoreNo,           // the file kept as it is
  kRestoreNotAnswered,  // the box gave neither answer; asked again at the next start
  kRestoreNotWritten,   // "Yes", but the save failed (logged); asked again at the next start
};

// Asks about offer with ask (the question's text and caption to IDYES or IDNO) and does what the answer
// says; logs the offer and the answer.
RestoreAnswer AnswerRestoreOffer(const RestoreOffer& offer,
                                 const std::function<int(const wString& text, const wString& caption)>& ask);
