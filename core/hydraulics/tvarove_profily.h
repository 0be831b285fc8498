#pragma once
// Relative tables of the shaped pipe profiles and the interpolation over them. The tables hold,
// per row and relative to the half-width r: h/r, b/r, A/r^2, R/r, v/v_full and Q/Q_full.

#include <cstddef>

constexpr int RADKY_T = 41;         // rows 0..40
constexpr int RADKY_VEJCITY = 64;   // rows 0..63

enum SloupecProfilu : int {
  SL_HLOUBKA = 0,   // h/r
  SL_SIRKA = 1,     // b/r
  SL_PLOCHA = 2,    // A/r^2
  SL_POLOMER = 3,   // R/r
  SL_RYCHLOST = 4,  // v/v_full
  SL_PRUTOK = 5,    // Q/Q_full
};

extern const float g_TabulkaT[RADKY_T][6];
extern const float g_TabulkaVejcita[RADKY_VEJCITY][6];

// True for the codes of the shaped profiles ('t', 'T', 'v', 'V').
inline bool JeTvarovyProfil(char kod) {
  return kod == 't' || kod == 'T' || kod == 'v' || kod == 'V';
}

// The table of a shaped code and its last row index; null for any other code.
const float (*VratTabulkuProfilu(char kod, int* posledni))[6];

// Copies row `index` of the table of `kod` into `radek` and returns the index copied. Indices
// are clamped into the table (an index past the last row gives the last row, a negative one row
// 0), so callers may ask for a huge index to get the full profile. Any other code copies
// nothing and returns the index.
int VratRadekProfilu(char kod, float radek[6], int index);

// Piecewise-linear value at xq over x[0..n-1], y[0..n-1] (x ascending). Below x[0] gives y[0],
// above x[n-1] gives y[n-1]. Returns 0.
int InterpolujLinearne(int n, const float x[], const float y[], float xq, float* vysledek);

// The natural cubic spline of AproxSpline over 0-based arrays x[0..n-1], y[0..n-1]; any n.
int AproxSpline0(size_t n, const float x[], const float y[], float xq, float* vysledek);

// Greatest and least of p[0..n-1]; p[0] when n is below 2.
float VratMaxPole(const float p[], unsigned n);
float VratMinPole(const float p[], unsigned n);
