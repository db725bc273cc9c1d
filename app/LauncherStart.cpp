#include "app/LauncherStart.h"

#include "app/GameWatch.h"
#include "app/RestoreOffer.h"
#include "base/ErrorClass.h"
#include "base/Log.h"
#include "platform/Process.h"
#include "platform/StartNotice.h"
#include "platform/ui/UiBackend.h"
#include "textfiles/ConfigFileReader.h"
#include "textfiles/TextDataFileReader.h"

namespace {

const char kNoticeName[] = "HalvoOptions";

bool IsBlank(WChar c) { return c == ' ' || c == '\t'; }

// Whether the text from begin to end is the option, ignoring ASCII case.
bool IsPlayOption(const WChar* begin, const WChar* end) {
  static const char kOption[] = "play";
  if (end - begin != 5 || (begin[0] != '-' && begin[0] != '/')) return false;
  for (int i = 0; i < 4; ++i) {
    WChar c = begin[i + 1];
    if (c >= 'A' && c <= 'Z') c = static_cast<WChar>(c - 'A' + 'a');
    if (c != kOption[i]) return false;
  }
  return true;
}

// The reader's own errors are logged by the reader; the dialog will report them again.
bool GameFilesRead(DialogKeys& saved) {
  try {
    ConfigFileReader config;
    if (config.Load("cfg\\game.cfg") != kOk) return false;
    saved = ReadDialogKeys(config);
    TextDataFileReader languages;
    return languages.OpenLanguageList() == kLanguageListLoaded;
  } catch (ErrorMsg) {
    return false;
  }
}

}  // namespace

void AnnounceLauncherStart() { StartNotice::Announce(kNoticeName); }

bool HasPlayOption(const WChar* commandLine) {
  if (!commandLine) return false;
  const WChar* c = commandLine;
  // The program's name, quoted when it holds blanks.
  while (IsBlank(*c)) ++c;
  if (*c == '"') {
    ++c;
    while (*c && *c != '"') ++c;
    if (*c) ++c;
  }
  while (*c && !IsBlank(*c)) ++c;
  for (;;) {
    while (IsBlank(*c)) ++c;
    if (!*c) return false;
    const WChar* begin = c;
    while (*c && !IsBlank(*c)) ++c;
    if (IsPlayOption(begin, c)) return true;
  }
}

StartedGame PlayWithoutDialog() {
  StartedGame game;
  if (!GameFilesRead(game.saved)) {
    LogMessage("-play: the settings cannot be read, the dialog opens");
    return game;
  }
  if (FindRestoreOffer().waiting) {
    LogMessage("-play: a failure of the game waits to be asked about, the dialog opens");
    return game;
  }
  const long long process = StartProgramNoWait(W("Halvo.exe"), W(" "));
  if (process == -1) {
    LogMessage("-play: Halvo.exe cannot be started, the dialog opens");
    return game;
  }
  LogMessage("-play: the game started with the saved settings");
  game.process = process;
  return game;
}

StartedGame StartedByDialog(long long process) {
  StartedGame game;
  game.process = process;
  if (game.Started()) game.saved = ReadDialogKeys(g_ConfigReader);
  return game;
}

void OfferLastGoodSettings() {
  AnswerRestoreOffer(FindRestoreOffer(), [](const wString& text, const wString& caption) {
    return ui::ShowMessage(nullptr, text.GetText(), caption.GetText(),
                           MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND);
  });
}

void WatchStartedGame(const StartedGame& game, FolderLock& folderLock) {
  if (!game.Started()) return;
  const double seconds = GameWatchSeconds();
  // Listening starts while the lock is still held, so no start after the release goes unheard.
  StartNotice otherStarts;
  const bool listening = seconds > 0 && otherStarts.Listen(kNoticeName);
  folderLock.Release();
  if (listening) {
    WatchedGame watched;
    const long long process = game.process;
    watched.wait = [process](int milliseconds, unsigned long& code) {
      return WaitForProgram(process, milliseconds, code);
    };
    watched.anotherLauncherStarted = [&otherStarts]() { return otherStarts.Heard(); };
    WatchGame(watched, game.saved, seconds);
  } else if (seconds > 0) {
    LogMessage("Game watch: not started, another launcher's start could not be heard");
  }
  ReleaseProgram(game.process);
}
