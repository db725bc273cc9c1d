#include "engine/MaterialState.h"

MaterialState::MaterialState()
    : diffuse{1, 1, 1, 1},
      ambient{1, 1, 1, 1},
      specular{1, 1, 1, 1},
      emissive{0, 0, 0, 1},
      power(0.0f),
      value(0.0f),
      enabled(1),
      mode(0),
      extra{0, 0} {}
