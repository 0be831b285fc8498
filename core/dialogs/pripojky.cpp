// The connections grid of the record editor: every connection of the manhole a row of five cells
// (name, bottom level, DN, flow, angle), and always an empty row at the end for a new one.

#include <sstream>

#include "dialogs/dial_prvek.h"
#include "model/sach.h"
#include "platform/encoding.h"
#include "platform/numbers.h"

namespace {

constexpr size_t SLOUPCU = 5;
// Rows shown at least, so that a manhole without connections still shows where they go.
constexpr size_t MIN_RADKU = 4;

bool Prazdny(const plt::ListRow& r) {
  for (const std::string& c : r.cells)
    if (!c.empty()) return false;
  return true;
}

plt::ListRow PrazdnyRadek() { return plt::ListRow{-1, std::vector<std::string>(SLOUPCU)}; }

}  // namespace

void C_DialPripojky::NastavTexty(plt::Controls& o) {
  // One heading padded with spaces, as it once stood over the four rows of edits.
  std::istringstream hlavicka(TextJazyka(259, "Jméno    Dno      DN       Průtok    Úhel"));
  std::vector<std::string> sloupce;
  for (std::string s; hlavicka >> s;) sloupce.push_back(s);
  sloupce.resize(SLOUPCU);
  o.SetColumns(IDC_PRIPOJKY, sloupce);
}

void C_DialPripojky::Napln(plt::Controls& o, C_Sach* manhole) {
  nova_sachta.reset();
  sachta = manhole;
  o.Show(IDC_PRIPOJKY, true);
  o.Enable(IDC_PRIPOJKY, true);
  std::vector<plt::ListRow> radky;
  if (manhole) {
    for (SL_Prip* u = manhole->pripojky; u; u = u->next) {
      const C_Prip* p = u->pripojka;
      if (!p) continue;
      radky.push_back({-1,
                       {p->popis ? *p->popis : std::string(), F2(p->kota_dna), plt::Format("%d", Cele(p->dn)),
                        F2(p->prutok), F2(p->uhel)}});
    }
  }
  radky.push_back(PrazdnyRadek());
  while (radky.size() < MIN_RADKU) radky.push_back(PrazdnyRadek());
  o.SetRows(IDC_PRIPOJKY, radky);
  // Writing the first name always counted as an edit of the grid.
  zmeneno = manhole ? 1 : zmeneno;
}

void C_DialPripojky::PriZmene(plt::Controls& o) {
  zmeneno = 1;
  std::vector<plt::ListRow> radky = o.Rows(IDC_PRIPOJKY);
  if (radky.empty() || !Prazdny(radky.back())) {
    radky.push_back(PrazdnyRadek());
    o.SetRows(IDC_PRIPOJKY, radky);
  }
}

C_Sach* C_DialPripojky::VytvorSachtu(plt::Controls& o) {
  nova_sachta = std::make_unique<C_Sach>(TextJazyka(540, "šachta").c_str(), 180.0, 0.5, 0.5, -1000.0);
  for (plt::ListRow r : o.Rows(IDC_PRIPOJKY)) {
    // A row counts when anything is in it: a connection without a name is kept too.
    if (Prazdny(r)) continue;
    r.cells.resize(SLOUPCU);
    const std::string jmeno = plt::Utf8Left(r.cells[0], 63);
    nova_sachta->PridejPripojku(jmeno.empty() ? nullptr : jmeno.c_str(), PrevedNaCislo(std::string_view(r.cells[1])),
                                PrevedNaCislo(std::string_view(r.cells[2])),
                                PrevedNaCislo(std::string_view(r.cells[3])),
                                PrevedNaCislo(std::string_view(r.cells[4])));
  }
  return nova_sachta.get();
}
