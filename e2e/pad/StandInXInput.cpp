// StandInXInput.cpp - xinput1_4.dll of the end-to-end tests: a game controller that replays a
// script of pad states, placed beside HalvoOptions.exe (under Wine with
// WINEDLLOVERRIDES="xinput1_4=n,b", which makes Wine take it instead of its own).
//
// The script is the file that HALVO_PAD_SCRIPT names; without one, or when it cannot be read,
// no pad is connected. One step per line, '#' starts a comment:
//   <ms> <state>          the state, for at least ms from the first poll of its pad that reads it
//   until <file> <state>  the state, until the file exists in the working directory
//   <state>               words: none, up, down, left, right, a, b, start, stick=<x>,<y>,
//                         or disconnected; pad=<n> (0 to 3, 0 when not given) the pad it is of
// A step ends only at a poll of its pad after its time is up, so every state is read at least
// once, however slowly the program polls. The pads the script names are connected and at rest
// while another pad's step runs and after the last step; HALVO_PAD_IDLE names more pads that are
// connected and at rest all along ("1,3"). The others are never connected.
//
// HALVO_PAD_LOG names a file that gets a line for every call, "<GetTickCount> <pad> ok|none":
// when the program looked at which pad, and whether it found one.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct PadRecord {  // XINPUT_STATE
  DWORD packetNumber;
  WORD buttons;
  BYTE leftTrigger, rightTrigger;
  SHORT thumbLX, thumbLY, thumbRX, thumbRY;
};

struct Step {
  int pad = 0;
  DWORD durationMs = 0;
  std::string untilFile;
  bool connected = true;
  WORD buttons = 0;
  SHORT thumbLX = 0, thumbLY = 0;
};

const DWORD kNotConnected = 1167;  // ERROR_DEVICE_NOT_CONNECTED

bool ParseState(const char* word, Step& step) {
  static const struct {
    const char* name;
    WORD bit;
  } kButtons[] = {{"up", 0x0001},    {"down", 0x0002}, {"left", 0x0004}, {"right", 0x0008},
                  {"start", 0x0010}, {"a", 0x1000},    {"b", 0x2000}};
  if (std::strcmp(word, "none") == 0) return true;
  if (std::strcmp(word, "disconnected") == 0) {
    step.connected = false;
    return true;
  }
  int x = 0, y = 0, pad = 0;
  if (std::sscanf(word, "pad=%d", &pad) == 1 && pad >= 0 && pad < 4) {
    step.pad = pad;
    return true;
  }
  if (std::sscanf(word, "stick=%d,%d", &x, &y) == 2) {
    step.thumbLX = static_cast<SHORT>(x);
    step.thumbLY = static_cast<SHORT>(y);
    return true;
  }
  for (const auto& button : kButtons)
    if (std::strcmp(word, button.name) == 0) {
      step.buttons |= button.bit;
      return true;
    }
  return false;
}

std::vector<Step> ReadScript(bool& present) {
  std::vector<Step> steps;
  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("HALVO_PAD_SCRIPT", path, MAX_PATH);
  present = length > 0 && length < MAX_PATH;
  if (!present) return steps;
  FILE* file = std::fopen(path, "rb");
  present = file != nullptr;
  if (!file) return steps;
  char line[256];
  while (std::fgets(line, sizeof line, file)) {
    Step step;
    bool any = false;
    int word = 0;
    for (char* token = std::strtok(line, " \t\r\n"); token && token[0] != '#';
         token = std::strtok(nullptr, " \t\r\n"), ++word) {
      any = true;
      if (word == 0 && std::strcmp(token, "until") == 0) {
        char* file = std::strtok(nullptr, " \t\r\n");
        if (file) step.untilFile = file;
      } else if (word == 0 && token[0] >= '0' && token[0] <= '9') {
        step.durationMs = static_cast<DWORD>(std::strtoul(token, nullptr, 10));
      } else {
        ParseState(token, step);
      }
    }
    if (any) steps.push_back(step);
  }
  std::fclose(file);
  return steps;
}

struct Replay {
  bool loaded = false;
  bool present = false;
  bool connected[4] = {};  // named by the script or HALVO_PAD_IDLE
  FILE* log = nullptr;
  std::vector<Step> steps;
  size_t current = 0;
  bool started = false;
  DWORD startedAt = 0;
  DWORD packet = 0;
};

Replay& TheReplay() {
  static Replay replay;
  if (!replay.loaded) {
    replay.loaded = true;
    replay.steps = ReadScript(replay.present);
    for (const Step& step : replay.steps) replay.connected[step.pad] = true;
    if (replay.present && replay.steps.empty()) replay.connected[0] = true;
    char idle[32];
    DWORD length = GetEnvironmentVariableA("HALVO_PAD_IDLE", idle, sizeof idle);
    if (length > 0 && length < sizeof idle)
      for (const char* c = idle; *c; ++c)
        if (*c >= '0' && *c <= '3') replay.connected[*c - '0'] = true;
    char logPath[MAX_PATH];
    length = GetEnvironmentVariableA("HALVO_PAD_LOG", logPath, MAX_PATH);
    if (length > 0 && length < MAX_PATH) replay.log = std::fopen(logPath, "ab");
  }
  return replay;
}

bool StepDone(const Step& step, DWORD now, DWORD startedAt) {
  if (!step.untilFile.empty()) return GetFileAttributesA(step.untilFile.c_str()) != INVALID_FILE_ATTRIBUTES;
  return now - startedAt >= step.durationMs;
}

// The step this poll of pad reads, moving on from its steps whose time is up; null when the
// step running is another pad's, or the script is over.
const Step* PollStep(Replay& replay, DWORD pad, DWORD now) {
  while (replay.current < replay.steps.size()) {
    if (replay.steps[replay.current].pad != static_cast<int>(pad)) return nullptr;
    if (!replay.started) {
      replay.started = true;
      replay.startedAt = now;
      ++replay.packet;
      return &replay.steps[replay.current];
    }
    if (!StepDone(replay.steps[replay.current], now, replay.startedAt)) return &replay.steps[replay.current];
    ++replay.current;
    replay.started = false;
  }
  return nullptr;
}

DWORD Answer(Replay& replay, DWORD user, PadRecord* state, DWORD now) {
  if (user >= 4 || !replay.present || !replay.connected[user]) return kNotConnected;
  const Step* step = PollStep(replay, user, now);
  std::memset(state, 0, sizeof *state);
  state->packetNumber = replay.packet;
  if (!step) return ERROR_SUCCESS;
  if (!step->connected) return kNotConnected;
  state->buttons = step->buttons;
  state->thumbLX = step->thumbLX;
  state->thumbLY = step->thumbLY;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD user, PadRecord* state) {
  Replay& replay = TheReplay();
  const DWORD now = GetTickCount();
  const DWORD result = Answer(replay, user, state, now);
  if (replay.log) {
    std::fprintf(replay.log, "%lu %lu %s\n", static_cast<unsigned long>(now),
                 static_cast<unsigned long>(user), result == ERROR_SUCCESS ? "ok" : "none");
    std::fflush(replay.log);
  }
  return result;
}
