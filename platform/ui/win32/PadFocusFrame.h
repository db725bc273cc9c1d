// PadFocusFrame.h - a frame in the system's highlight colour around the focused control of a
// dialog or message box, shown once the pad has been used in it, so that the focus can be seen
// from arm's length. Three pixels wide at 96 DPI, scaled with the DPI, around any kind of
// control; the default button then keeps a plain frame, so that only the focus looks focused.
//
// The frame is four thin child windows of the dialog above its controls, which get
// WS_CLIPSIBLINGS so that their painting leaves it whole. They are not tab stops and are
// disabled: navigation and the mouse pass them by. They go with the dialog.
#pragma once

#include <windows.h>

namespace ui::pad {

// Places the frame around window's focused control (creating it the first time); hides it
// when none of window's controls has the focus.
void ShowFocusFrame(HWND window);

// Moves an existing frame to follow the focus; does nothing in a window without one.
void FollowFocus(HWND window);

}  // namespace ui::pad
