#include "app/RestoreOffer.h"

#include "app/LanguageEntries.h"

#include <cstring>
#include <string>

#include "app/OptionsDlg.h"
#include "app/SettingsRecords.h"
#include "base/ErrorClass.h"
#include "base/Log.h"
#include "platform/FileSystem.h"
#include "platform/ui/UiBackend.h"
#include "resources/resource.h"
#include "textfiles/TextDataFileReader.h"

namespace {

const char kConfigFile[] = "cfg\\game.cfg";

wString Text(int stringId) {
  WChar buffer[2048];
  buffer[0] = 0;
  ui::LoadText(ui::ResourceModule(), stringId, buffer, 2048);
  return wString(buffer);
}

wString Number(int value) {
  wString text;
  text.FormatNarrow("%i", value);
  return text;
}

bool SameText(const wString& a, const wString& b) {
  return a.GetLength() == b.GetLength() &&
         (a.GetLength() == 0 || std::memcmp(a.GetText(), b.GetText(), sizeof(WChar) * a.GetLength()) == 0);
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

wString Entry(std::initializer_list<int> stringIds, int entry) {
  if (entry < 0 || entry >= (int)stringIds.size()) return Number(entry);
  return Text(stringIds.begin()[entry]);
}

wString Check(int value) { return Text(value > 0 ? IDS_RESTORE_CHECKED : IDS_RESTORE_UNCHECKED); }

// The name lang\languages.cfg shows for a directory; the directory itself when the list has no
// such language or cannot be read.
wString LanguageName(const std::optional<String>& langDir) {
  const String dir = langDir ? *langDir : String();
  wString name;
  name.Assign(dir.GetText());
  TextDataFileReader list;
  try {
    if (list.OpenLanguageList() != kLanguageListLoaded) return name;
    wString displayName;
    String entryDir;
    while (ReadLanguageEntry(list, displayName, entryDir)) {
      if (entryDir.CompareNoCase(dir) == 0) return displayName;
    }
  } catch (ErrorMsg) {
    // The dialog reports a list it cannot read; the question names the directory.
  }
  return name;
}

wString ModeText(const GameSettings& settings) {
  D3DDISPLAYMODE mode = DisplayModeOf(settings);
  if ((int)mode.Width == -1) return Text(IDS_MODE_DEFAULT);
  wString text;
  text.Format(Text(mode.Format == D3DFMT_X8R8G8B8 ? IDS_MODE_32BIT : IDS_MODE_16BIT).GetText(),
              (int)mode.Width, (int)mode.Height, (int)mode.RefreshRate);
  return text;
}

wString AxisText(int value) {
  const int axis = JoyAxisOf(value, COptionsDlg::m_JoyAxisCount);
  if (axis == -1) return Text(IDS_JOY_NO_AXIS);
  wString text;
  text.Format(Text(IDS_JOY_AXIS).GetText(), axis);
  return text;
}

// A setting as the dialog shows it: its label and its value's text for a record.
struct ShownSetting {
  int label;
  std::vector<GameSettingsKeyId> keys;
  std::function<wString(const GameSettings&)> value;
};

const std::vector<ShownSetting>& ShownSettings() {
  static const std::vector<ShownSetting> settings = {
      {IDS_LANGUAGE, {kKeyLangDir}, [](const GameSettings& s) { return LanguageName(s.langDir); }},
      {IDS_ADAPTER, {kKeyAdapter}, [](const GameSettings& s) { return Number(s.adapter); }},
      {IDS_RESOLUTION, {kKeyResX, kKeyResY, kKeyRefresh, kKeyBpp}, ModeText},
      {IDS_WINDOWED, {kKeyWindowed}, [](const GameSettings& s) { return Check(s.windowed); }},
      {IDS_VSYNC, {kKeyVsync}, [](const GameSettings& s) { return Check(s.vsync); }},
      {IDS_SHADOWS,
       {kKeyShadowDetails},
       [](const GameSettings& s) {
         return Entry({IDS_SHADOWS_AUTO, IDS_SHADOWS_NONE, IDS_SHADOWS_LESS, IDS_SHADOWS_ALL},
                      ShadowEntryOf(*s.shadowDetails));
       }},
      {IDS_EFFECTS,
       {kKeyEffectDetails},
       [](const GameSettings& s) {
         return Entry({IDS_EFFECTS_AUTO, IDS_EFFECTS_LOW, IDS_EFFECTS_MEDIUM, IDS_EFFECTS_HIGH},
                      EffectEntryOf(*s.effectDetails));
       }},
      {IDS_NO_POST_RENDER_EFFECT,
       {kKeyNoPRShader},
       [](const GameSettings& s) { return Check(Clamp(s.noPRShader, 0, 1)); }},
      {IDS_VERTEX_PROCESSING,
       {kKeyHvproc},
       [](const GameSettings& s) {
         return Entry({IDS_VERTEX_SOFTWARE, IDS_VERTEX_MIXED, IDS_VERTEX_HARDWARE},
                      Clamp(s.hvproc, kVertexSoftware, kVertexHardware));
       }},
      {IDS_FF_PIPELINE,
       {kKeyUseFixedFunctionShader},
       [](const GameSettings& s) {
         return Entry(
             {IDS_FF_NO_EMULATION, IDS_FF_EMULATE_IF_NEEDED, IDS_FF_ALWAYS_EMULATE},
             Clamp(s.useFixedFunctionShader, kFixedFunctionNoEmulation, kFixedFunctionAlwaysEmulate));
       }},
      {IDS_SUBTITLES, {kKeySubtitles}, [](const GameSettings& s) { return Check(Clamp(s.subtitles, 0, 1)); }},
      {IDS_SOUND,
       {kKeyNoSound, kKeySoftwareSoundDevice},
       [](const GameSettings& s) {
         return Entry({IDS_SOUND_NONE, IDS_SOUND_SOFTWARE, IDS_SOUND_HARDWARE}, SoundEntryOf(s));
       }},
      {IDS_JOY_MOUSE_X,
       {kKeyJoyMouseMappingX},
       [](const GameSettings& s) { return AxisText(s.joyMouseMappingX); }},
      {IDS_JOY_MOUSE_Y,
       {kKeyJoyMouseMappingY},
       [](const GameSettings& s) { return AxisText(s.joyMouseMappingY); }},
      {IDS_JOY_INVERT_X,
       {kKeyJoyMouseMappingXInv},
       [](const GameSettings& s) { return Check(s.joyMouseMappingXInv != 0); }},
      {IDS_JOY_INVERT_Y,
       {kKeyJoyMouseMappingYInv},
       [](const GameSettings& s) { return Check(s.joyMouseMappingYInv != 0); }},
      {IDS_DISABLE_VIDEOS,
       {kKeyDisableVideos},
       [](const GameSettings& s) { return Check(s.disableVideos != 0); }},
  };
  return settings;
}

bool Touches(const ShownSetting& setting, const std::vector<GameSettingsKeyId>& changed) {
  for (GameSettingsKeyId key : setting.keys)
    for (GameSettingsKeyId id : changed)
      if (key == id) return true;
  return false;
}

// A label ends with a colon in the question, as most of the dialog's labels do.
wString LabelText(int stringId) {
  wString label = Text(stringId);
  const int length = label.GetLength();
  if (length == 0 || label.GetText()[length - 1] != ':') {
    wString withColon;
    withColon.Format(W("%s:"), label.GetText());
    return withColon;
  }
  return label;
}

// The changed keys with their old and new values, for the log.
std::string KeyChanges(const DialogKeys& now, const DialogKeys& before) {
  std::string text;
  for (GameSettingsKeyId id : ChangedKeys(now, before)) {
    if (!text.empty()) text += ", ";
    const bool isText = kGameSettingsKeys[id].text != nullptr;
    text += std::string(kGameSettingsKeys[id].name) + " " +
            (isText ? "\"" + now[id].text + "\"" : std::to_string(now[id].number)) + " (before " +
            (isText ? "\"" + before[id].text + "\"" : std::to_string(before[id].number)) + ")";
  }
  return text;
}

void Drop(const char* why) {
  RemoveSettingsRecord(kFailedSettingsFile);
  LogMessage("Restore not offered: %s", why);
}

}  // namespace

std::vector<wString> DescribeChanges(const DialogKeys& now, const DialogKeys& before) {
  const std::vector<GameSettingsKeyId> changed = ChangedKeys(now, before);
  const GameSettings nowSettings = SettingsOf(now), beforeSettings = SettingsOf(before);
  std::vector<wString> lines;
  for (const ShownSetting& setting : ShownSettings()) {
    if (!Touches(setting, changed)) continue;
    const wString newValue = setting.value(nowSettings), oldValue = setting.value(beforeSettings);
    if (SameText(newValue, oldValue)) continue;
    wString line;
    line.Format(Text(IDS_RESTORE_CHANGE).GetText(), LabelText(setting.label).GetText(), newValue.GetText(),
                oldValue.GetText());
    lines.push_back(line);
  }
  return lines;
}

RestoreOffer FindRestoreOffer() {
  RestoreOffer offer;
  DialogKeys failed;
  if (!FileExists(kFailedSettingsFile)) return offer;
  if (!LoadSettingsRecord(kFailedSettingsFile, failed)) {
    // Damaged (logged): it could only ever be ignored.
    RemoveSettingsRecord(kFailedSettingsFile);
    return offer;
  }
  if (!LoadSettingsRecord(kLastGoodSettingsFile, offer.lastGood)) {
    Drop("no last good settings to go back to");
    return offer;
  }
  ConfigFileReader config;
  try {
    // The dialog reports a file it cannot read; the record waits until it can.
    if (config.Load(kConfigFile) != kOk) return offer;
  } catch (ErrorMsg) {
    return offer;
  }
  offer.current = ReadDialogKeys(config);
  if (!ChangedKeys(offer.current, failed).empty()) {
    Drop("cfg\\game.cfg changed since the game failed");
    return offer;
  }
  offer.changes = DescribeChanges(offer.current, offer.lastGood);
  if (offer.changes.empty()) {
    Drop("the settings are the last good ones");
    return offer;
  }
  offer.waiting = true;
  return offer;
}

wString RestoreQuestion(const RestoreOffer& offer) {
  wString text = Text(IDS_RESTORE_FAILED_AFTER_CHANGE);
  wString line;
  for (const wString& change : offer.changes) {
    line.Format(W("%s\n%s"), text.GetText(), change.GetText());
    text = line;
  }
  line.Format(W("%s\n\n%s"), text.GetText(), Text(IDS_RESTORE_QUESTION).GetText());
  return line;
}

RestoreAnswer AnswerRestoreOffer(const RestoreOffer& offer,
                                 const std::function<int(const wString& text, const wString& caption)>& ask) {
  if (!offer.waiting) return kRestoreNotAsked;
  LogMessage("Restore of the last good settings offered: %s",
             KeyChanges(offer.current, offer.lastGood).c_str());
  const int answer = ask(RestoreQuestion(offer), Text(IDS_CAPTION));
  if (answer == IDNO) {
    RemoveSettingsRecord(kFailedSettingsFile);
    LogMessage("Restore answered No: cfg\\game.cfg kept");
    return kRestoreNo;
  }
  if (answer != IDYES) {
    LogMessage("Restore not answered: asked again at the next start");
    return kRestoreNotAnswered;
  }
  ConfigFileReader config;
  bool saved = false;
  try {
    saved = config.Load(kConfigFile) == kOk && WriteDialogKeys(config, offer.lastGood).result == kOk &&
            config.Save(kConfigFile) == kOk;
  } catch (ErrorMsg) {
    saved = false;
  }
  if (!saved) {
    LogMessage("Restore answered Yes, but cfg\\game.cfg could not be written: asked again at the next start");
    return kRestoreNotWritten;
  }
  RemoveSettingsRecord(kFailedSettingsFile);
  LogMessage("Restore answered Yes: the last good settings written to cfg\\game.cfg");
  return kRestoreYes;
}
