// Errors: the thrown record, the log line, names and bounds.
#include <string>
#include <vector>

#include "LogFixture.h"
#include "base/DynaMem.h"
#include "base/ErrorClass.h"

namespace {

using Lines = std::vector<std::string>;

class Reporter : public ErrorClass {
 public:
  Reporter() { SetName("Reporter"); }
  void Quiet() { m_ThrowOnError = false; }
};

ErrorMsg Caught(ErrorClassSimple& object, const char* text) {
  try {
    object.Error("%s", text);
  } catch (ErrorMsg msg) {
    return msg;
  }
  ADD_FAILURE() << "Error returned";
  return ErrorMsg{};
}

class ErrorClassTest : public LogTest {};

TEST_F(ErrorClassTest, ErrorLogsOneLineAndThrowsNameAndMessage) {
  Reporter r;
  ErrorClassSimple simple;
  ErrorMsg a = Caught(r, "broken 1");
  ErrorMsg b = Caught(simple, "broken 2");
  EXPECT_STREQ(a.name, "Reporter");
  EXPECT_STREQ(a.message, "broken 1");
  EXPECT_STREQ(b.name, "ErrorClassSimple");
  EXPECT_STREQ(b.message, "broken 2");
  EXPECT_STREQ(LastErrorName, "ErrorClassSimple");
  EXPECT_TRUE(r.ErrorOccurred());
  EXPECT_EQ(Messages(), (Lines{"Error:Reporter: broken 1", "Error:ErrorClassSimple: broken 2"}));
}

TEST_F(ErrorClassTest, ErrorWithThrowingOffLogsAndReturns) {
  Reporter r;
  r.Quiet();
  r.Error("code %d", 7);
  EXPECT_TRUE(r.ErrorOccurred());
  EXPECT_EQ(Messages(), (Lines{"Error:Reporter: code 7"}));
}

TEST_F(ErrorClassTest, OverlongMessagesAreCutToTheirBound) {
  std::string text(3000, 'm');
  Reporter r;
  ErrorClassSimple simple;
  EXPECT_EQ(std::string(Caught(r, text.c_str()).message), text.substr(0, 1023));
  EXPECT_EQ(std::string(Caught(simple, text.c_str()).message), text.substr(0, 1022));
}

TEST(ErrorClass, SetNameKeepsThirtyOneCharacters) {
  Reporter r;
  EXPECT_STREQ(ErrorClass().GetName(), "Undefined");
  r.SetName("0123456789012345678901234567890123456789");
  EXPECT_STREQ(r.GetName(), "0123456789012345678901234567890");
}

TEST(ErrorClass, EverySubObjectCountsAsALiveObject) {
  struct TwoLists {
    DynaMem<int, 4> a;
    DynaMem<int, 4> b;
  };
  struct ReporterWithTwoLists : ErrorClass {
    DynaMem<int, 4> a;
    DynaMem<int, 4> b;
  };
  int before = LiveObjectCount;
  {
    TwoLists plain;
    EXPECT_EQ(LiveObjectCount, before + 2);
    ReporterWithTwoLists family;
    EXPECT_EQ(LiveObjectCount, before + 5);
    Reporter original;
    Reporter copy(original);  // a copy is one more object that will die
    EXPECT_EQ(LiveObjectCount, before + 7);
  }
  EXPECT_EQ(LiveObjectCount, before);
}

}  // namespace
