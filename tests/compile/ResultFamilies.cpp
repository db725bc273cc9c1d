// Compiled once per case by tests/compile/CMakeLists.txt: the answers of the
// readers compare only with the names of their own families. HALVO_CASE picks
// the one expression of a run; "same_families" must compile, every other case
// must stop the build.
#include "textfiles/ConfigFileReader.h"
#include "textfiles/LineIndex.h"
#include "textfiles/TextDataFileReader.h"

#define HALVO_IS(name) (HALVO_CASE_##name == HALVO_CASE)
#define HALVO_CASE_same_families 1
#define HALVO_CASE_read_byte_with_ok 2
#define HALVO_CASE_load_with_config_name 3
#define HALVO_CASE_line_index_with_text_data 4
#define HALVO_CASE_key_result_with_line_index 5
#define HALVO_CASE_line_index_name_as_text_file_result 6
#define HALVO_CASE_number_as_result 7
#define HALVO_CASE_save_result_with_save_failure 8
#define HALVO_CASE_read_byte_with_same_number 9
#define HALVO_CASE_less_across_families 10
#define HALVO_CASE_switch_with_foreign_case 11
#define HALVO_CASE_result_as_number 12
#define HALVO_CASE_save_with_same_number 13
#define HALVO_CASE_line_edit_with_same_number 14

#if HALVO_IS(same_families)
bool Probe(ConfigFileReader& config, TextDataFileReader& data, const unsigned char* text) {
  unsigned char byte = 0;
  String out;
  double number = 0;
  SaveResult saved = config.Save("a.cfg");
  LoadResult loaded = config.Load("a.cfg");
  return data.ReadByte(byte) == kByteRead && loaded != kLineTooLong && loaded != kOk &&
         saved == kNotReplaced && config.GetNumber("a", number) != kKeyNotFound &&
         config.SetInt("a", 1) == kOutOfMemory && data.Seek(0) == kOutsideText && data.GotoLine(0) == kOk &&
         CheckLineLimits(text, 1) == kTooManyLines && data.ReadQuotedString(out) != kNoQuotedText &&
         loaded.code() == 0;
}
#elif HALVO_IS(read_byte_with_ok)
bool Probe(TextDataFileReader& data) {
  unsigned char byte = 0;
  return data.ReadByte(byte) == kOk;
}
#elif HALVO_IS(load_with_config_name)
bool Probe(ConfigFileReader& config) { return config.Load("a.cfg") != kKeyNotFound; }
#elif HALVO_IS(line_index_with_text_data)
bool Probe(const unsigned char* text) { return CheckLineLimits(text, 1) == kNoByteLeft; }
#elif HALVO_IS(key_result_with_line_index)
bool Probe(ConfigFileReader& config) {
  double number = 0;
  return config.GetNumber("a", number) == kLineTooLong;
}
#elif HALVO_IS(line_index_name_as_text_file_result)
TextFileResult Probe() { return kLineTooLong; }
#elif HALVO_IS(number_as_result)
TextFileResult Probe() { return 0; }
#elif HALVO_IS(save_result_with_save_failure)
bool Probe(ConfigFileReader& config) { return config.Save("a.cfg") == kSaveSucceeded; }
#elif HALVO_IS(read_byte_with_same_number)
bool Probe(TextDataFileReader& data) {
  unsigned char byte = 0;
  return data.ReadByte(byte) == kNoQuotedText;  // both are 1
}
#elif HALVO_IS(less_across_families)
bool Probe(ConfigFileReader& config) { return config.Load("a.cfg") < kKeyNotFound; }
#elif HALVO_IS(switch_with_foreign_case)
int Probe(TextDataFileReader& data) {
  unsigned char byte = 0;
  switch (data.ReadByte(byte)) {
    case kByteRead:
      return 1;
    case kLanguageListFailed:
      return 0;
  }
  return -1;
}
#elif HALVO_IS(result_as_number)
int Probe(ConfigFileReader& config) { return config.Load("a.cfg"); }
#elif HALVO_IS(save_with_same_number)
bool Probe(ConfigFileReader& config) { return config.Save("a.cfg") == kCannotOpen; }  // both are 1
#elif HALVO_IS(line_edit_with_same_number)
bool Probe(ConfigFileReader& config) { return config.ReplaceInLine(0, 0, 1, "x") == kNotReplaced; }  // both 2
#else
#error unknown HALVO_CASE
#endif
