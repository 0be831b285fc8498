// What the pointer changes in the route: the grade-line and parallel-run drags, inserting and
// moving elevation marks and labels, and the in-place edit of a datum level. Every change goes
// through the edit protocol (one undo step) and ends in a rebuild of the profile.
//
// The drags are relative to the press: the pointer is never moved by the program (not every
// desktop allows it), so a drag changes the levels by the pointer's travel since the press.

#include <cmath>
#include <new>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vychozi.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

namespace {

constexpr std::uint32_t CERVENA = plt::Rgb(255, 0, 0);

// These two tests repeat the ones in kresli_mys.cpp, each private to its file. Change them
// together, or hovering and pressing would pick different records.
bool JeBodNeboSachta(const S_Trasa* r) { return r->typ == TYP_TEREN || r->typ == TYP_SACHTA; }
bool JeSoubeh(const S_Trasa* r) { return r->typ == TYP_SOUBEH; }
// Stations and levels closer than 0.01 count as one place: 12.004 is still at 12.000.
bool NaMiste(double a, double b) { return std::fabs(a - b) < 0.01; }

// A typed datum level: a whole decimal number (a comma may stand for the point) and nothing
// else but blanks around it.
bool PrectiCislo(const std::string& text, double& v) {
  // The work is done on a copy, so the caller can still quote the text as typed. "203,50" is read
  // as 203.5.
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  // n is the number of characters the number took. In "12.5 m" it stops after 4, the blank passes
  // and the m makes the whole text refused.
  const size_t n = plt::ScanDecimal(t, v);
  if (n == 0) return false;
  for (size_t i = n; i < t.size(); ++i)
    if (t[i] != ' ' && t[i] != '\t') return false;
  return true;
}

}  // namespace

double CKresli::VratPosunNivelety() const {
  // Window travel times the frame's scale gives sheet units, and the height scale turns those into
  // a level difference. 20 pixels down at frame scale 2 and height scale 100 is 0.4. Down is
  // positive, so callers subtract the result.
  return (static_cast<double>(mouse_y) - niv_start_y) * g_Ram.meritko *
         static_cast<double>(vykres->meritko_vyska_f) / 10000.0;
}

// ---- the press that begins a drag ----

void CKresli::ZacniTahNivelety(plt::Point point) {
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!tr) return;
  // Searched again at the press point with the filter, because the line current from hovering may
  // belong to another kind of record.
  SL_Line* u = NajdiNejblizsi(x_skut(point.x), y_skut(point.y), JeBodNeboSachta);
  if (!u) return;
  l_curr = u;
  S_Trasa* R = u->line->owner;
  S_Trasa* pred = tr->NajdiNejblizsiLomy(R, 1);
  S_Trasa* za = tr->NajdiNejblizsiLomy(R, 2);
  // The rubber line needs a break on both sides. Without one the function returns before it sets
  // niv_x, so no drag begins, although l_curr has already changed.
  if (!pred || !za) return;
  // All three against the datum plane of the next break, as the drag always showed them.
  const double D = za->srovnavaci_rovina;
  const double h = vykres->meritko_delka_f, v = vykres->meritko_vyska_f;
  auto xo = [&](double s) { return x_okno(plt::SaturateToInt(s * 1000.0 / h)); };
  // With the datum D at 200, level 203 and height scale 100 the sheet y is -300, above the datum
  // line. Saturating keeps extreme levels within int before they go to window coordinates.
  auto yo = [&](double z) { return y_okno(plt::SaturateToInt((D - z) * 10000.0 / v)); };
  niv_x1 = xo(pred->staniceni);
  niv_y1 = yo(pred->kota_horni);
  // niv_x also marks a running drag; INT_MAX means there is none. Moving, releasing and drawing
  // all test it, so every way out of a drag has to reset it.
  niv_x = xo(R->staniceni);
  niv_y = yo(R->kota_dolni);
  niv_x2 = xo(za->staniceni);
  niv_y2 = yo(za->kota_dolni);
  niv_start_y = point.y;
  if (view) view->RequestRepaint(false);
  PosliHostEvent(event_msg_lbdown_move_nivel, 0, R->id);
}

void CKresli::ZacniTahSoubehu(plt::Point point) {
  SL_Line* u = NajdiNejblizsi(x_skut(point.x), y_skut(point.y), JeSoubeh);
  if (!u) return;
  l_curr = u;
  const C_Line& l = *u->line;
  // sb_x1 plays the same part for this drag as niv_x does for the grade line.
  sb_x1 = x_okno(l.x1);
  sb_x2 = x_okno(l.x2);
  sb_y = y_okno(l.y1);
  sb_start_y = point.y;
}

// ---- the release ----

void CKresli::OnLButtonUp(unsigned flags, plt::Point point) {
  // A drop of a mark or label comes first and uses up the release, even when the record stays
  // where it was.
  if (PosunKotuNeboPopis()) return;
  if (!g_PrehravaniZastaveno) return;
  tazeni = false;
  C_Line* curr = l_curr ? l_curr->line : nullptr;
  S_Trasa* vlastnik = curr ? curr->owner : nullptr;
  // Only a drag that this press began changes the route: a press that ended early (a dialog
  // took it, or nothing was current) leaves it alone.
  if (g_ModyKresleni.VratPosunNiv() && vlastnik && JeBodNeboSachta(vlastnik) && niv_x != INT_MAX) {
    DokonciTahNivelety();
    return;
  }
  if (g_ModyKresleni.VratPosunSoubeh() && vlastnik && vlastnik->soubeh &&
      vlastnik->soubeh->zacatek && curr->y1 == curr->y2 && sb_x1 != INT_MAX) {
    DokonciTahSoubehu();
    return;
  }
  if (g_ModyKresleni.VratZoom()) {
    // The zoom mode serves for one rectangle, after which the pointer returns to the info mode.
    g_ZoomObdelnik.Ukonci(flags, point.x, point.y, &g_Ram);
    NastavKresliModInfo();
  }
  g_ModyKresleni.KonecKliku();
  // A drag still marked here could not be finished, for example because the current line no longer
  // fits it. It is dropped without touching the route, and the repaint removes its rubber line.
  if (niv_x != INT_MAX || sb_x1 != INT_MAX) {
    niv_x = INT_MAX;
    sb_x1 = INT_MAX;
    if (view) view->RequestRepaint(false);
  }
}

void CKresli::DokonciTahNivelety() {
  C_Trasa* tr = C_Trasa::GetPointer();
  S_Trasa* R = l_curr->line->owner;
  // Cleared before the route test so that the drag ends in either case. The shift computed below
  // needs only niv_start_y and mouse_y.
  niv_x = INT_MAX;
  if (!tr) return;
  // The undo step has to open before the first level is changed.
  tr->ZacniUpravu();
  const double H = VratPosunNivelety();
  // The old levels are kept because ZmenVyskovuKotu below is given both the old and the new value.
  // With H = 0.4 a level of 247.50 becomes 247.10.
  const double horni = R->kota_horni, dolni = R->kota_dolni;
  R->kota_horni = horni - H;
  R->kota_dolni = dolni - H;
  // The shaft's bottom moves by the same H, so its distance from the pipe levels stays the same.
  if (R->sachta) {
    const double dno = R->sachta->dolni_kota;
    R->sachta->dolni_kota = dno - H;
    tr->ZmenVyskovuKotu(R->id, R->staniceni, dno, dno - H);
  }
  R->niveleta_zadana = '*';
  tr->ZmenVyskovuKotu(R->id, R->staniceni, horni, horni - H);
  tr->ZmenVyskovuKotu(R->id, R->staniceni, dolni, dolni - H);
  tr->zmeneno = 1;
  tr->ZaznamenejZmenu();  // the record's levels and their flag changed in place
  // Interpolating comes after the new levels and the flag are in the record, so it works from the
  // moved point.
  tr->InterpolujCelyList();
  if (R->sachta && event_hwnd && prog_user_id) {
    S_Trasa* pred = tr->VratPredchoziTyp(R);
    S_Trasa* za = tr->VratDalsiTyp(R);
    // The three ids are stored before the message goes out, so they are ready when the host
    // handles it. 0 stands for no neighbour on that side.
    tr->id_sachta_pred = pred ? pred->id : 0;
    tr->id_sachta_posunuta = R->id;
    tr->id_sachta_za = za ? za->id : 0;
    PosliHostEvent(event_msg_lbup_move_nivel, 0, R->id);
  }
  Prestav();
}

void CKresli::DokonciTahSoubehu() {
  C_Trasa* tr = C_Trasa::GetPointer();
  C_Line& l = *l_curr->line;
  S_Trasa* R = l.owner;
  // The travel is scaled from window to sheet units before it is added: 10 pixels at frame scale 2
  // move a line from y 40 to 60.
  const int y = plt::SaturateToInt((static_cast<double>(mouse_y) - sb_start_y) * g_Ram.meritko +
                                   l.y1);
  sb_x1 = INT_MAX;
  if (!tr) return;
  tr->ZacniUpravu();
  l.y1 = l.y2 = y;
  R->soubeh->uroven = y;
  // Both ends of a parallel run must hold the same level, so the partner's record is changed along
  // with this one.
  if (R->soubeh->partner && R->soubeh->partner->soubeh) R->soubeh->partner->soubeh->uroven = y;
  Prestav();
}

// ---- elevation marks and labels ----

void CKresli::VlozKotu() {
  SpoctiPoziciMysi();
  C_Trasa* tr = C_Trasa::GetPointer();
  S_Trasa* vlastnik = l_curr ? l_curr->line->owner : nullptr;
  tr->ZacniUpravu();
  // Ctrl ties the mark to the record under the pointer: its level comes from the nearest one found
  // there and the owner's id goes with it. A free mark takes the pointer's own level and the id
  // -1.
  if (g_ModyKresleni.VratCtrlKlik() && vlastnik &&
      (vlastnik->sachta || vlastnik->investice || vlastnik->vlozka || vlastnik->typ == TYP_TEREN ||
       vlastnik->typ == TYP_CHRANICKA)) {
    // The defaults are set first and handed to the lookup, and the mark is then added with
    // whatever these variables hold afterwards.
    std::uint32_t barva = g_VychoziVKota.barva;
    int vyska_popisu = g_VychoziVKota.vyska_popisu;
    int orientace = g_VychoziVKota.orientace;
    const double kota = tr->VratNejblizsiVyskovouKotu(mys_kota, mys_staniceni, vlastnik, barva,
                                                      vyska_popisu, orientace);
    tr->PridejVKotu(mys_staniceni, kota, orientace, 1, barva, vyska_popisu, nullptr, vlastnik->id);
  } else {
    tr->PridejVKotu(mys_staniceni, mys_kota, g_VychoziVKota.orientace, g_VychoziVKota.vypln,
                    g_VychoziVKota.barva, g_VychoziVKota.vyska_popisu, nullptr, -1);
  }
  Prestav();
}

void CKresli::VlozPopis() {
  SpoctiPoziciMysi();
  C_Trasa* tr = C_Trasa::GetPointer();
  S_Trasa* vlastnik = l_curr ? l_curr->line->owner : nullptr;
  S_Texty texty;
  texty.radky = {S_RadekTextu{"???", 4}, S_RadekTextu{"???", 4}};
  tr->ZacniUpravu();
  // Ctrl moves only the station to that of the record; the level stays the pointer's. The text is
  // placed 2.0 further in both directions from the pointer, so a pointer at 100 / 250 puts it at
  // 102 / 252.
  const double st = g_ModyKresleni.VratCtrlKlik() && vlastnik ? vlastnik->staniceni : mys_staniceni;
  tr->PridejPopis(st, mys_kota, mys_staniceni + 2.0, mys_kota + 2.0, &texty, g_VychoziPopis.barva,
                  g_VychoziPopis.vyska_popisu, 1, 0);
  Prestav();
}

// Returns true when the release was a drop, moved or not, and OnLButtonUp then stops. False lets
// it go on with the other modes.
bool CKresli::PosunKotuNeboPopis() {
  C_Line* curr = l_curr ? l_curr->line : nullptr;
  S_Trasa* R = curr ? curr->owner : nullptr;
  const bool move = g_ModyKresleni.VratMove() != 0;
  C_Trasa* tr = C_Trasa::GetPointer();
  enum { ZADNY, KOTA, POPIS_BOD, POPIS_TEXT } co = ZADNY;
  if (move && R && tr) {
    // The cursor shown, the kind of line and the record's own data must all agree. If one differs,
    // nothing is dropped, so the user never moves something other than the cursor announced.
    if (akt_kurzor == plt::CURSOR_MOVE_KOTA && curr->TypVkt == VKT_VYSKOVA_KOTA && R->vkota)
      co = KOTA;
    else if (akt_kurzor == plt::CURSOR_MOVE_POPIS && curr->TypVkt == VKT_POPIS_BOD && R->popis)
      co = POPIS_BOD;
    else if (akt_kurzor == plt::CURSOR_MOVE_POPIS_TEXT && curr->TypVkt == VKT_POPIS_TEXT && R->popis)
      co = POPIS_TEXT;
  }
  if (co == ZADNY) {
    const bool kurzor_posunu = akt_kurzor == plt::CURSOR_MOVE_KOTA ||
                               akt_kurzor == plt::CURSOR_MOVE_POPIS ||
                               akt_kurzor == plt::CURSOR_MOVE_POPIS_TEXT;
    if (kurzor_posunu && !g_ModyKresleni.VratTrvalyMove()) NastavKurzor(plt::CURSOR_INFO);
    return false;
  }

  if (C_DialogKresli* d = VratDialog(co == KOTA ? DLG_VYSKOVA_KOTA : DLG_POPIS)) d->SchovejOkno();
  SpoctiPoziciMysi();
  // The record moves by being added anew and then removed; a drop on its own place, or one that
  // cannot be added, leaves it where it is.
  bool zmena = false;
  if (co == KOTA) {
    // k refers into the record itself, so it may be used only until VyjmiZListu(R). This is one
    // reason why the new mark is added before the old one is removed.
    const S_VKota& k = *R->vkota;
    if (!(NaMiste(mys_staniceni, R->staniceni) && NaMiste(mys_kota, k.kota))) {
      // Opened only after the place test, so a drop on the same spot leaves no empty undo step.
      tr->ZacniUpravu();
      if (tr->PridejVKotu(mys_staniceni, mys_kota, k.orientace, k.vypln, k.barva, k.vyska_popisu,
                          k.text.c_str(), -1) == 0) {
        tr->VyjmiZListu(R);
        zmena = true;
      }
    }
  } else {
    const S_Popis& p = *R->popis;
    // Both ends start from the stored values and only the dragged one is replaced: moving the
    // point leaves the text where it is, and the other way round.
    double st = R->staniceni, kota = p.kota, st_textu = p.podtrzeni_st, kota_textu = p.podtrzeni_kota;
    if (co == POPIS_BOD) {
      st = mys_staniceni;
      kota = mys_kota;
    } else {
      st_textu = mys_staniceni;
      kota_textu = mys_kota;
    }
    const bool na_miste = co == POPIS_BOD
                              ? NaMiste(st, R->staniceni) && NaMiste(kota, p.kota)
                              : NaMiste(st_textu, p.podtrzeni_st) && NaMiste(kota_textu, p.podtrzeni_kota);
    // The new label gets a copy of the texts. If memory runs out while copying, the record is left
    // alone instead of losing its text.
    S_Texty kopie;
    bool zkopirovano = true;
    try {
      if (p.texty) kopie = *p.texty;
    } catch (const std::bad_alloc&) {
      zkopirovano = false;
    }
    if (!na_miste && zkopirovano) {
      tr->ZacniUpravu();
      if (tr->PridejPopis(st, kota, st_textu, kota_textu, &kopie, p.barva, p.vyska_popisu, p.cary,
                          p.orientace) == 0) {
        tr->VyjmiZListu(R);
        zmena = true;
      }
    }
  }
  // A single move ends with this drop; the permanent mode keeps both its cursor and its state for
  // the next one.
  if (!g_ModyKresleni.VratTrvalyMove()) {
    NastavKurzor(plt::CURSOR_INFO);
    g_ModyKresleni.Vynuluj();
  }
  if (zmena) Prestav();
  return true;
}

// ---- the in-place edit of a datum level ----

void CKresli::ZacniEditSR(plt::Point point) {
  OdoznacMinulyEdit();
  l_edit = l_curr;
  C_Line& l = *l_edit->line;
  l.state = 3;
  KresliCurrEdit(&l);
  NastavKurzor(plt::CURSOR_SR_EDIT);
  // Any earlier box is closed before a new one is made, and also when there is no view to hold
  // one.
  ZrusEdit();
  if (!view) return;
  const int x = x_okno(l.x1), y = y_okno(l.y2);
  edit = CCiselnyEdit::Vytvor(*this, *view, plt::Rect{x, y - 20, x + 50, y}, point.x + 10, point.y - 20);
  if (!edit) return;
  edit->Ukaz();
  // Shown with two decimals, which is why NastavSR ignores differences up to 0.01: 203.457 appears
  // as 203.46, and confirming it unchanged must not count as a new level.
  edit->NastavText(plt::Format("%0.2lf", l.owner->srovnavaci_rovina));
  edit->Oznac(0, 30);
}

bool CKresli::KlavesaEditu(CCiselnyEdit* e, unsigned klavesa) {
  // A box already closed may still see a key on its way out; it is not the edit any more.
  if (!e || e != edit.get()) return false;
  // A key can confirm the edit and so reach ZrusEdit while the box's own OnKeyDown is still
  // running. The counter tells ZrusEdit to set the box aside, and it is destroyed only after the
  // outermost key has returned.
  ++edit_v_obsluze;
  const bool vyrizeno = e->OnKeyDown(klavesa);
  --edit_v_obsluze;
  if (edit_v_obsluze == 0) edit_ke_zruseni.clear();
  return vyrizeno;
}

// In both cases edit is empty afterwards, so the rest of the engine sees the edit as closed even
// if the box itself lives a little longer.
void CKresli::ZrusEdit() {
  if (!edit) return;
  if (edit_v_obsluze > 0)
    edit_ke_zruseni.push_back(std::move(edit));
  else
    edit.reset();
}

void CKresli::NastavSR() {
  if (!edit || !l_edit) return;
  C_Trasa* tr = C_Trasa::GetPointer();
  if (!tr) return;
  NastavKurzor(plt::CURSOR_INFO);
  S_Trasa* R = l_edit->line->owner;
  const std::string text = edit->VratText();
  double v = 0.0;
  // Empty text is valid and means giving up the typed level; only text that is not a number is
  // refused.
  if (!text.empty() && !PrectiCislo(text, v)) {
    // Refused: the box stays open for a correction.
    plt::MessageBox(dll_lang_Format(45501, "\"%s\" není číslo.", text.c_str()),
                    dll_lang_Format(45502, "Srovnávací rovina"), plt::MB_OK | plt::MB_ICONWARNING);
    NastavKurzor(plt::CURSOR_SR_EDIT);
    edit->Ukaz();
    edit->Oznac(0, 30);
    return;
  }
  tr->zmeneno = 1;
  S_Trasa* prvni_sr = tr->VratPrvniObjekt_se_SrovnRovinou();
  const double vychozi = prvni_sr ? prvni_sr->srovnavaci_rovina : 0.0;
  const bool prvni = tr->hlava && tr->hlava->data == R;
  if (!text.empty()) {
    // The first record's datum is also the drawing's starting level, so it is stored even when the
    // difference is too small for an undo step.
    if (prvni) vykres->kota_sr_pocatku = v;
    if (std::fabs(v - R->srovnavaci_rovina) > 0.01) {
      tr->ZacniUpravu();
      vykres->uziv_roviny = 1;
      // A starting level under 0.01 counts as not set and takes the level read before the change.
      if (vykres->kota_sr_pocatku < 0.01) vykres->kota_sr_pocatku = vychozi;
      tr->NastavSrovnRovinu(R, v, 0);
      // Cleared before the rebuild, because the line it points to belongs to the old set.
      l_edit = nullptr;
      Prestav();
    }
  } else {
    tr->ZacniUpravu();
    if (prvni) {
      // The question appears only if there are other user levels to remove. It comes after
      // ZacniUpravu, so a removal falls into the same undo step.
      if (tr->JsouDalsiUzivSR() &&
          plt::MessageBox(dll_lang_Format(506, "Zrušit všechny srovnávací roviny?"),
                          dll_lang_Format(507, "Uložit změny"),
                          plt::MB_YESNO | plt::MB_ICONQUESTION) == plt::IDYES)
        tr->SmazSrovnRoviny();
      vykres->uziv_roviny = 0;
      vykres->kota_sr_pocatku = 0.0;
    }
    tr->NastavSrovnRovinu(R, 0.0, 1);
    l_edit = nullptr;
    Prestav();
  }
  l_edit = nullptr;
  ZrusEdit();
}

bool CKresli::CekaNaUvolneni() const {
  if (edit) return false;  // the in-place edit holds the pointer itself
  // True while a release still has work to do: a running drag, a zoom rectangle (left is -1 when
  // there is none) or the move mode.
  return niv_x != INT_MAX || sb_x1 != INT_MAX || g_ZoomObdelnik.left != -1 ||
         g_ModyKresleni.VratMove() != 0;
}

// Abandons a drag without changing the route. With both markers at INT_MAX a release that still
// arrives finds nothing to finish.
void CKresli::ZtrataMysi() {
  tazeni = false;
  niv_x = INT_MAX;
  sb_x1 = INT_MAX;
  if (g_ZoomObdelnik.left != -1) {
    g_ZoomObdelnik.left = -1;
    g_ZoomObdelnik.k_left = -1;
    g_ZoomObdelnik.znacka_viditelna = false;
  }
  if (view) view->RequestRepaint(false);
}

// ---- what a drag shows over the sheet ----

void CKresli::KresliTahy(plt::RenderTarget& t) {
  if (niv_x == INT_MAX && sb_x1 == INT_MAX) return;
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, CERVENA});
  if (niv_x != INT_MAX) {
    // The summing is done in double, so large window coordinates cannot overflow. A point at 300
    // pressed at 310 with the pointer at 330 is drawn at 320, while the neighbours' ends stay
    // fixed.
    const int y = plt::SaturateToInt(static_cast<double>(niv_y) + mouse_y - niv_start_y);
    t.Line(niv_x1, niv_y1, niv_x, y);
    t.Line(niv_x, y, niv_x2, niv_y2);
  }
  // Unlike the grade line, sb_y already holds the moved position, since OnMouseMove updates it.
  if (sb_x1 != INT_MAX) t.Line(sb_x1, sb_y, sb_x2, sb_y);
}
