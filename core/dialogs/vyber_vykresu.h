#pragma once
// The drawing's current element as the dialogs make it: the one place where they call on it.

struct S_Trasa;
class CKresli;

// The record's drawn element becomes the current one and is brought into view.
void VyberVeVykresu(CKresli& kresli, S_Trasa* zaznam);
// The same, and the record's editing dialog is opened (a trench fills the trench dialog).
void OtevriVeVykresu(CKresli& kresli, S_Trasa* zaznam);
