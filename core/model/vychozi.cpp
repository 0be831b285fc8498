// The dialogs' remembered values.

#include "model/vychozi.h"

S_NovyObjektBlok S_NovyObjekt;
constinit S_VychoziPopis g_VychoziPopis;
constinit S_VychoziVKota g_VychoziVKota;

void NastavVychoziHodnotyDialogu() {
  // A fresh block drops every remembered value, texts and accepted flags included, so the start
  // values that differ from zero have to be set after it.
  S_NovyObjekt = S_NovyObjektBlok{};
  S_NovyObjekt.sachta.uhel = 180.0;
  S_NovyObjekt.investice.kota = -1.8;  // a depth below the terrain
  S_NovyObjekt.investice.dn = 300.0;

  g_VychoziPopis.barva = 0;
  g_VychoziPopis.vyska_popisu = 20;
  g_VychoziPopis.cary = 1;

  g_VychoziVKota.orientace = 11;
  g_VychoziVKota.vypln = 1;
  g_VychoziVKota.barva = 0;
  g_VychoziVKota.vyska_popisu = 20;
}
