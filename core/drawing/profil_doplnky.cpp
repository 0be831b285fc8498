// Places in the walk of the profile builder that the hydraulic rows, the water level, the results
// table and the object drawers (crossings, branch pieces, sleeve labels, connections, level marks,
// elevation marks and labels) fill. Until they come, the sheet simply lacks those parts.

#include "drawing/kresli.h"
#include "model/trasa.h"

// hydraulic rows: state of the rows at the start of a rebuild
void CKresli::ZacniRadkyHydrauliky() {}
// water level and hydraulic rows at a point or manhole, before its vertical
void CKresli::KresliHydraulikuBodu(S_Trasa*, S_Trasa*) {}
// DN and material row with its capacity and design-flow rows
void CKresli::KresliRadekMaterialu(S_Trasa*) {}
// end of a manhole in the walk (its simulation record becomes the previous manhole's)
void CKresli::UkonciSachtuHydrauliky(S_Trasa*) {}
// completes inflow and level in of the results table
void CKresli::uprav_vysledky() {}

// object drawers: their state at the start of a rebuild (the builder resets the last object label
// and the last level mark itself)
void CKresli::ZacniSymbolyObjektu() {}
// the object of a vertical: crossing labels, branch piece, manhole connections
void CKresli::KresliObjektSvislice(S_Trasa*, S_Trasa*, int, int, int, double, S_Trasa*) {}
// after the pipe: the crossing's drawing and the sleeve's label
void CKresli::KresliObjektPoPotrubi(S_Trasa*, S_Trasa*, int, int, int, double, S_Trasa*) {}
void CKresli::OrientujPripojku(int, int, float, const char*, DL_Trasa*) {}
void CKresli::KresliVyskovouKotu(S_Trasa*, double) {}
void CKresli::KresliPopis(S_Trasa*, double) {}
