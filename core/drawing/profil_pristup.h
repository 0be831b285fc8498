#pragma once
// How the profile builder reads the route records and the settings rows: the few spots where a
// name may be missing or a sub-record absent are answered here once.

#include <algorithm>
#include <string>

#include "drawing/kresli.h"
#include "drawing/profil.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace tvorba {

// name of a strip record (land use, cadastral area, parcel, catchment); false when it has none
bool NazevPasu(const S_Trasa* r, std::string& nazev);

inline bool JeSachta(const S_Trasa* r) { return r && r->typ == TYP_SACHTA && r->sachta; }

// x of a stationing, with or without the sheet multiplier
inline int X(const CKresli::S_StavProfilu& s, double st) { return NaSouradnici(st * 1000.0 / s.h); }
inline int Xm(const CKresli::S_StavProfilu& s, double st) { return NaSouradnici(st * 1000.0 / s.h * s.m); }
inline double Xd(const CKresli::S_StavProfilu& s, double st) { return st * 1000.0 / s.h; }
// y of a level against a datum plane
inline int Y(const CKresli::S_StavProfilu& s, double datum, double kota) {
  return NaSouradnici((datum - kota) * 10000.0 / s.v);
}
inline double Yd(const CKresli::S_StavProfilu& s, double datum, double kota) {
  return (datum - kota) * 10000.0 / s.v;
}

// terrain chosen by a reference code: 1 natural, 3 modified, 2 the higher, `jinak_vyssi` decides
// any other value (the lower when false)
inline double Teren(const S_Trasa* r, int vztazna, bool jinak_vyssi) {
  switch (vztazna) {
    case 1: return r->teren;
    case 3: return r->upr_teren;
    case 2: return std::max(r->teren, r->upr_teren);
    default: return jinak_vyssi ? std::max(r->teren, r->upr_teren) : std::min(r->teren, r->upr_teren);
  }
}

}  // namespace tvorba
