// The tool mode of the profile view, the keys held down in it, and the in-place numeric edit.

#include "drawing/mody.h"

#include <bitset>

#include "drawing/kresli.h"
#include "platform/numbers.h"

C_ModyKresleni g_ModyKresleni;
unsigned char g_PrehravaniZastaveno = 1;

C_ModyKresleni::C_ModyKresleni() {
  pan_x = -1;
  Vynuluj();
}

// The info and the two shift modes, trvaly_move and the pan point are not touched here; at
// construction they have their values from the member initialisers.
void C_ModyKresleni::Vynuluj() {
  pan = 0;
  zoom = 0;
  vlozit_kotu = 0;
  vlozit_popis = 0;
  move = 0;
  ctrl_klik = 0;
}

// `nechat` must point to one of this object's own flags. ctrl_klik and trvaly_move are not in the
// list, so they survive a change of mode.
void C_ModyKresleni::ZrusModyKrome(int* nechat) {
  for (int* f : {&zoom, &posun_niv, &posun_soubeh, &info, &vlozit_kotu, &vlozit_popis, &move, &pan})
    if (f != nechat) *f = 0;
  *nechat = 1;
}

void C_ModyKresleni::NastavZoom() { ZrusModyKrome(&zoom); }
void C_ModyKresleni::NastavInfo() { ZrusModyKrome(&info); }
void C_ModyKresleni::NastavPosunNiv() { ZrusModyKrome(&posun_niv); }
void C_ModyKresleni::NastavPosunSoubeh() { ZrusModyKrome(&posun_soubeh); }
void C_ModyKresleni::NastavVlozitKotu() { ZrusModyKrome(&vlozit_kotu); }
void C_ModyKresleni::NastavVlozitPopis() { ZrusModyKrome(&vlozit_popis); }

void C_ModyKresleni::NastavMove() {
  ZrusModyKrome(&move);
  trvaly_move = 1;
}

// The insert, info and shift modes stay on for the next click. trvaly_move stays too, so a move
// mode set by the command can still be told from one set by Q after move is cleared.
void C_ModyKresleni::KonecKliku() {
  zoom = 0;
  move = 0;
  ctrl_klik = 0;
}

// The order decides when several keys are held. K and P clear the other modes, so Z with K ends as
// insert mark without zoom, and P wins over K. Q comes last and sets only its own flag, so it can
// stand beside an insert mode.
void C_ModyKresleni::NastavPodleKlaves(int hodnota) {
  // The values 75 and 80 are those of the K and P keys: the insert commands pass them.
  if (JeKlavesaDrzena(VK_Z)) zoom = 1;
  if (JeKlavesaDrzena(VK_K) || hodnota == 75) NastavVlozitKotu();
  if (JeKlavesaDrzena(VK_P) || hodnota == 80) NastavVlozitPopis();
  if (JeKlavesaDrzena(VK_Q)) move = 1;
  ctrl_klik = hodnota == static_cast<int>(MK_LBUTTON | MK_CONTROL) ? 1 : 0;
}

void C_ModyKresleni::NastavPodleTlacitek(unsigned flags) {
  if (flags == MK_SHIFT || flags == MK_MBUTTON) {
    pan = 1;
  } else {
    pan = 0;
    // Forgetting the last point makes the next pan start afresh instead of jumping from where the
    // previous one ended.
    pan_x = -1;
  }
}

namespace {
// Built on first use, so it is ready even for a call made while other globals are being
// constructed. There is one set of keys for the whole program.
std::bitset<256>& Drzene() {
  static std::bitset<256> klavesy;
  return klavesy;
}
}  // namespace

void NastavDrzenouKlavesu(unsigned klavesa, bool dole) {
  // Key numbers of 256 and above are ignored, since indexing a bitset past its size is undefined.
  if (klavesa < Drzene().size()) Drzene()[klavesa] = dole;
}

void UvolniDrzeneKlavesy() { Drzene().reset(); }

bool JeKlavesaDrzena(unsigned klavesa) {
  return klavesa < Drzene().size() && Drzene()[klavesa];
}

// ---- the in-place edit ----

std::unique_ptr<CCiselnyEdit> CCiselnyEdit::Vytvor(CKresli& kresli, plt::ViewServices& view,
                                                   const plt::Rect& obdelnik, int bod_x,
                                                   int bod_y) {
  // The object comes before its box because the key callback needs its address. The callback keeps
  // plain pointers to the engine and to this object, so both must live as long as the box can send
  // keys.
  std::unique_ptr<CCiselnyEdit> e(new CCiselnyEdit(kresli, nullptr, bod_x, bod_y));
  CKresli* k = &kresli;
  CCiselnyEdit* ja = e.get();
  e->box = view.CreateEditBox(obdelnik, ID,
                              [k, ja](unsigned klavesa) { return k->KlavesaEditu(ja, klavesa); });
  if (!e->box) return nullptr;
  return e;
}

CCiselnyEdit::CCiselnyEdit(CKresli& k, std::unique_ptr<plt::EditBox> b, int x, int y)
    : bod_x(x), bod_y(y), kresli(k), box(std::move(b)) {}

CCiselnyEdit::~CCiselnyEdit() {
  // The box is null when Vytvor failed to make one; PustMys is for an edit closed while it still
  // holds the mouse.
  if (box) PustMys();
}

void CCiselnyEdit::Ukaz() {
  box->CaptureMouse();
  drzi_mys = true;
}

void CCiselnyEdit::PustMys() {
  if (!drzi_mys) return;
  // Cleared before the release, so a nested or repeated call returns at once and the mouse is
  // released once for each capture.
  drzi_mys = false;
  box->ReleaseMouse();
}

std::string CCiselnyEdit::VratText() const { return box->GetText(); }

void CCiselnyEdit::NastavText(const std::string& text) { box->SetText(text); }

void CCiselnyEdit::Oznac(int od, int do_) {
  box->SetSelection(od, do_);
  box->SetFocus();
}

bool CCiselnyEdit::OnKeyDown(unsigned klavesa) {
  switch (klavesa) {
    case VK_RETURN:
      // The mouse goes first: applying the value may close the box, or refuse the value and
      // take the mouse again.
      PustMys();
      // Closing the box may destroy this object, so no member may be used after this call.
      kresli.OnKeyDown(VK_RETURN, 1, 0);
      return true;
    case VK_ESCAPE:
      PustMys();
      return true;
    case VK_UP:
    case VK_DOWN: {
      // Up lowers the value and Down raises it, as the box always did.
      const double v = PrevedNaCislo(std::string_view(VratText()));
      // The result is rewritten with two decimals: 215.3 becomes 214.30 with Up and 216.30 with
      // Down.
      NastavText(plt::Format("%0.2lf", klavesa == VK_UP ? v - 1.0 : v + 1.0));
      // The range is longer than an ordinary level, so the whole number is selected and typing
      // replaces it.
      Oznac(0, 30);
      return true;
    }
    default:
      // Other keys are reported as not handled, which leaves digits and editing keys to the box.
      return false;
  }
}
