// Writes the binary seed inputs of the fuzz targets with the project's own
// writers (CCompress, File, the key chains, VRK_3dObject::Save), so that the
// seeds are exactly what the readers are meant to read, plus a few damaged
// variants. Usage: fuzz_seed_writer <fuzz/seeds folder>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/FloatKeyTrack.h"
#include "engine/KeyFrames.h"
#include "engine/VRK_3dObject.h"
#include "files/Compress.h"
#include "files/File.h"

namespace {

typedef std::vector<unsigned char> Bytes;

std::string g_Root;

void Put(const std::string& target, const std::string& name, const Bytes& bytes) {
  std::string path = g_Root + "/" + target + "/" + name;
  FILE* stream = fopen(path.c_str(), "wb");
  if (!stream || (!bytes.empty() && fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())) {
    perror(path.c_str());
    std::exit(1);
  }
  fclose(stream);
}

Bytes FileBytes(const char* path) {
  Bytes bytes;
  FILE* stream = fopen(path, "rb");
  int c;
  while (stream && (c = fgetc(stream)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
  if (stream) fclose(stream);
  return bytes;
}

Bytes Text(const char* text) { return Bytes(text, text + strlen(text)); }

Bytes Packed(int algorithm, const Bytes& input) {
  CCompress codec;
  codec.m_Algorithm = algorithm;
  unsigned char* raw = nullptr;
  int length = codec.Compress(&raw, static_cast<int>(input.size()), input.data());
  Bytes packed(raw, raw + length);
  delete[] raw;
  return packed;
}

Bytes WithFileHeader(int algorithm, const Bytes& stream) {
  Bytes file = {0xA7, 0x51, 0x5A, 0xA7, 1, static_cast<unsigned char>(algorithm)};
  file.insert(file.end(), stream.begin(), stream.end());
  return file;
}

void DecompressSeeds(const Bytes& sample) {
  const std::string t = "fuzz_decompress";
  Put(t, "stored", Packed(0, sample));
  Put(t, "runlength", Packed(1, sample));
  Bytes runs(40, 7);
  runs.insert(runs.end(), {10, 11, 12, 13, 1, 2, 3});
  Put(t, "runlength-marker", Packed(1, runs));
  Put(t, "lzma-normal", Packed(2, sample));
  Put(t, "lzma-fast", Packed(3, sample));
  Put(t, "lzma-best", Packed(4, sample));
  Bytes truncated = Packed(2, sample);
  truncated.resize(truncated.size() / 2);
  Put(t, "lzma-truncated", truncated);
  Bytes marked = Packed(2, sample);
  marked[0] = 66;
  marked.insert(marked.begin() + 5, 8, 0);
  Put(t, "lzma-encryption-mark", marked);
  Put(t, "algorithm-5", Bytes{5, 4, 0, 0, 0, 'a', 'b', 'c', 'd'});
  Put(t, "algorithm-8", Bytes{8, 4, 0, 0, 0, 'a', 'b', 'c', 'd'});
  Bytes longer = Packed(0, sample);
  longer[1] += 3;
  Put(t, "stored-declared-too-long", longer);
}

void CompressedFileSeeds(const Bytes& sample) {
  const std::string t = "fuzz_compressed_file";
  Put(t, "plain", sample);
  Put(t, "runlength", WithFileHeader(1, Packed(1, sample)));
  Put(t, "lzma-normal", WithFileHeader(2, Packed(2, sample)));
  Put(t, "lzma-fast", WithFileHeader(3, Packed(3, sample)));
  Put(t, "stored-under-runlength-id", WithFileHeader(1, Packed(0, sample)));
  Put(t, "header-version-2", Bytes{0xA7, 0x51, 0x5A, 0xA7, 2, 1, 'x', 'y'});
  Put(t, "header-algorithm-0", Bytes{0xA7, 0x51, 0x5A, 0xA7, 1, 0, 'x', 'y'});
  Put(t, "header-only", Bytes{0xA7, 0x51, 0x5A, 0xA7, 1, 2});
  Put(t, "header-algorithm-8", WithFileHeader(8, Packed(0, sample)));
  Bytes strings;
  for (const char* s : {"first", "", "third"}) {
    int n = static_cast<int>(strlen(s));
    for (int i = 0; i < 4; ++i) strings.push_back(static_cast<unsigned char>(n >> (8 * i)));
    strings.insert(strings.end(), s, s + n);
  }
  Put(t, "strings", strings);
  Put(t, "strings-runlength", WithFileHeader(1, Packed(1, strings)));
}

template <class T>
VRK_KeyBase<T>* Chain(int n, float step, uint16_t interpolation) {
  VRK_KeyBase<T>* head = nullptr;
  VRK_KeyBase<T>** link = &head;
  for (int i = 0; i < n; ++i) {
    auto* key = new VRK_KeyBase<T>;
    key->time = i * step;
    key->interpolation = interpolation;
    float* f = reinterpret_cast<float*>(&key->data);
    for (size_t j = 0; j < sizeof(T) / sizeof(float); ++j) f[j] = 0.25f * static_cast<float>(i + j);
    *link = key;
    link = &key->next;
  }
  return head;
}

void SetRotations(VRK_RotKey* head) {
  for (VRK_RotKey* key = head; key; key = key->next) {
    key->data.q = D3DXQUATERNION{0.0f, 0.0f, 0.0f, 1.0f};
    key->data.qIn = key->data.qOut = D3DXQUATERNION{0.0f, 0.7071f, 0.0f, 0.7071f};
    key->data.params[5] = 0.1f;
    key->data.params[7] = key->data.params[8] = 0.5f;
  }
}

void FillTrack(FloatKeyTrack& track, int n, int mode, bool loop) {
  track.Clear();
  track.count = n;
  track.mode = mode;
  track.loop = loop ? 1 : 0;
  track.loopEnd = 10.0f;
  track.keys = new FloatKey[n];
  for (int i = 0; i < n; ++i) track.keys[i] = {5.0f * i, static_cast<float>(i), 0.5f, -0.5f};
}

void KeyTrackSeeds() {
  const std::string t = "fuzz_key_tracks";
  const uint16_t interpolations[] = {0, 1, 2};
  for (uint16_t interpolation : interpolations) {
    VRK_PosKey* positions = Chain<VRK_PosKeyData>(3, 5.0f, interpolation);
    VRK_RotKey* rotations = Chain<VRK_RotKeyData>(2, 10.0f, interpolation);
    SetRotations(rotations);
    VRK_ScaleKey* scales = Chain<VRK_ScaleKeyData>(1, 1.0f, interpolation);
    FloatKeyTrack track;
    FillTrack(track, 2, interpolation == 2 ? -1 : interpolation, interpolation == 1);
    File file;
    file.Create(String("keys.tmp"), FileCreation::kWriteOnly, FileFailure::kReported);
    positions->Write(file);
    rotations->Write(file);
    scales->Write(file);
    track.Write(file);
    file.Close(false);
    Put(t, "chains-interpolation-" + std::to_string(interpolation), FileBytes("keys.tmp"));
    FreeKeyChain(positions);
    FreeKeyChain(rotations);
    FreeKeyChain(scales);
  }
  Bytes cut = FileBytes("keys.tmp");
  cut.resize(cut.size() - 20);
  Put(t, "chains-truncated", cut);
  remove("keys.tmp");
}

Bytes SavedObject(VRK_3dObject& object) {
  File file;
  file.Create(String("object.tmp"), FileCreation::kWriteOnly, FileFailure::kReported);
  object.Save(file);
  file.Close(false);
  Bytes bytes = FileBytes("object.tmp");
  remove("object.tmp");
  return bytes;
}

void ObjectSeeds() {
  const std::string t = "fuzz_3d_object";
  VRK_3dObject plain;
  plain.m_ObjectName = "box";
  plain.m_Position = D3DXVECTOR3{1.0f, 2.0f, 3.0f};
  plain.m_RotationAxis = D3DXVECTOR3{0.0f, 1.0f, 0.0f};
  plain.m_RotationAngle = 1.5707964f;
  Bytes stored = SavedObject(plain);

  VRK_3dObject animated;
  animated.m_ObjectName = "spinner";
  animated.m_SecondName = "pivot";
  animated.m_PosKeys = Chain<VRK_PosKeyData>(3, 5.0f, 1);
  animated.m_NumPosKeys = 3;
  animated.m_RotKeys = Chain<VRK_RotKeyData>(3, 5.0f, 2);
  SetRotations(animated.m_RotKeys);
  animated.m_NumRotKeys = 3;
  animated.m_ScaleKeys = Chain<VRK_ScaleKeyData>(2, 10.0f, 0);
  animated.m_NumScaleKeys = 2;
  animated.m_Looping = 1;
  animated.m_LoopLength = 20.0f;
  FillTrack(animated.m_Track, 3, 1, true);
  Bytes keyed = SavedObject(animated);

  // Byte 0 picks the load settings: version 107 + (b & 3), window on with b & 4.
  auto withSettings = [](uint8_t settings, const Bytes& object) {
    Bytes input = {settings};
    input.insert(input.end(), object.begin(), object.end());
    return input;
  };
  Put(t, "static-v110", withSettings(3, stored));
  Put(t, "keyed-v110", withSettings(3, keyed));
  Put(t, "keyed-v107", withSettings(0, keyed));
  Put(t, "keyed-v108", withSettings(1, keyed));
  Put(t, "keyed-window", withSettings(3 | 4 | (1 << 3), keyed));
  Bytes wrongId = keyed;
  wrongId[0] = 0x12;
  wrongId[1] = 0x34;
  Put(t, "wrong-read-id", withSettings(3, wrongId));
  Bytes cut = keyed;
  cut.resize(cut.size() / 2);
  Put(t, "keyed-truncated", withSettings(3, cut));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s <fuzz/seeds folder>\n", argv[0]);
    return 2;
  }
  g_Root = argv[1];
  Bytes sample = Text(
      "; display\r\nresX=1024\r\nresY=768\r\nlangdir=\"english\"\r\n"
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n");
  Put("fuzz_config_file", "runlength-compressed", WithFileHeader(1, Packed(1, sample)));
  Put("fuzz_language_list", "lzma-compressed",
      WithFileHeader(2, Packed(2, Text("\"English\" \"english\"\r\n\"Deutsch\" \"german\"\r\n"))));
  DecompressSeeds(sample);
  CompressedFileSeeds(sample);
  KeyTrackSeeds();
  ObjectSeeds();
  return 0;
}
