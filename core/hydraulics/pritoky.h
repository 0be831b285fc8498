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

// What record `p` adds to the flow gathered from the tail of the route up to it: a branch
// piece's own flow, else a manhole's connections.
inline void PrictiPritok(const S_Trasa* p, double& soucet) {
  double q = 0.0;
  if (PritokVlozky(p, &q))
    soucet += q;
  else
    PrictiPripojky(p, soucet);
}

// One step of the walk down from a stationing to the pipe below it: a branch piece adds its
// flow; false once the manhole or material that starts the pipe is reached.
inline bool PrictiVlozkuPod(const S_Trasa* p, double& soucet) {
  double q = 0.0;
  if (PritokVlozky(p, &q)) soucet += q;
  return p->typ != TYP_SACHTA && p->typ != TYP_MATERIAL;
}
