// WindowDefs.h - the window-system types, messages and constants the dialog framework names.
//
// Windows: the real <windows.h>. Native: the few definitions the framework and the
// dialog code use, with their Win32 values, so that the in-memory backend answers the
// same messages as real controls.
#pragma once

#include "platform/Win32Types.h"

#ifndef _WIN32
#include <cstdint>

typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef struct HDC__* HDC;

#define WM_DESTROY 0x0002
#define WM_PAINT 0x000F
#define WM_ICONERASEBKGND 0x0027
#define WM_QUERYDRAGICON 0x0037
#define WM_SETICON 0x0080
#define WM_NCDESTROY 0x0082
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BN_CLICKED 0

#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_SETCURSEL 0x014E
#define CB_ERR (-1)
#define CBN_SELCHANGE 1

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define MB_OK 0x00000000
#define MB_YESNO 0x00000004
#define MB_ICONERROR 0x00000010
#define MB_ICONQUESTION 0x00000020
#define MB_SETFOREGROUND 0x00010000

#define ICON_SMALL 0
#define ICON_BIG 1

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define HWND_TOPMOST ((HWND)(intptr_t)-1)

#define SM_CXICON 11
#define SM_CYICON 12

#define LOWORD(v) ((WORD)(((uintptr_t)(v)) & 0xFFFF))
#define HIWORD(v) ((WORD)((((uintptr_t)(v)) >> 16) & 0xFFFF))
#define MAKEWPARAM(low, high) ((WPARAM)(DWORD)(((WORD)(low)) | (((DWORD)(WORD)(high)) << 16)))
#endif
