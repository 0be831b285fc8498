#pragma once
// The view transform between sheet units and window pixels, with the history of visible windows,
// and the zoom rubber band. The profile view has one of each (`g_Ram`, `g_ZoomObdelnik`); the
// import preview keeps its own.

#include <memory>

#include "platform/render_target.h"
#include "platform/view_services.h"

struct S_Vyrez {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double meritko = 1.0;
};

class CRam {
 public:
  CRam() = default;
  virtual ~CRam();
  CRam(const CRam&) = delete;
  CRam& operator=(const CRam&) = delete;

  // sheet to window and back; results truncated toward zero (and saturated at the int range)
  int PrevedXNaOkno(int x) const;
  int PrevedYNaOkno(int y) const;
  int PrevedXNaSkut(int px) const;
  int PrevedYNaSkut(int py) const;
  // the same in double, before truncation (clipping of long lines)
  double PrevedXNaOknoD(double x) const { return (x - x0) / meritko; }
  double PrevedYNaOknoD(double y) const { return (y - y0) / meritko; }

  void PrepoctiMeritko(bool rozsirit);
  void NastavKlientskouOblast(plt::Rect client, bool rozsirit);
  void NastavVyrez(int x0, int y0, int x1, int y1);
  void NastavVyrezZOkna(int left, int top, int right, int bottom);
  void Zvetsi(float f);
  void Zmensi(float f);
  void ZvetsiKolemBodu(int px, int py, float f);
  void ZmensiKolemBodu(int px, int py, float f);
  void Posun(int dx, int dy);
  void PosunVlevo();
  void PosunVpravo();
  void PosunNahoru();
  void PosunDolu();

  bool UlozVyrez(int x0, int y0, int x1, int y1, double meritko);
  bool VyrezZpet();
  bool VyrezVpred();
  void SmazHistorii();

  // history inspection
  bool MaHistorii() const { return aktualni != nullptr; }
  bool MaPredchozi() const { return aktualni && aktualni->prev; }
  bool MaPredPredchozi() const { return aktualni && aktualni->prev && aktualni->prev->prev; }
  bool MaDalsi() const { return aktualni && aktualni->next; }
  const S_Vyrez* VratAktualni() const { return aktualni ? aktualni->vyrez.get() : nullptr; }
  int VratPocetZaznamu() const;

  // members, in their order
  int pocet_push = 0;
  int pozice = 0;
  bool vykresleno = false;  // the profile has been built once; wheel zoom waits for it
  int zaneprazdnen = 0;     // while non-zero nothing is pushed into the history
  int zaznamu = 0;          // entries appended so far

 private:
  struct S_Uzel {
    std::unique_ptr<S_Vyrez> vyrez;
    S_Uzel* prev = nullptr;
    std::unique_ptr<S_Uzel> next;  // owns the next node
  };
  void ZapisDoZaznamu();
  void ZahodZa(S_Uzel* uzel);

  std::unique_ptr<S_Uzel> hlava;  // oldest entry
  S_Uzel* nejnovejsi = nullptr;
  S_Uzel* aktualni = nullptr;

 public:
  int meritko_platne = 0;
  plt::Rect client{};
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double meritko = 1.0;  // sheet units per pixel
};

// The zoom rubber band. It keeps its rectangle and start marker as state; the view draws them
// over the cached sheet (`Kresli`) and repaints on every change.
class C_ZoomObdelnik {
 public:
  C_ZoomObdelnik() = default;
  virtual ~C_ZoomObdelnik() = default;

  void NastavOkno(plt::ViewServices* okno) { this->okno = okno; }
  void Zacni(unsigned flags, int x, int y);
  void Tahni(unsigned flags, int x, int y);
  // Button up: zooms `ram` (null: `g_Ram`) to the rectangle, or by a quarter after a click.
  void Ukonci(unsigned flags, int x, int y, class CRam* ram);

  // What the view draws while a drag runs: false when there is nothing.
  bool VratObdelnik(plt::Rect& r) const;
  bool VratZnacku(plt::Rect& r) const;
  // Draws the rectangle and the marker (black, one pixel) into the target.
  void Kresli(plt::RenderTarget& t) const;

  // members, in their order
  plt::ViewServices* okno = nullptr;
  int posl_x = 0, posl_y = 0;
  int akt_x = 0, akt_y = 0;
  int dy = 0, dx = 0;
  double pomer = 0.0;
  plt::Rect znacka{};
  int start_y = 0, start_x = 0;
  double aspekt = 1.0;
  plt::Rect client{};
  int left = -1, top = 0, right = 0, bottom = 0;
  int k_left = -1, k_top = 0, k_right = 0, k_bottom = 0;  // rectangle last drawn
  bool znacka_viditelna = false;
};

extern CRam g_Ram;
extern C_ZoomObdelnik g_ZoomObdelnik;
