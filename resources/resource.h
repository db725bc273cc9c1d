// resource.h - ids of the dialog templates, controls, icon and strings.
// Shared by the resource script (windres), the dialog code and the end-to-end driver.
#pragma once

#define IDD_OPTIONS_DIALOG 102
#define IDR_MAINFRAME 128
#define IDD_INSTRUCTIONS 170
#define IDC_INSTRUCTIONS_TEXT 1035

// Controls of the options dialog (IDOK = 1 is "Save && Play", IDCANCEL = 2 "Cancel").
#define IDC_RESOLUTION 1000
#define IDC_ADAPTER 1001
#define IDC_SAVE_AND_QUIT 1003
#define IDC_WINDOWED 1004
#define IDC_SHADOWS 1005
#define IDC_LANGUAGE 1006
#define IDC_SOUND 1011
#define IDC_VSYNC 1012
#define IDC_NO_POST_RENDER_EFFECT 1015
#define IDC_FF_PIPELINE 1017
#define IDC_VERTEX_PROCESSING 1018
#define IDC_SUBTITLES 1019
#define IDC_ADAPTER_LABEL 1020
#define IDC_RESOLUTION_LABEL 1021
#define IDC_SHADOWS_LABEL 1022
#define IDC_LANGUAGE_LABEL 1023
#define IDC_VERTEX_PROCESSING_LABEL 1024
#define IDC_FF_PIPELINE_LABEL 1025
#define IDC_SOUND_LABEL 1026
#define IDC_EFFECTS 1028
#define IDC_EFFECTS_LABEL 1029
#define IDC_DISABLE_VIDEOS 1036
#define IDC_BEST_PERFORMANCE 1037
#define IDC_HIGHEST_QUALITY 1038

// Strings the dialog loads (texts in resources/Strings.def).
#define IDS_ADAPTER 130
#define IDS_RESOLUTION 131
#define IDS_WINDOWED 132
#define IDS_VSYNC 133
#define IDS_SHADOWS 134
#define IDS_SHADOWS_AUTO 135
#define IDS_SHADOWS_NONE 136
#define IDS_SHADOWS_LESS 137
#define IDS_SHADOWS_ALL 138
#define IDS_NO_POST_RENDER_EFFECT 145
#define IDS_VERTEX_PROCESSING 147
#define IDS_VERTEX_SOFTWARE 148
#define IDS_VERTEX_MIXED 149
#define IDS_VERTEX_HARDWARE 150
#define IDS_FF_PIPELINE 151
#define IDS_FF_NO_EMULATION 152
#define IDS_FF_EMULATE_IF_NEEDED 153
#define IDS_FF_ALWAYS_EMULATE 154
#define IDS_SOUND 155
#define IDS_SOUND_NONE 156
#define IDS_SOUND_SOFTWARE 157
#define IDS_SOUND_HARDWARE 158
#define IDS_SUBTITLES 159
#define IDS_SAVE_AND_PLAY 162
#define IDS_SAVE_AND_QUIT 163
#define IDS_CANCEL 164
#define IDS_MODE_32BIT 165
#define IDS_MODE_16BIT 166
#define IDS_MODE_DEFAULT 167
// The resolution list's marks, and the adapter entries of two monitors of one graphics card.
#define IDS_MODE_THIS_SCREEN 230
#define IDS_MODE_NOT_ON_THIS_SCREEN 231
#define IDS_ADAPTER_ON_MONITOR 232
#define IDS_MONITOR_NUMBER 233
#define IDS_CAPTION 169
#define IDS_EFFECTS 170
#define IDS_EFFECTS_AUTO 171
#define IDS_EFFECTS_LOW 172
#define IDS_EFFECTS_MEDIUM 173
#define IDS_DISABLE_VIDEOS 182
#define IDS_LANGUAGE 183
#define IDS_HIGHEST_QUALITY 184
#define IDS_BEST_PERFORMANCE 185
#define IDS_EFFECTS_HIGH 186

// The second line of the program's own boxes: why a save failed, and that a failed start
// comes after a good save.
#define IDS_SAVE_READ_ONLY 187
#define IDS_SAVE_UTF16_TEXT 188
#define IDS_SAVE_AGAINST_RULES 189
#define IDS_SAVE_DISK_FULL 190
#define IDS_SAVE_HELD 191
#define IDS_SAVE_OTHER_FAILURE 192
#define IDS_SETTINGS_SAVED 193
#define IDS_SAVE_UNREACHABLE_LINK 194
#define IDS_SAVE_OLD_TEXT_KEPT 195
#define IDS_SAVE_TOO_BIG 196
// The box at the start after a save cut short left a mix of two texts: where the mix is kept.
#define IDS_MIXED_TEXT_KEPT 197

// The question a start asks after the game failed right after a change of settings: one line per
// changed setting, its label, its new and its old value; the values of check boxes.
#define IDS_RESTORE_FAILED_AFTER_CHANGE 208
#define IDS_RESTORE_CHANGE 209
#define IDS_RESTORE_QUESTION 210
#define IDS_RESTORE_CHECKED 211
#define IDS_RESTORE_UNCHECKED 212

// Every box's caption and first line in the interface language, and why a file could not be
// loaded (the second line).
#define IDS_ERROR_REPORT_CAPTION 300
#define IDS_ERROR_CAPTION 301
#define IDS_CANNOT_OPEN_FILE 302
#define IDS_CANNOT_SAVE_FILE 303
#define IDS_CANNOT_START_PROGRAM 304
#define IDS_FILE_MISSING 305
#define IDS_FILE_UNREADABLE 306
#define IDS_FILE_UTF16_TEXT 307
#define IDS_FILE_DAMAGED 308
#define IDS_FILE_TOO_BIG 309
#define IDS_LINE_TOO_LONG 310
#define IDS_LINE_STRAY_BRACE 311
#define IDS_LINE_TEXT_AFTER_BRACE 312
#define IDS_BLOCK_NOT_CLOSED 313
#define IDS_DIRECTX_MISSING 314
#define IDS_D3DX_MISSING 315
#define IDS_OTHER_ERROR 316

// What a screen reader says of a control beyond its name.
#define IDS_SAVE_AND_PLAY_DESCRIPTION 207

// Strings of the table that the dialog does not load.
#define IDS_TEXTURE_FILTER 139
#define IDS_TEXTURE_FILTER_BILINEAR 140
#define IDS_TEXTURE_FILTER_TRILINEAR 141
#define IDS_TEXTURE_FILTER_ANISOTROPIC 142
#define IDS_BLOOM_SHADER 143
#define IDS_FLOOR_IN_SYSTEM_MEMORY 144
#define IDS_MULTISAMPLE_POST_RENDER_EFFECT 146
#define IDS_INFO 160
#define IDS_RELOAD 161
#define IDS_INFO_TEXT 168
#define IDS_JOYPAD 174
#define IDS_JOY_MOUSE_X 175
#define IDS_JOY_MOUSE_Y 176
#define IDS_JOY_AXIS 177
#define IDS_JOY_NO_AXIS 178
#define IDS_JOY_INVERT_X 179
#define IDS_JOY_INVERT_Y 180
#define IDS_JOY_MOUSE_MAPPING 181
