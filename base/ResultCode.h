// ResultCode.h - a function's answer as a number that keeps the family of its
// names, so that the compiler refuses a comparison with another family's name.
//
// A family is a set of named answers, each a `ResultCode<Family>` constant
// (`inline constexpr TextFileResult kOk{0};`); names of different families may
// share a number. A function that gives the names of several families answers
// `ResultCode<FamilyA, FamilyB>`, which each of those names converts into and
// nothing else does. Two codes compare (== and !=) only when they have a family
// in common: `reader.ReadByte(b) == kOk` stops the build, as kOk's family is
// not among ReadByte's; nor does a code compare with a plain enum's name. A
// code turns into its number only through code() (a log line, a table of
// expected numbers): no int, <, arithmetic or switch takes one by itself. Only
// a name or an explicit construction from an int makes one.
#pragma once

#include <type_traits>

template <class... Families>
class ResultCode;

namespace result_code {

template <class Family, class... Families>
inline constexpr bool kIsAmong = (std::is_same_v<Family, Families> || ...);

template <class A, class B>
struct SharesFamily;
template <class... A, class... B>
struct SharesFamily<ResultCode<A...>, ResultCode<B...>> : std::bool_constant<(kIsAmong<A, B...> || ...)> {};

}  // namespace result_code

template <class... Families>
class ResultCode {
 public:
  explicit constexpr ResultCode(int code) : m_Code(code) {}
  // A code of some of these families passes into this one: `return kLineTooLong;`
  // from a function whose answers include the line index's.
  template <class... Fewer, std::enable_if_t<(result_code::kIsAmong<Fewer, Families...> && ...), int> = 0>
  constexpr ResultCode(ResultCode<Fewer...> fewer) : m_Code(fewer.code()) {}

  // The number itself, for a log line or a table of numbers; never taken implicitly, so that a
  // code meets another only through the comparisons below.
  constexpr int code() const { return m_Code; }

 private:
  int m_Code;
};

// Exact matches for any two codes, chosen before the comparison of their ints;
// the families decide whether the program compiles.
template <class... A, class... B>
constexpr bool operator==(ResultCode<A...> a, ResultCode<B...> b) {
  static_assert(result_code::SharesFamily<ResultCode<A...>, ResultCode<B...>>::value,
                "a result compared with a name of another family");
  return a.code() == b.code();
}
template <class... A, class... B>
constexpr bool operator!=(ResultCode<A...> a, ResultCode<B...> b) {
  static_assert(result_code::SharesFamily<ResultCode<A...>, ResultCode<B...>>::value,
                "a result compared with a name of another family");
  return a.code() != b.code();
}

// A code against a plain enum (another kind of answer, a reason, a list entry)
// would meet as two ints: not a comparison of answers either.
template <class Enum, class... F, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool operator==(ResultCode<F...>, Enum) = delete;
template <class Enum, class... F, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool operator==(Enum, ResultCode<F...>) = delete;
template <class Enum, class... F, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool operator!=(ResultCode<F...>, Enum) = delete;
template <class Enum, class... F, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool operator!=(Enum, ResultCode<F...>) = delete;
