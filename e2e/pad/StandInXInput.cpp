// StandInXInput.cpp - xinput1_4.dll of the end-to-end tests: a game controller that replays a
// script of pad states, placed beside HalvoOptions.exe (under Wine with
// WINEDLLOVERRIDES="xinput1_4=n,b", which makes Wine take it instead of its own).
//
// The script is the file that HALVO_PAD_SCRIPT names; without one, or when it cannot be read,
// no pad is connected. Pad 0 follows it, the other three are never connected. One step per line,
// '#' starts a comment:
//   <ms> <state>          the state, for at least ms from the first poll that reads it
//   until <file> <state>  the state, until the file exists in the working directory
//   <state>               words: none, up, down, left, right, a, b, start, stick=<x>,<y>,
//                         or disconnected
// A step ends only at a poll after its time is up, so every state is read at least once,
// however slowly the program polls. After the last step the pad rests, connected.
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
  int x = 0, y = 0;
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
  }
  return replay;
}

bool StepDone(const Step& step, DWORD now, DWORD startedAt) {
  if (!step.untilFile.empty()) return GetFileAttributesA(step.untilFile.c_str()) != INVALID_FILE_ATTRIBUTES;
  return now - startedAt >= step.durationMs;
}

// The step this poll reads, moving on from steps whose time is up.
const Step* PollStep(Replay& replay) {
  DWORD now = GetTickCount();
  while (replay.current < replay.steps.size()) {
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

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI XInputGetState(DWORD user, PadRecord* state) {
  Replay& replay = TheReplay();
  if (user != 0 || !replay.present) return kNotConnected;
  const Step* step = PollStep(replay);
  std::memset(state, 0, sizeof *state);
  state->packetNumber = replay.packet;
  if (!step) return ERROR_SUCCESS;
  if (!step->connected) return kNotConnected;
  state->buttons = step->buttons;
  state->thumbLX = step->thumbLX;
  state->thumbLY = step->thumbLY;
  return ERROR_SUCCESS;
}
