#pragma once
// The demo project of examples/demo.sxml: a 350 m gravity sewer along a village street, built
// through the adders as a user would build it.

#include "model/trasa.h"
#include "model/vykres.h"

namespace testfiles {

inline void PostavDemo(C_Trasa& t) {
  CVykres* v = CVykres::pVykres;
  v->NastavNadpis("Podélný profil stoky A – ulice Lipová");
  v->orientace_x = 1156342.50;
  v->orientace_y = 598211.25;
  v->orientace_azimut = 74.5;
  t.pritok = 0.8;

  // Natural terrain along the street. The road was regraded between 100 and 210 m; elsewhere
  // the modified terrain is the natural one (a level given nowhere below or above would be
  // carried flat to the route's ends).
  struct Bod {
    double st, teren, upr;
  };
  const Bod body[] = {{35.0, 255.62, 255.62}, {100.0, 256.70, 256.70}, {120.0, 257.05, 257.30},
                      {175.0, 257.90, 258.10}, {200.0, 258.40, 258.45}, {245.0, 259.35, 259.35},
                      {315.0, 260.80, 260.80}};
  for (const Bod& b : body) t.PridejTerenNiveletu(b.st, b.teren, b.upr, -1000.0, -1000.0, -1000.0, false);

  // Six manholes; the grade breaks at each, with a drop of 0.20 m at Š4. The pipe keeps about
  // 2.7 to 3.4 m below the rising street.
  struct Sachta {
    double st, teren, horni, dolni;
    const char* jmeno;
    double poklop;
  };
  const Sachta sachty[] = {{0.0, 255.10, 252.40, 252.40, "Š1", 255.12},   {70.0, 256.15, 253.30, 253.25, "Š2", 256.18},
                           {140.0, 257.40, 254.45, 254.40, "Š3", 257.43}, {210.0, 258.60, 255.60, 255.40, "Š4", 258.62},
                           {280.0, 260.05, 256.80, 256.75, "Š5", 260.08}, {350.0, 261.70, 258.30, 258.30, "Š6", 261.72}};
  C_Sach* m[6] = {};
  for (int i = 0; i < 6; ++i) {
    const Sachta& s = sachty[i];
    const double upr = s.st > 100.0 && s.st < 200.0 ? -1000.0 : s.teren;
    m[i] = t.PridejSachtu(s.st, s.teren, upr, s.horni, s.dolni, 0.10, s.jmeno, 180.0, 0, false);
    t.RozsirDataSachty(m[i], 0.5, 0.5, s.poklop, -1000.0);
  }
  // House connections.
  C_Sach* s2 = m[1];
  s2->PridejPripojku("č.p. 12", 254.60, 150.0, 0.35, 90.0);
  s2->PridejPripojku("č.p. 14", 254.70, 150.0, 0.35, 270.0);
  C_Sach* s3 = m[2];
  s3->PridejPripojku("škola", 255.10, 200.0, 1.20, 90.0);
  C_Sach* s5 = m[4];
  s5->PridejPripojku("č.p. 31", 257.20, 150.0, 0.30, 90.0);
  s5->PridejPripojku("č.p. 33", 257.35, 150.0, 0.30, 270.0);
  s5->PridejPripojku("č.p. 35", 257.50, 150.0, 0.30, 135.0);

  // Two pipe materials: PVC up to Š3, stoneware above it. A material record stands at the upper
  // end of the stretch it governs.
  t.PridejMaterial(140.0, TVAR_KRUHOVY, 300.0, "PVC KG SN8", 0.0004f, -1.0f);
  t.PridejMaterial(350.0, TVAR_KRUHOVY, 250.0, "kamenina", 0.0007f, -1.0f);

  // A gas main crossing under the pipe, a branch piece from the left and a road sleeve.
  const S_Trasa* plyn = t.PridejInvestici(95.0, 0, 160.0, 252.35, "plynovod STL DN 160", 0.0);
  t.PridejVlozku(175.0, 150.0, 0.40, 1, "odbočka č.p. 22");
  t.PridejChranicku(104.0, 116.0, 500, 0.0, "ocel DN 500 – silnice III/4318");
  // A water main beside the sewer.
  S_Soubeh* vodovod = t.PridejSoubeh(20.0, 130.0, 1, "vodovod PE 110");
  if (vodovod && vodovod->partner && vodovod->partner->soubeh && vodovod->partner->soubeh->body) {
    vodovod->partner->soubeh->body->Pridej(50.0, 254.90, 110);
  }

  // The trench: sloped sides in the field, shored with a narrow bottom in the street.
  t.PridejVykop(0.0, 0.5, 1.0, 0.5, true);
  t.PridejVykop(100.0, 0.0, 1.2, 0.0, true);

  // Land use, cadastral areas, parcels and the catchment; each boundary record closes the strip
  // below it and carries that strip's name.
  t.PridejKulturu(60.0, "orná půda");
  t.PridejKulturu(230.0, "ostatní plocha");
  t.PridejKulturu(350.0, "zahrada");
  t.PridejKatastr(260.0, "Lipůvka");
  t.PridejKatastr(350.0, "Malhostovice");
  t.PridejParcelu(60.0, "1234/5");
  t.PridejParcelu(160.0, "1240");
  t.PridejParcelu(230.0, "1241/2");
  t.PridejParcelu(350.0, "87/3");
  t.PridejPovodi(350.0, "Lipovský potok");

  // A label pointing at the sleeve with its text above the road, elevation marks at the crossing and the road, a datum plane.
  S_Texty texty;
  texty.radky.push_back({"chránička pod silnicí", 24});
  texty.radky.push_back({"protlak", 8});
  t.PridejPopis(110.0, 254.2, 110.0, 259.6, &texty, RGB(0, 0, 160), 25, 1, 0);
  t.PridejVKotu(95.0, 252.35, 11, 1, RGB(255, 0, 0), 20, "plyn", plyn->id);
  t.PridejVKotu(120.0, 257.30, 12, 1, RGB(0, 0, 0), 20, "silnice", -1);
  t.DoplnSR(0.0, 248.0);
  t.DoplnSR(210.0, 250.0);
  // As the program keeps a project: the levels between the given ones filled in, the manholes'
  // lower levels at their pipes.
  t.InterpolujCelyList();
  t.zmeneno = 0;
}

}  // namespace testfiles
