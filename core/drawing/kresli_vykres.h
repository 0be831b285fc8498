#pragma once
// The settings record as the engine sees it.
#if __has_include("model/vykres.h")
#include "model/vykres.h"
#else
#include <array>
#include <string>
class CVykres {
 public:
  CVykres() { pVykres = this; }
  virtual ~CVykres() { pVykres = nullptr; }
  static inline CVykres* pVykres = nullptr;
  std::string font = "Arial CE";
  std::array<int, 13> tloustky{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
#endif
