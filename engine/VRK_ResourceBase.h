// VRK_ResourceBase.h - the base of every framework resource object (surfaces,
// textures, 3D objects, shader effects): ties the object to the resource
// manager that holds its Direct3D object, by manager pointer and id.
//
// The manager is not owned; id -1 and a null manager mean "none".
#pragma once

#include "framework/VRK_Base.h"

class VRK_ResourceManagerBase;

class VRK_ResourceBase : public VRK_Base {
 public:
  VRK_ResourceBase() : m_ResourceId(-1), m_Manager(nullptr) {}

  // 1 while the manager holds a live record with a nonzero key under the id.
  virtual int IsValid();

  int m_ResourceId;
  VRK_ResourceManagerBase* m_Manager;
};
