#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "resources/resource.h"

namespace {

std::u16string Text(const WChar* text) {
  std::u16string out;
  for (; *text; ++text) out += static_cast<char16_t>(*text);
  return out;
}

// Every id the dialog loads, and those it carries without loading.
const int kDialogIds[] = {IDS_ADAPTER,
                          IDS_RESOLUTION,
                          IDS_WINDOWED,
                          IDS_VSYNC,
                          IDS_SHADOWS,
                          IDS_SHADOWS_AUTO,
                          IDS_SHADOWS_NONE,
                          IDS_SHADOWS_LESS,
                          IDS_SHADOWS_ALL,
                          IDS_NO_POST_RENDER_EFFECT,
                          IDS_VERTEX_PROCESSING,
                          IDS_VERTEX_SOFTWARE,
                          IDS_VERTEX_MIXED,
                          IDS_VERTEX_HARDWARE,
                          IDS_FF_PIPELINE,
                          IDS_FF_NO_EMULATION,
                          IDS_FF_EMULATE_IF_NEEDED,
                          IDS_FF_ALWAYS_EMULATE,
                          IDS_SOUND,
                          IDS_SOUND_NONE,
                          IDS_SOUND_SOFTWARE,
                          IDS_SOUND_HARDWARE,
                          IDS_SUBTITLES,
                          IDS_SAVE_AND_PLAY,
                          IDS_SAVE_AND_QUIT,
                          IDS_CANCEL,
                          IDS_MODE_32BIT,
                          IDS_MODE_16BIT,
                          IDS_MODE_DEFAULT,
                          IDS_MODE_THIS_SCREEN,
                          IDS_MODE_NOT_ON_THIS_SCREEN,
                          IDS_ADAPTER_ON_MONITOR,
                          IDS_MONITOR_NUMBER,
                          IDS_CAPTION,
                          IDS_EFFECTS,
                          IDS_EFFECTS_AUTO,
                          IDS_EFFECTS_LOW,
                          IDS_EFFECTS_MEDIUM,
                          IDS_DISABLE_VIDEOS,
                          IDS_LANGUAGE,
                          IDS_HIGHEST_QUALITY,
                          IDS_BEST_PERFORMANCE,
                          IDS_EFFECTS_HIGH,
                          IDS_SAVE_READ_ONLY,
                          IDS_SAVE_UTF16_TEXT,
                          IDS_SAVE_AGAINST_RULES,
                          IDS_SAVE_DISK_FULL,
                          IDS_SAVE_HELD,
                          IDS_SAVE_OTHER_FAILURE,
                          IDS_SETTINGS_SAVED,
                          IDS_SAVE_UNREACHABLE_LINK,
                          IDS_SAVE_OLD_TEXT_KEPT,
                          IDS_SAVE_TOO_BIG,
                          IDS_MIXED_TEXT_KEPT,
                          IDS_SAVE_AND_PLAY_DESCRIPTION,
                          IDS_RESTORE_FAILED_AFTER_CHANGE,
                          IDS_RESTORE_CHANGE,
                          IDS_RESTORE_QUESTION,
                          IDS_RESTORE_CHECKED,
                          IDS_RESTORE_UNCHECKED,
                          IDS_ERROR_REPORT_CAPTION,
                          IDS_ERROR_CAPTION,
                          IDS_CANNOT_OPEN_FILE,
                          IDS_CANNOT_SAVE_FILE,
                          IDS_CANNOT_START_PROGRAM,
                          IDS_FILE_MISSING,
                          IDS_FILE_UNREADABLE,
                          IDS_FILE_UTF16_TEXT,
                          IDS_FILE_DAMAGED,
                          IDS_FILE_TOO_BIG,
                          IDS_LINE_TOO_LONG,
                          IDS_LINE_STRAY_BRACE,
                          IDS_LINE_TEXT_AFTER_BRACE,
                          IDS_BLOCK_NOT_CLOSED,
                          IDS_DIRECTX_MISSING,
                          IDS_D3DX_MISSING,
                          IDS_OTHER_ERROR};
const int kCarriedIds[] = {139, 140, 141, 142, 143, 144, 146, 160, 161,
                           168, 174, 175, 176, 177, 178, 179, 180, 181};

TEST(StringTable, EveryIdHasAnEnglishAndAGermanText) {
  std::vector<int> ids(std::begin(kDialogIds), std::end(kDialogIds));
  ids.insert(ids.end(), std::begin(kCarriedIds), std::end(kCarriedIds));
  for (int id : ids) {
    const StringResource* entry = FindStringResource(id);
    ASSERT_NE(entry, nullptr) << "id " << id;
    EXPECT_EQ(entry->id, id);
    EXPECT_FALSE(Text(entry->english).empty()) << "id " << id;
    EXPECT_FALSE(Text(entry->german).empty()) << "id " << id;
  }
  int count = 0;
  AllStringResources(count);
  EXPECT_EQ(count, static_cast<int>(ids.size()));
}

// The lookup is a binary search: an entry out of order would be missed.
TEST(StringTable, IdsAscendWithoutRepeats) {
  int count = 0;
  const StringResource* all = AllStringResources(count);
  for (int i = 1; i < count; ++i) EXPECT_LT(all[i - 1].id, all[i].id) << "at " << all[i].id;
  for (int i = 0; i < count; ++i) EXPECT_EQ(FindStringResource(all[i].id), &all[i]);
}

TEST(StringTable, UnknownIdsAreNotFound) {
  for (int id : {-1, 0, 1, 128, 129, 198, 1000, 65535}) EXPECT_EQ(FindStringResource(id), nullptr) << id;
}

// The table's escapes must give single Latin-1 code units; an escape running
// into a following hex digit would change the character and shorten the text.
TEST(StringTable, NonAsciiTextsHoldTheirLatin1Characters) {
  struct Case {
    int id;
    std::u16string german;
  };
  const Case cases[] = {
      {IDS_RESOLUTION, u"Aufl\u00f6sung:"},
      {IDS_EFFECTS_AUTO, u"*Automatische Qualit\u00e4t"},
      {IDS_EFFECTS_LOW, u"Niedrige Qualit\u00e4t"},
      {IDS_EFFECTS_MEDIUM, u"Mittlere Qualit\u00e4t"},
      {IDS_EFFECTS_HIGH, u"Hohe Qualit\u00e4t"},
      {IDS_HIGHEST_QUALITY, u"Beste Grafikqualit\u00e4t"},
      {IDS_SAVE_READ_ONLY, u"Die Datei ist schreibgesch\u00fctzt oder darf nicht geschrieben werden."},
      {IDS_SAVE_AGAINST_RULES, u"Ein Wert l\u00e4sst sich nach den Regeln der Datei nicht schreiben."},
      {IDS_SAVE_DISK_FULL, u"Auf dem Datentr\u00e4ger ist kein Platz mehr frei."},
      {IDS_FILE_TOO_BIG, u"Die Datei ist zu gro\u00df."},
      {IDS_LINE_STRAY_BRACE, u"Zeile %i hat eine '}', die keinen Block schlie\u00dft."},
      {IDS_DIRECTX_MISSING, u"Mindestens DirectX 9.0 ist n\u00f6tig!"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(FindStringResource(c.id)->german), c.german) << c.id;
}

TEST(StringTable, TextsAreKeptVerbatim) {
  // Ampersands, asterisks and format directives belong to the text.
  EXPECT_EQ(Text(FindStringResource(IDS_SAVE_AND_PLAY)->english), u"Save && &Play");
  EXPECT_EQ(Text(FindStringResource(IDS_VSYNC)->german), u"*VSync");
  EXPECT_EQ(Text(FindStringResource(IDS_MODE_32BIT)->german), u"32Bit %i*%i %iHz");
  EXPECT_EQ(Text(FindStringResource(IDS_CAPTION)->german), u"Halvo Optionen");
}

}  // namespace
