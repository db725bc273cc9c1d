#include "framework/ResourceManager.h"

VRK_ResourceManagerBase::VRK_ResourceManagerBase() { SetName("ResourceManager"); }

template class VRK_ResourceManagerTemplate<VRK_Resource>;
template class VRK_ResourceManagerTemplate<VRK_ImageResource>;
