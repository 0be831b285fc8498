/*
 * Forwards dialog requests to CKresli, so callers need only forward declarations.
 */
#include "dialogs/vyber_vykresu.h"

#include "drawing/kresli.h"

void VyberVeVykresu(CKresli& kresli, S_Trasa* zaznam) { kresli.Najdi_pC_Line(zaznam, 1); }

void OtevriVeVykresu(CKresli& kresli, S_Trasa* zaznam) { kresli.Najdi_pC_LineX(zaznam); }
