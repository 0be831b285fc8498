#pragma once
// The hydraulic formula family: capacity, flow at a depth, depth for a flow, water-surface
// geometry and the tractive-force test of one pipe section, by Colebrook-White, Manning and
// Pavlovsky. Exported from the core library as plain C functions under these names, so other
// programs can call them.
//
// Profile codes: 'k' circular, 'v' egg-shaped (height 1.5 x width), 't' T profile (height
// 0.634 x width). User polygon profiles ('u') are computed by Fluxar, never here.
//
// The wrappers (Vrat...) take route units: DN and depth in whole millimetres (the width for the
// shaped profiles), slope in per mille, roughness in millimetres; flows are l/s, velocities m/s,
// depths returned in metres. The inner functions take metres and slopes as ratios.
// Every value is a 32-bit float; the arithmetic inside is double, rounded to float exactly where
// the results are defined to be, so the build must never contract or reorder it.

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

// --- wrappers in route units
int VratKapacitu(int dn, float spad, float k, float* q, float* v, char kod);
int VratKapacituManning(int dn, float spad, float m, float* q, float* v, char kod);
int VratKapacituPavlovsky(int dn, float spad, float* q, float* v, char kod);
int VratPrutok(int dn, int hloubka, float spad, float k, float* q, float* v, char kod);
int VratPrutokManning(int dn, int hloubka, float spad, float m, float* q, float* v, char kod);
int VratPrutokPavlovsky(int dn, int hloubka, float spad, float* q, float* v, char kod);
int VratHloubku(int dn, float spad, float k, float qt, float* v, float* hloubka, char kod);
int VratHloubkuManning(int dn, float spad, float m, float qt, float* v, float* hloubka, char kod);
int VratHloubkuPavlovsky(int dn, float spad, float qt, float* v, float* hloubka, char kod);

// --- circular pipe, metres
// 1 done; -1 done at h = D because h exceeded D; 0 negative slope (outputs not written).
int Wh_Col_Prutok(float d, float h, float k, float i, float* q, float* v);
// 0 done; 1 negative slope (no flow, outputs 0).
int PrutokManningKR(float d, float h, float m, float i, float* q, float* v);
// 0 done; 1 diameter or slope not positive (outputs 0).
int PrutokPavlovskyKR(float d, float h, float i, float* q, float* v);
// 1 solved; -1 qt at least the full flow (depth D); 0 negative slope.
int Wh_Col_VratHL(float d, float i, float qt, float k, float* h, float* v, float* q, float tolerance);

// --- depth for a flow in whole millimetres (dn in mm, slope in per mille, depth out in metres)
// 0 solved; 1 qt above the full flow or an evaluation reported a failure.
int HloubkaManningKR(float dn, float spad, float qt, float m, float* h, float* v, float* q,
                     float tolerance);
int HloubkaManning(char kod, float dn, float spad, float qt, float m, float* h, float* v, float* q,
                   float tolerance, bool nepouzito);
int HloubkaPavlovskyKR(float dn, float spad, float qt, float* h, float* v, float* q, float tolerance);
int HloubkaPavlovsky(char kod, float dn, float spad, float qt, float* h, float* v, float* q,
                     float tolerance, bool nepouzito);

// --- geometry and checks
// Water-surface width, wetted area and hydraulic radius at depth h (metres). 1 circular done;
// 0 h or D is 0 (outputs 0); for the shaped profiles the code of the last spline (0 when done).
// The outputs are always written.
int VratBSR(char kod, float d, float h, float* b, float* a, float* r);
// Tractive force of flow q (l/s) in a pipe of size d (m); code 1 is the circular pipe.
// 1 when tau reaches its limit, else 0.
int UnaseciSilaOK(char kod, float d, float q, float i, float k, float* tau, float p, float qq);
int pokus(int a);
const char* tellun_get_name_lib(void);
const char* tellun_get_version(void);

// --- shaped profiles ('t', 'T', 'v', 'V'), metres
// 0 negative slope (outputs not written); -1 depth at the crown (full values); else the
// interpolation's code (0).
int Wh_Col_PrutokNT(char kod, float b, float h, float k, float i, float* q, float* v, bool spline);
int PrutokManning(char kod, float b, float h, float m, float i, float* q, float* v, bool spline);
// As above; 0 also for a slope of 0.
int PrutokPavlovsky(char kod, float b, float h, float i, float* q, float* v, bool spline);
// 1 solved; -1 qt at least the full flow (depth = height); 0 qt below 1 l/s or negative slope.
int Wh_Col_VratHLNT(char kod, float b, float i, float qt, float k, float* h, float* v, float* q,
                    float tolerance, bool spline);
// Natural cubic spline through (x[1], y[1]) .. (x[n], y[n]): the arrays are 1-based, element 0
// is never read, so they hold n + 1 floats. 0 done; 6 n = 0; 1 n = 1; 7 x descends somewhere;
// 3 two equal x; 4 xq outside x[1]..x[n]. The result is written only with code 0.
int AproxSpline(unsigned n, const float x[], const float y[], float xq, float* vysledek);

#ifdef __cplusplus
}
#endif
