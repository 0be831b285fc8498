#pragma once
// What the view hands the drawing engine for the toolkit's input: the key numbers and pointer
// flags of the old window messages, which the engine compares exactly.

struct S_Klavesa {
  unsigned kod = 0;       // virtual-key number; 0: a key the engine has no number for
  unsigned priznaky = 0;  // the scan-code flags of the message (the extended-key bit included)
};

// The key of a toolkit key code (a key-down event's code).
S_Klavesa PrevedKlavesu(int kod_sady);

// Buttons and modifier keys down at a pointer event, as the toolkit reports them.
struct S_StavMysi {
  bool leve = false, prave = false, prostredni = false;
  bool shift = false, ctrl = false;
  bool x1 = false, x2 = false;
};

enum class UdalostMysi {
  pohyb,
  leve_dolu,
  leve_nahoru,
  leve_dvakrat,
  prave_dolu,
  prave_nahoru,
  prostredni_dolu,
  prostredni_nahoru,
  kolecko,
};

// The MK_ flags of the event: the buttons held after it (a button pressed by the event counts,
// one released by it does not), Shift and Ctrl; Alt is not among them.
unsigned PriznakyMysi(const S_StavMysi& stav, UdalostMysi udalost);
