#include "files/LzmaCoder.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "files/CompressionIds.h"
#include "files/MemStreams.h"
#include "platform/Memory.h"

extern "C" {
#include "LzmaDec.h"
#include "LzmaEnc.h"
}

namespace {
const LzmaSettings kNormal = {23, 3, 0, 2, 32, 3, 32, 0, true};
const LzmaSettings kFast = {16, 3, 0, 2, 5, 3, 18, 0, true};
const LzmaSettings kBest = {23, 3, 0, 2, 128, 2, 80, 1, true};

const int kLengthFieldSize = 4;
const uint32_t kChunk = 1u << 16;

// Through platform/Memory.h, so that tests can make the coder run out of memory.
void* SdkAlloc(void*, size_t size) { return AllocateBytes(size); }
void SdkFree(void*, void* address) { free(address); }
ISzAlloc g_SdkAlloc = {SdkAlloc, SdkFree};

// The SDK's C stream callbacks, forwarding to our reference-counted streams.
struct InAdapter {
  ISeqInStream vtable;
  ISequentialInStream* stream;
};
struct OutAdapter {
  ISeqOutStream vtable;
  ISequentialOutStream* stream;
};

SRes AdapterRead(void* p, void* buf, size_t* size) {
  ISequentialInStream* stream = static_cast<InAdapter*>(p)->stream;
  uint32_t want = *size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(*size);
  uint32_t got = 0;
  HRESULT hr = stream->Read(buf, want, &got);
  *size = got;
  return SUCCEEDED(hr) ? SZ_OK : SZ_ERROR_READ;
}

size_t AdapterWrite(void* p, const void* buf, size_t size) {
  ISequentialOutStream* stream = static_cast<OutAdapter*>(p)->stream;
  uint32_t done = 0;
  stream->Write(buf, static_cast<uint32_t>(size), &done);
  return done;
}

// Holds one reference for the lifetime of a coding call; the stream is made
// through platform/Memory.h and is null when its allocation was refused.
template <class T>
struct StreamRef {
  template <class... Args>
  explicit StreamRef(Args... args) : stream(NewObject<T>(args...)) {
    if (stream) stream->AddRef();
  }
  ~StreamRef() {
    if (stream) stream->Release();
  }
  StreamRef(const StreamRef&) = delete;
  StreamRef& operator=(const StreamRef&) = delete;
  T* stream;
};

// Destroys the encoder on every way out of a coding call.
struct EncoderRelease {
  void operator()(void* encoder) const { LzmaEnc_Destroy(encoder, &g_SdkAlloc, &g_SdkAlloc); }
};
using EncoderHandle = std::unique_ptr<void, EncoderRelease>;

bool MatchFinderProps(int matchFinder, int* btMode, int* hashBytes) {
  switch (matchFinder) {
    case 0:
      *btMode = 1;
      *hashBytes = 2;
      return true;
    case 1:
      *btMode = 1;
      *hashBytes = 3;
      return true;
    case 2:
      *btMode = 1;
      *hashBytes = 4;
      return true;
    case 3:
      *btMode = 0;
      *hashBytes = 4;
      return true;
    default:
      return false;
  }
}

void PutLength(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLength(const uint8_t* at) {
  return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

// Runs the allocated decoder over the stream after the payload's header into a
// new buffer of the declared length, which output gets when the stream fills it
// exactly.
LzmaResult LzmaDecodeStream(CLzmaDec& decoder, const uint8_t* payload, int payloadLength, uint32_t declared,
                            uint8_t** output) {
  std::unique_ptr<uint8_t[]> decoded(NewArray<uint8_t>(declared));
  if (!decoded) return LzmaResult::OutOfMemory;
  const int headerSize = LZMA_PROPS_SIZE + kLengthFieldSize;
  StreamRef<CInStreamMem> in(payload + headerSize, static_cast<uint32_t>(payloadLength - headerSize));
  if (!in.stream) return LzmaResult::OutOfMemory;
  StreamRef<COutStreamMem> out(decoded.get(), static_cast<uint64_t>(declared));
  if (!out.stream) return LzmaResult::OutOfMemory;
  std::unique_ptr<uint8_t[]> inBuf(NewArray<uint8_t>(kChunk));
  if (!inBuf) return LzmaResult::OutOfMemory;
  std::unique_ptr<uint8_t[]> outBuf(NewArray<uint8_t>(kChunk));
  if (!outBuf) return LzmaResult::OutOfMemory;
  uint32_t inPos = 0, inSize = 0;
  bool inputEnded = false;
  LzmaDec_Init(&decoder);
  for (;;) {
    if (inPos == inSize && !inputEnded) {
      in.stream->Read(inBuf.get(), kChunk, &inSize);
      inPos = 0;
      inputEnded = inSize == 0;
    }
    SizeT inLen = inSize - inPos;
    SizeT outLen = kChunk;
    ELzmaStatus status;
    SRes res = LzmaDec_DecodeToBuf(&decoder, outBuf.get(), &outLen, inBuf.get() + inPos, &inLen,
                                   LZMA_FINISH_ANY, &status);
    inPos += static_cast<uint32_t>(inLen);
    if (res != SZ_OK) return LzmaResult::Failed;
    // More output than the length field allows overflows the stream.
    if (outLen > 0 && out.stream->Write(outBuf.get(), static_cast<uint32_t>(outLen), nullptr) != S_OK)
      return LzmaResult::Failed;
    if (status == LZMA_STATUS_FINISHED_WITH_MARK) break;
    if (inLen == 0 && outLen == 0) {
      // No progress: only acceptable once all input is used and the
      // declared length was reached by a stream without end marker.
      if (!inputEnded || status != LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK) return LzmaResult::Failed;
      break;
    }
  }
  if (out.stream->m_Position != declared) return LzmaResult::Failed;
  *output = decoded.release();
  return LzmaResult::Ok;
}
}  // namespace

const LzmaSettings* LzmaSettingsForAlgorithm(int algorithm) {
  switch (algorithm) {
    case kLzmaNormalAlgorithm:
    case kEncryptedLzmaNormalAlgorithm:
      return &kNormal;
    case kLzmaFastAlgorithm:
    case kEncryptedLzmaFastAlgorithm:
      return &kFast;
    case kLzmaBestAlgorithm:
    case kEncryptedLzmaBestAlgorithm:
      return &kBest;
    default:
      return nullptr;
  }
}

LzmaResult LzmaEncodePayload(const uint8_t* input, int length, const LzmaSettings& settings,
                             uint8_t** payload, int* payloadLength) {
  *payload = nullptr;
  *payloadLength = 0;
  if (length < 0) return LzmaResult::Failed;

  CLzmaEncProps props;
  LzmaEncProps_Init(&props);
  props.dictSize = 1u << settings.dictionaryBits;
  props.lc = settings.literalContextBits;
  props.lp = settings.literalPosBits;
  props.pb = settings.posStateBits;
  props.algo = settings.mode;
  props.fb = settings.fastBytes;
  if (!MatchFinderProps(settings.matchFinder, &props.btMode, &props.numHashBytes)) return LzmaResult::Failed;
  props.mc = static_cast<UInt32>(settings.matchFinderCycles);
  props.writeEndMark = settings.endMarker ? 1 : 0;
  props.numThreads = 1;

  uint64_t capacity = static_cast<uint64_t>(length) * 21 / 20 + 65536;
  std::unique_ptr<uint8_t[]> work(NewArray<uint8_t>(static_cast<size_t>(capacity)));
  if (!work) return LzmaResult::OutOfMemory;

  EncoderHandle encoder(LzmaEnc_Create(&g_SdkAlloc));
  if (!encoder) return LzmaResult::OutOfMemory;
  SRes result = LzmaEnc_SetProps(encoder.get(), &props);

  StreamRef<COutStreamMem> out(work.get(), capacity);
  if (!out.stream) return LzmaResult::OutOfMemory;
  if (result == SZ_OK) {
    uint8_t header[LZMA_PROPS_SIZE + kLengthFieldSize];
    SizeT propsSize = LZMA_PROPS_SIZE;
    result = LzmaEnc_WriteProperties(encoder.get(), header, &propsSize);
    PutLength(header + LZMA_PROPS_SIZE, static_cast<uint32_t>(length));
    if (result == SZ_OK && out.stream->Write(header, sizeof header, nullptr) != S_OK) result = SZ_ERROR_WRITE;
  }
  if (result == SZ_OK) {
    StreamRef<CInStreamMem> in(input, static_cast<uint32_t>(length));
    if (!in.stream) return LzmaResult::OutOfMemory;
    InAdapter inAdapter = {{AdapterRead}, in.stream};
    OutAdapter outAdapter = {{AdapterWrite}, out.stream};
    result = LzmaEnc_Encode(encoder.get(), &outAdapter.vtable, &inAdapter.vtable, nullptr, &g_SdkAlloc,
                            &g_SdkAlloc);
  }
  encoder.reset();
  if (result == SZ_ERROR_MEM) return LzmaResult::OutOfMemory;
  if (result != SZ_OK || out.stream->m_Overflow) return LzmaResult::Failed;

  uint32_t written = out.stream->m_Position;
  uint8_t* exact = NewArray<uint8_t>(written);
  if (!exact) return LzmaResult::OutOfMemory;
  memcpy(exact, work.get(), written);
  *payload = exact;
  *payloadLength = static_cast<int>(written);
  return LzmaResult::Ok;
}

LzmaResult LzmaDecodePayload(const uint8_t* payload, int payloadLength, uint8_t** output, int* outputLength) {
  *output = nullptr;
  *outputLength = 0;
  if (payloadLength < LZMA_PROPS_SIZE + kLengthFieldSize) return LzmaResult::Failed;

  uint32_t declared = GetLength(payload + LZMA_PROPS_SIZE);
  if (declared > 0x7FFFFFFFu) return LzmaResult::Failed;
  // The decoder never looks further back than the output it has produced, so
  // a dictionary larger than the declared length is never used; capping it
  // keeps a damaged dictionary size from reserving gigabytes.
  uint8_t props[LZMA_PROPS_SIZE];
  memcpy(props, payload, LZMA_PROPS_SIZE);
  if (GetLength(props + 1) > declared) PutLength(props + 1, declared);

  CLzmaDec decoder;
  LzmaDec_Construct(&decoder);
  SRes allocated = LzmaDec_Allocate(&decoder, props, LZMA_PROPS_SIZE, &g_SdkAlloc);
  if (allocated != SZ_OK) return allocated == SZ_ERROR_MEM ? LzmaResult::OutOfMemory : LzmaResult::Failed;

  LzmaResult outcome = LzmaDecodeStream(decoder, payload, payloadLength, declared, output);
  LzmaDec_Free(&decoder, &g_SdkAlloc);
  if (outcome == LzmaResult::Ok) *outputLength = static_cast<int>(declared);
  return outcome;
}
