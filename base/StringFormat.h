// StringFormat.h - the formatting bound shared by String and wString.
#pragma once

// Format prints into this many units including the terminator, so at most
// kFormatUnits - 1 units arrive; longer output is cut.
const int kFormatUnits = 4095;
