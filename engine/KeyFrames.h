// KeyFrames.h - position, rotation and scale key chains of animated objects:
// the key records, their stored form, the lookup of the key in effect at a
// time, and the interpolation between two keys.
//
// A chain is a singly linked list of VRK_KeyBase<T> nodes in ascending time
// order; it owns its nodes, and its owner frees it with FreeKeyChain. Which
// time is asked for (looping, clamping) is the owner's decision.
#pragma once

#include <cstdint>

#include "engine/D3DXMath.h"

class File;

struct VRK_PosKeyData {
  D3DXVECTOR3 value;
  D3DXVECTOR3 inTangent;
  D3DXVECTOR3 outTangent;
};

// Same layout as a position key; a type of its own so that the chains cannot
// be mixed up.
struct VRK_ScaleKeyData : VRK_PosKeyData {};

struct VRK_RotKeyData {
  // p5 is the segment shape, p7 the ease-in and p8 the ease-out; the others
  // are carried along unchanged.
  float params[9];
  D3DXQUATERNION q;
  D3DXQUATERNION qIn;
  D3DXQUATERNION qOut;
};

static_assert(sizeof(VRK_PosKeyData) == 36, "stored position payload is 9 floats");
static_assert(sizeof(VRK_ScaleKeyData) == 36, "stored scale payload is 9 floats");
static_assert(sizeof(VRK_RotKeyData) == 84, "stored rotation payload is 21 floats");

template <class T>
class VRK_KeyBase final {
 public:
  VRK_KeyBase() : time(0.0f), next(nullptr), word(0), data(), interpolation(0) {}

  // Writes the chain from this node on, one record per key; returns the
  // number of keys written.
  virtual int Write(File& file);
  // Fills this node from the next record and appends a new node for every
  // further record; a failed read ends the chain after the current node.
  // Returns the number of nodes in the chain from this node on.
  virtual int Read(File& file);

  float time;
  VRK_KeyBase* next;
  uint32_t word;
  T data;
  // The segment from this key: position and scale 0 linear, 1 Hermite;
  // rotation 0 and 1 slerp, 2 eased; any other value holds this key.
  uint16_t interpolation;
};

typedef VRK_KeyBase<VRK_PosKeyData> VRK_PosKey;
typedef VRK_KeyBase<VRK_ScaleKeyData> VRK_ScaleKey;
typedef VRK_KeyBase<VRK_RotKeyData> VRK_RotKey;

template <class T>
struct KeyIndexEntry {
  VRK_KeyBase<T>* key;
  float time;
};

template <class T>
void FreeKeyChain(VRK_KeyBase<T>* head) {
  while (head) {
    VRK_KeyBase<T>* next = head->next;
    delete head;
    head = next;
  }
}

template <class T>
int CountKeys(const VRK_KeyBase<T>* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

// The key in effect at t: the last key whose time is <= t, or the first key
// when t lies before it. With an index of count entries the lookup is a
// binary search, otherwise a walk along the chain.
template <class T>
VRK_KeyBase<T>* FindKey(VRK_KeyBase<T>* head, const KeyIndexEntry<T>* index, int count, float t) {
  if (index && count > 0) {
    int lo = 0, hi = count;
    while (hi - 1 > lo) {
      int mid = (lo + hi) / 2;
      if (index[mid].time <= t)
        lo = mid;
      else
        hi = mid;
    }
    return index[lo].key;
  }
  VRK_KeyBase<T>* key = head;
  while (key && key->next && key->next->time <= t) key = key->next;
  return key;
}

// The owner's loop setting: with looping on and a length above 0 the last
// key blends back into the first one over the rest of the loop.
struct KeyLoop {
  int looping;
  float length;
};

// Position and scale: k0 is FindKey's answer for t, head the chain's first key.
D3DXVECTOR3 InterpolateVector(float t, const VRK_PosKey* k0, const VRK_PosKey* head, KeyLoop loop);
D3DXVECTOR3 InterpolateVector(float t, const VRK_ScaleKey* k0, const VRK_ScaleKey* head, KeyLoop loop);
D3DXQUATERNION InterpolateRotation(float t, const VRK_RotKey* k0, const VRK_RotKey* head, KeyLoop loop);

// Eased parameter for a in 0..1, with b the ease-out of the start key and c
// the ease-in of the end key.
float EaseCurve(float a, float b, float c);
