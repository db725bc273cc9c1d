// LauncherStart.h - what a start of the launcher does around its dialog: it tells a launcher
// that still watches its game in the folder that this one has started, asks about a failure of
// the game right after a change, starts the game without the dialog for -play, and after the
// dialog (or -play) watches the game it started.
//
// COptionsApp::InitInstance calls these in this order, each once, with the folder's lock held
// until WatchStartedGame lets go of it.
#pragma once

#include "app/DialogKeys.h"
#include "platform/FolderLock.h"
#include "platform/WideChar.h"

const long long kNoGameStarted = -1;

// The game a start has started, and the dialog's keys as cfg\game.cfg held them then.
struct StartedGame {
  long long process = kNoGameStarted;
  DialogKeys saved;
  bool Started() const { return process != kNoGameStarted; }
};

// Right after the folder's lock is taken: a watching launcher writes nothing from now on.
void AnnounceLauncherStart();

// Whether the command line (the program's name first, as Windows hands it over) holds -play or
// /play, in any letter case.
bool HasPlayOption(const WChar* commandLine);

// For -play: starts the game with the saved settings when cfg\game.cfg and lang\languages.cfg
// read without error and no failure waits to be asked about (logged); else none is started, and
// the start goes on as one without the option.
StartedGame PlayWithoutDialog();

// Before the dialog: asks about a failure of the game right after a change, if one waits.
void OfferLastGoodSettings();

// The game the dialog started (kNoGameStarted for none), with the keys its save wrote, which
// g_ConfigReader still holds.
StartedGame StartedByDialog(long long process);

// After the dialog: when a game was started, lets go of the folder's lock and watches the game
// for the watch time; then releases the game.
void WatchStartedGame(const StartedGame& game, FolderLock& folderLock);
