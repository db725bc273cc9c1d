// A 3D object's warnings: its name in front of the message, as its errors
// have it, and nothing thrown.
#include <gtest/gtest.h>

#include "engine/VRK_3dObject.h"
#include "framework/VRK_Base.h"

TEST(ObjectWarning, NameGoesInFrontAndTheWarningIsNotThrown) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"crate", "crate: count 5"}, {"%s%n%x", "%s%n%x: count 5"},  // a name is text, never a format
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VRK_3dObject object;
    object.m_ObjectName = c.name;
    VRK_LastErrorText[0] = '\0';
    EXPECT_NO_THROW(object.Warning("count %i", 5));
    EXPECT_STREQ(VRK_LastErrorText, c.expected);
    EXPECT_STREQ(VRK_LastErrorName, "VRK_3dObject");
  }
}
