#pragma once
// A plain-text dump of the display list, one line per element, for tests and for looking at what
// a rebuild produced.

#include <cstddef>
#include <string>

class CKresli;

// Lines, then texts, ellipses and polygons, each in list order:
//   L <TypVkt> <x1> <y1> <x2> <y2> s<style> w<width> c<colour hex> o<owner id or ->
//   T <TypVkt> a<alignment> <x> <y> h<height> e<escapement> c<colour hex> o<owner> "<text>"
//   E <TypVkt> <x1> <y1> <x2> <y2> c<colour hex> o<owner>
//   P <kind> c<pen hex> f<fill hex> n<count> <x y>...
std::string VypisDisplejList(const CKresli& k);

// Number of elements of the display list (lines, texts, ellipses and polygons).
size_t PocetPrvku(const CKresli& k);
