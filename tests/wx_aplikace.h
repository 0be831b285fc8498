#pragma once
// The wx library started and stopped around every GUI test the way the program starts it: a plain
// application object, the toolkit, and the image handlers the bitmaps are saved with.

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

// False when the toolkit could not start (no display); the caller stops its test then.
inline bool SpustWx() {
  static int argc = 1;
  static char jmeno[] = "test";
  static char* argv[] = {jmeno, nullptr};
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return false;
  wxInitAllImageHandlers();
  return true;
}

inline void UkonciWx() { wxEntryCleanup(); }
