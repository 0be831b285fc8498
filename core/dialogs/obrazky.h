#pragma once
// The pictures of the dialogs by number: a control table names them, the window classes draw
// them (obrazky_wx.cpp).

// The symbols of the route table's records.
enum SymbolTrasy : int {
  SYM_BOD = 0,             // terrain point
  SYM_SACHTA_PRIPOJKY,     // manhole with at least one connection
  SYM_SACHTA,              // manhole without connections
  SYM_MATERIAL,            // pipe material
  SYM_INVESTICE,           // crossing
  SYM_VLOZKA_LEVA,         // branch piece joining from the left
  SYM_VLOZKA_PRAVA,        // branch piece joining from the right
  SYM_CHRANICKA_ZACATEK,   // sleeve start
  SYM_CHRANICKA_KONEC,     // sleeve end
  SYM_VYKOP,               // trench
  SYM_KULTURA,             // land use
  SYM_KATASTR,             // cadastral area
  SYM_SOUBEH_ZACATEK,      // parallel-run start
  SYM_SOUBEH_KONEC,        // parallel-run end
  SYM_PARCELA,             // parcel
  SYM_POVODI,              // catchment
  POCET_SYMBOLU
};

enum ObrazekDialogu : int {
  OBR_PRVNI = 0,     // navigation: first, previous, next, last of the type
  OBR_PREDCHOZI,
  OBR_DALSI,
  OBR_POSLEDNI,
  OBR_KOPIE_NAHORU,  // copy the value of the row below into this one
  OBR_KOPIE_DOLU,    // copy the value of the row above into this one
  OBR_SACHTA,        // the manhole column's picture
  OBR_SYMBOL = 16,   // + SymbolTrasy
};
