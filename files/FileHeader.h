// FileHeader.h - the header of a compressed file: magic, version, algorithm.
#pragma once

const unsigned char kCompressedFileMagic[4] = {0xA7, 0x51, 0x5A, 0xA7};
const unsigned char kCompressedFileVersion = 1;
const int kCompressedFileHeaderSize = 6;  // magic, version byte, algorithm byte
