#pragma once
// What a branch piece and a manhole's connections add to the flow along the route. The route's
// flow lookup and the profile builder's own lookup both count flows through these, so the two
// never differ.

#include "model/trasa.h"

// What a branch piece adds to the flow: its own flow when above -1.
inline bool PritokVlozky(const S_Trasa* p, double* q) {
  if (p->typ != TYP_VLOZKA || !p->vlozka) return false;
  if (!(p->vlozka->prutok > -1.0)) return false;
  *q = p->vlozka->prutok;
  return true;
}

// Adds the connections of a manhole in list order.
inline void PrictiPripojky(const S_Trasa* p, double& soucet) {
  if (p->typ != TYP_SACHTA || !p->sachta) return;
  for (const SL_Prip* s = p->sachta->pripojky; s; s = s->next)
    if (s->pripojka) soucet += s->pripojka->prutok;
}
