// EnvironmentVariable.h - sets or removes an environment variable of the test process for the
// C runtime's getenv, on both builds; the destructor puts back what was there.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
 public:
  // A null value removes the variable.
  ScopedVariable(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name)) m_Old = old;
    Set(value);
  }
  ~ScopedVariable() { Set(m_Old ? m_Old->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

  // Windows' C runtime removes a variable set to the empty text.
  void Set(const char* value) {
#ifdef _WIN32
    _putenv_s(m_Name.c_str(), value ? value : "");
#else
    if (value)
      setenv(m_Name.c_str(), value, 1);
    else
      unsetenv(m_Name.c_str());
#endif
  }

 private:
  std::string m_Name;
  std::optional<std::string> m_Old;
};
