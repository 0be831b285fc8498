// The shared pieces of the dialogs and the editor pattern.

#include "dialogs/editor.h"

#include <cmath>
#include <climits>
#include <filesystem>
#include <system_error>

#include "DorvexLang/dorvexlang.h"
#include "dialogs/ciselnik.h"
#include "dialogs/vyber_vykresu.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vemlor.h"
#include "platform/encoding.h"
#include "platform/launcher.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

// Shared by all dialogs and null until NastavKresli is called, so the methods here test it before
// use.
CKresli* C_Dialog::kresli = nullptr;

// Keeps the table's order, and turns a null default caption into an empty text.
std::vector<plt::ControlSpec> Specifikace(const TabulkaOvladacu& tabulka) {
  std::vector<plt::ControlSpec> v;
  v.reserve(tabulka.size());
  for (const S_Ovladac& o : tabulka) {
    plt::ControlSpec s;
    s.id = o.id;
    s.kind = o.druh;
    s.text = o.vychozi ? o.vychozi : "";
    s.chars = o.znaku;
    s.max_length = o.max;
    s.flags = o.priznaky;
    s.image = o.obrazek;
    v.push_back(std::move(s));
  }
  return v;
}

// Id 0 skips the library. A null or empty library text falls back to vychozi, and a null vychozi
// gives an empty string.
std::string TextJazyka(int id, const char* vychozi) {
  const char* t = id ? dll_lang_GetString1ByID(id) : "";
  return t && *t ? std::string(t) : std::string(vychozi ? vychozi : "");
}

std::string F2(double v) { return plt::Format("%0.2lf", v); }

// The range is tested before the cast because converting NaN or an out-of-range double to int is
// undefined in C++. NaN goes first, as it would fail both comparisons. 2.9 gives 2 and -2.9 gives
// -2.
int Cele(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

double CisloOvladace(plt::Controls& o, int id, size_t znaku) {
  return PrevedNaCislo(std::string_view(plt::Utf8Left(o.Text(id), znaku)));
}

// An empty topic must not yield the bare folder, which exists and would be opened as a help page.
// The two parts are joined as they are, with no separator added.
std::string CestaNapovedy(const std::string& slozka_dat, const std::string& tema) {
  if (tema.empty()) return std::string();
  return slozka_dat + tema;
}

// Addresses are compared first and p->id is read only after a match, so p may point to a record
// already freed. The ID then catches a new record that was given the same address.
S_Trasa* PlatnyZaznam(C_Trasa* trasa, S_Trasa* p, int id) {
  if (!trasa || !p) return nullptr;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next)
    if (u->data == p) return p->id == id ? p : nullptr;
  return nullptr;
}

// ---- C_Dialog ----

void C_Dialog::UkazOkno() {
  if (!ovladace_) return;
  NastavTexty();
  O().ShowDialog(true);
}

void C_Dialog::SchovejOkno() {
  if (ovladace_) O().ShowDialog(false);
}

bool C_Dialog::JeViditelne() const { return ovladace_ && ovladace_->DialogShown(); }

void C_Dialog::NastavTexty() {
  for (const S_Ovladac& o : tabulka_)
    if (o.text) O().SetText(o.id, TextJazyka(o.text, o.vychozi));
}

// A topic without text ends silently, while a page that is not on disk gets a warning. The
// error_code form of exists does not throw; a failed check counts as not found.
void C_Dialog::OtevriNapovedu(int tema) {
  const std::string cesta = CestaNapovedy(GetPathEXE(), TextJazyka(tema, ""));
  if (cesta.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(cesta, ec)) {
    plt::MessageBox(dll_lang_Format(45202, "Stránka nápovědy %s nebyla nalezena.", cesta.c_str()),
                    TextJazyka(79, "Nápověda"), plt::MB_ICONWARNING);
    return;
  }
  plt::GetLauncher().OpenHelp(cesta);
}

// The flag must be set before RunModal, because OnClick reads it during the run to choose between
// ending the run and hiding the window.
int C_Dialog::SpustModalne() {
  modalni_ = true;
  const int vysledek = O().RunModal();
  modalni_ = false;
  return vysledek;
}

void C_Dialog::OnClick(int id) {
  if (id != plt::ID_ESCAPE) return;
  if (modalni_)
    O().EndModal(plt::ID_ESCAPE);
  else
    SchovejOkno();
}

void C_Dialog::OnHelp() {
  if (const int t = TemaNapovedy()) OtevriNapovedu(t);
}

// ---- the editor pattern ----

S_Trasa* C_EditorZaznamu::Zobrazeny() { return PlatnyZaznam(C_Trasa::GetPointer(), zobrazeny, id_zobrazeneho); }

// First and previous share one test, as do next and last. All four stay disabled in a modal run or
// when the shown record has left the route.
void C_EditorZaznamu::NaplnZaklad() {
  C_Trasa* t = C_Trasa::GetPointer();
  S_Trasa* z = Zobrazeny();
  O().Enable(IDC_PRIDAT, false);
  const bool pred = !modalni_ && t && z && t->VratPredchozi(z);
  const bool za = !modalni_ && t && z && t->VratDalsi(z);
  O().Enable(IDC_PRVNI, pred);
  O().Enable(IDC_PREDCHOZI, pred);
  O().Enable(IDC_DALSI, za);
  O().Enable(IDC_POSLEDNI, za);
  VyberStaniceni(30);
}

void C_EditorZaznamu::VyberStaniceni(int do_znaku) {
  O().SelectText(IDC_STANICENI, 0, do_znaku);
  O().Focus(IDC_STANICENI);
}

bool C_EditorZaznamu::Naviguj(int id) {
  C_Trasa* t = C_Trasa::GetPointer();
  S_Trasa* z = Zobrazeny();
  // Without a valid record the navigation ids still count as handled, so the caller does not try
  // them further; nothing moves.
  if (!t || !z) return id == IDC_PRVNI || id == IDC_PREDCHOZI || id == IDC_DALSI || id == IDC_POSLEDNI;
  S_Trasa* cil = nullptr;
  switch (id) {
    case IDC_PRVNI: cil = t->VratPrvni(z); break;
    case IDC_PREDCHOZI: cil = t->VratPredchozi(z); break;
    case IDC_DALSI: cil = t->VratDalsi(z); break;
    case IDC_POSLEDNI: cil = t->VratPosledni(z); break;
    default: return false;
  }
  if (!cil) return true;
  NaplnZaznamem(cil);
  if (kresli) VyberVeVykresu(*kresli, cil);
  return true;
}

// With 100.00 shown, typing 100.01 enables Add and typing 100.00 again disables it. If the shown
// record is gone, the button keeps its state.
bool C_EditorZaznamu::ZmenaStaniceni() {
  S_Trasa* z = Zobrazeny();
  if (!z) return false;
  const bool jine = std::fabs(CisloOvladace(O(), IDC_STANICENI) - z->staniceni) > 0.001;
  O().Enable(IDC_PRIDAT, jine);
  return jine;
}

void C_EditorZaznamu::PoZmene() {
  if (!kresli) return;
  kresli->UpdatePP(false);
  kresli->Kresli(true);
  kresli->UpdateTrasa();
}

// The state of the Add button is itself the mode, so it is read before Pouzij, which may refill
// the editor and disable it.
void C_EditorZaznamu::Potvrd() {
  Pouzij(O().Enabled(IDC_PRIDAT) ? 0 : 1);
  if (ovladace_ && !modalni_) VyberStaniceni(64);
}

// The typed text is saved before the list is replaced and written back last, so exchanging the
// items cannot lose it.
void C_EditorZaznamu::ObnovCiselnik(int combo, C_Ciselnik& ciselnik) {
  const std::string text = plt::Utf8Left(O().Text(combo), 63);
  ciselnik.Vyprazdni();
  ciselnik.Nacti(0);
  O().SetItems(combo, ciselnik.Jmena());
  O().SetText(combo, text);
}

void C_EditorZaznamu::OtevriSouborCiselniku(const C_Ciselnik& ciselnik) {
  if (ciselnik.cesta && !ciselnik.cesta->empty()) plt::GetLauncher().OpenFile(*ciselnik.cesta);
}
