#pragma once
// The tool mode of the profile view (what a click in the drawing does), the keys held down in
// it, the in-place numeric edit of a datum level, and what the keys need of the playback. The
// engine's input handlers (drawing/kresli_mys*.cpp) work on these; the picking dialogs read the
// tool mode.

#include <functional>
#include <memory>
#include <string>

#include "platform/render_target.h"
#include "platform/view_services.h"

class CKresli;
struct S_Trasa;

// Key numbers of the drawing's key messages (the view translates its toolkit's keys to these).
enum : unsigned {
  VK_RETURN = 13,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,  // Page Up
  VK_NEXT = 34,   // Page Down
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_D = 68,
  VK_K = 75,
  VK_M = 77,
  VK_P = 80,
  VK_Q = 81,
  VK_Z = 90,
  VK_ADD = 107,       // numpad +
  VK_SUBTRACT = 109,  // numpad -
  VK_OEM_COMMA = 188,
  VK_OEM_PERIOD = 190,
};

// The tool mode. All members are ints, in this order.
class C_ModyKresleni {
 public:
  C_ModyKresleni();
  virtual ~C_ModyKresleni() = default;

  // Clears pan, zoom, insert mark, insert label, move mark or label and Ctrl click.
  void Vynuluj();
  // Each sets its mode and clears the other mode flags (and the pan flag).
  void NastavZoom();
  void NastavInfo();
  void NastavPosunNiv();
  void NastavPosunSoubeh();
  void NastavVlozitKotu();
  void NastavVlozitPopis();
  // Move mark or label, persistently (the move command).
  void NastavMove();
  // The end of every click: clears zoom, move mark or label and Ctrl click.
  void KonecKliku();
  // Modes from the keys held at a click and from the click's value: Z zooms, K (or 75) inserts
  // marks, P (or 80) inserts labels, Q moves marks and labels for this click; 9 is a Ctrl click.
  void NastavPodleKlaves(int hodnota);
  // The pan flag from a pointer move's flags: exactly Shift, or exactly the middle button.
  void NastavPodleTlacitek(unsigned flags);

  int VratPanX() const { return pan_x; }
  int VratPanY() const { return pan_y; }
  void NastavPanBod(int x, int y) {
    pan_x = x;
    pan_y = y;
  }
  int VratPan() const { return pan; }
  int VratZoom() const { return zoom; }
  int VratPosunNiv() const { return posun_niv; }
  int VratPosunSoubeh() const { return posun_soubeh; }
  int VratInfo() const { return info; }
  int VratVlozitKotu() const { return vlozit_kotu; }
  int VratVlozitPopis() const { return vlozit_popis; }
  int VratMove() const { return move; }
  int VratTrvalyMove() const { return trvaly_move; }
  int VratCtrlKlik() const { return ctrl_klik; }

 private:
  void ZrusModyKrome(int* nechat);

  int pan_x = -1;  // window point of the last pan position; -1: no pan under way
  int pan_y = 0;
  int pan = 0;
  int zoom = 0;
  int posun_niv = 0;
  int posun_soubeh = 0;
  int info = 0;
  int vlozit_kotu = 0;
  int vlozit_popis = 0;
  int move = 0;
  int trvaly_move = 0;  // set by the move command; never cleared
  int ctrl_klik = 0;
};

extern C_ModyKresleni g_ModyKresleni;

// Keys held down in the drawing. The toolkit cannot be asked reliably, so the view reports every
// key going down and up, and forgets them all when it loses the focus.
void NastavDrzenouKlavesu(unsigned klavesa, bool dole);
void UvolniDrzeneKlavesy();
bool JeKlavesaDrzena(unsigned klavesa);

// 1 while the playback of simulation time series is stopped; the pointer handlers stay idle
// while it runs.
extern unsigned char g_PrehravaniZastaveno;

// The playback of simulation time series: its keys (Space, P, M, comma, full stop) reach it
// while the route has a results file.
class I_Prehravani {
 public:
  virtual ~I_Prehravani() = default;
  virtual void Klavesa(unsigned klavesa) = 0;
};

// The in-place numeric edit of a datum-plane level: a one-line box that the view makes as its
// child. It holds the pointer from when it is shown, so pointer moves over the view do not close
// it (the toolkit's own grab of the pointer is asked for too, but a desktop may refuse it or end
// it with the click that opened the box); Enter applies the value (through the engine's Enter
// key), Escape lets the pointer go, Up and Down step the value by one.
class CCiselnyEdit {
 public:
  static constexpr int ID = 1129;

  // The box over `obdelnik` (window pixels) of the view; null when the view cannot make one.
  static std::unique_ptr<CCiselnyEdit> Vytvor(CKresli& kresli, plt::ViewServices& view,
                                              const plt::Rect& obdelnik, int bod_x, int bod_y);
  virtual ~CCiselnyEdit();
  CCiselnyEdit(const CCiselnyEdit&) = delete;
  CCiselnyEdit& operator=(const CCiselnyEdit&) = delete;

  // Shown: takes the mouse (the pointer is not moved: not every desktop lets a program do it).
  void Ukaz();
  // A key the box received; true when handled here (Enter, Escape, Up, Down).
  bool OnKeyDown(unsigned klavesa);
  std::string VratText() const;
  void NastavText(const std::string& text);
  // The text selected (characters `od` to `do_`), scrolled into view, and the focus.
  void Oznac(int od, int do_);
  void PustMys();
  // The box holds the pointer: pointer moves over the view do not close it.
  bool DrziMys() const { return drzi_mys; }
  plt::EditBox& Box() { return *box; }

  // The screen point the pointer was to be moved to when the box is shown.
  int bod_x = 0;
  int bod_y = 0;

 private:
  CCiselnyEdit(CKresli& kresli, std::unique_ptr<plt::EditBox> box, int bod_x, int bod_y);
  CKresli& kresli;
  std::unique_ptr<plt::EditBox> box;
  bool drzi_mys = false;
};
