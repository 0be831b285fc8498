#pragma once
// Pipe-profile library. The program keeps one C_Profiles object for the life of the core
// library and shows the library's name and version in its about box.

namespace sekvor {

class C_Profiles {
public:
  C_Profiles();
  ~C_Profiles();
  C_Profiles(const C_Profiles&) = delete;
  C_Profiles& operator=(const C_Profiles&) = delete;

  // The library's name as the about box lists it.
  static const char* name();
  // The library's version, numbers separated by ", " as version resources write them.
  static const char* version();

  // Number of C_Profiles objects alive (the core library keeps exactly one).
  static int instances();
};

}  // namespace sekvor

using sekvor::C_Profiles;
