#pragma once
// Fluxar: hydraulics of pipes with a user polygon profile, computed on the polygon itself.
//
// The polygon is the profile's cross-section in metres, y upwards, closed implicitly from the
// last vertex back to the first; the invert is its lowest vertex. Depths are measured from the
// invert. Every function returns 1 with a result and 0 without one (fewer than three vertices,
// a polygon without area or height, a non-finite coordinate, a slope not above 0, a Manning
// coefficient not above 0); without a result every output is 0.

#ifdef __cplusplus
extern "C" {
#endif

struct fx_Bod {
  double x;
  double y;
  double z;  // not used
};

// Full-profile capacity q (l/s) and velocity v (m/s). Slope as a ratio.
int fx_VratKapacituWh_Col_PLG(const struct fx_Bod* body, int pocet, double spad, double drsnost_mm,
                              double* q, double* v);
// `manning` is the reciprocal of n, multiplied in.
int fx_VratKapacituManning_PLG(const struct fx_Bod* body, int pocet, double spad, double manning,
                               double* q, double* v);
// n = 0.013.
int fx_VratKapacituPavlovsky_PLG(const struct fx_Bod* body, int pocet, double spad, double* q, double* v);

// Depth (mm) and velocity for flow `prutok` (l/s); `plny` gets the full capacity (l/s). The
// lower depth is taken where a flow near full has two. A flow at or above the capacity gives
// the full height. The search ends when the flow is within `tolerance` l/s or the depth
// bracket is narrower than `tolerance` mm.
int fx_HloubkaWh_Col_PLG(const struct fx_Bod* body, int pocet, double spad, double prutok,
                         double drsnost_mm, double* hloubka_mm, double* v, double* plny, double tolerance);
int fx_HloubkaManning_PLG(const struct fx_Bod* body, int pocet, double spad, double prutok,
                          double manning, double* hloubka_mm, double* v, double* plny, double tolerance);
int fx_HloubkaPavlovsky_PLG(const struct fx_Bod* body, int pocet, double spad, double prutok,
                            double* hloubka_mm, double* v, double* plny, double tolerance);

// Wetted area (m2), wetted perimeter (m) and water-surface width (m) at depth h (m); a depth at
// or above the height gives the full profile (perimeter all round, width 0).
int fx_Geometrie_PLG(const struct fx_Bod* body, int pocet, double h, double* plocha, double* obvod,
                     double* sirka);
// Height of the profile above its invert (m).
int fx_Vyska_PLG(const struct fx_Bod* body, int pocet, double* vyska);

// The library's file path and its version with the file's time.
const char* Fluxar_get_name_lib(void);
const char* Fluxar_get_version(void);

#ifdef __cplusplus
}
#endif
