// Working on the drawing in the real program with real pointer events: the element under the
// pointer is described in the status bar and highlighted on the canvas, and a drag of the grade
// line changes the saved levels by the pointer's travel, as one undo step that gives the saved
// file back.

#include <cmath>
#include <filesystem>

#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "prikazy.h"
#include "program_okno.h"

namespace {

std::string Obsah(const std::string& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// The text of the first element `znacka` after `od` in an XML text.
std::string Prvek(const std::string& xml, const std::string& znacka, size_t od) {
  const std::string a = "<" + znacka + ">", b = "</" + znacka + ">";
  const size_t i = xml.find(a, od);
  if (i == std::string::npos) return std::string();
  const size_t j = xml.find(b, i);
  return xml.substr(i + a.size(), j - i - a.size());
}

// Where the manhole at the stationing begins in a saved project.
size_t Sachta(const std::string& xml, const std::string& staniceni) {
  for (size_t i = xml.find("<manhole"); i != std::string::npos; i = xml.find("<manhole", i + 1))
    if (Prvek(xml, "stationing", i) == staniceni) return i;
  return std::string::npos;
}

class PraceSVykresem : public ProgramOkno {
 protected:
  // The canvas point of a sheet point, on the screen.
  wxPoint NaObrazovce(int xs, int ys) {
    CKresli& k = *CKresli::pKresli;
    return ramec_->Pohled()->ClientToScreen(wxPoint(k.x_okno(xs), k.y_okno(ys)));
  }
  // The pipe line leaving the manhole: a sloped line the manhole owns, away from any vertical.
  const C_Line* Potrubi(const S_Trasa* sachta) {
    for (const SL_Line* u = CKresli::pKresli->VratPrvniLine(); u; u = u->next)
      if (u->line->owner == sachta && u->line->TypVkt == VKT_POTRUBI) return u->line;
    return nullptr;
  }
  S_Trasa* Zaznam(int typ, double st) {
    for (DL_Trasa* u = C_Trasa::GetPointer()->hlava; u; u = u->next)
      if (u->data->typ == typ && std::fabs(u->data->staniceni - st) < 0.001) return u->data;
    return nullptr;
  }
  // A close-up of the canvas around a screen point, twice the size, for people to look at.
  void UlozVyrez(const std::string& jmeno, wxPoint kolem) {
    const wxImage platno = Platno();
    const wxPoint p = ramec_->Pohled()->ScreenToClient(kolem);
    wxRect r(p.x - 200, p.y - 120, 400, 240);
    r.Intersect(wxRect(0, 0, platno.GetWidth(), platno.GetHeight()));
    platno.GetSubImage(r).Scale(2 * r.width, 2 * r.height, wxIMAGE_QUALITY_NEAREST)
        .SaveFile(wxString::FromUTF8(slozka_ + jmeno + ".png"), wxBITMAP_TYPE_PNG);
  }
  void Pohni(wxUIActionSimulator& sim, wxPoint p) {
    sim.MouseMove(p);
    Obsluz(4);
  }
};

}  // namespace

TEST_F(PraceSVykresem, AGradeLineDragChangesTheSavedLevelsAndUndoGivesTheFileBack) {
  const std::string demo = Demo();
  ASSERT_TRUE(Spust({demo})) << "no display";
  CKresli& k = *CKresli::pKresli;
  Prikaz(ID_FILE_SAVE);
  const std::string ulozeny = Obsah(demo);
  ASSERT_FALSE(ulozeny.empty());
  const size_t s2_pred = Sachta(ulozeny, "70.00");
  ASSERT_NE(s2_pred, std::string::npos);
  ASSERT_EQ(Prvek(ulozeny, "pipe_top_level", s2_pred), "253.30");
  ASSERT_EQ(Prvek(ulozeny, "pipe_bott_level", s2_pred), "253.25");

  Prikaz(ID_MOD_NIVELETA);
  EXPECT_TRUE(ramec_->StavPrikazu().mod_niveleta);
  EXPECT_EQ(k.VratKurzor(), plt::CURSOR_NIVELETA);
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 70.0);
  ASSERT_NE(s2, nullptr);
  const C_Line* l = Potrubi(s2);
  ASSERT_NE(l, nullptr);
  // a fifth of the way along the pipe from the manhole
  const int xs = l->x1 + (l->x2 - l->x1) / 5, ys = l->y1 + (l->y2 - l->y1) / 5;
  const wxPoint start = NaObrazovce(xs, ys);
  wxUIActionSimulator sim;
  Pohni(sim, start + wxPoint(-3, 0));
  Pohni(sim, start);
  ASSERT_EQ(k.l_curr ? k.l_curr->line->owner : nullptr, s2);
  // the element under the pointer is described in the status bar
  const std::string popis = std::string(ramec_->GetStatusBar()->GetStatusText(0).utf8_str());
  EXPECT_EQ(popis.rfind("Š2", 0), 0u) << popis;
  UlozObrazovku("grade-line-hover");
  UlozVyrez("grade-line-hover-close", start);

  const int dy = 30;
  sim.MouseDown();
  Obsluz(4);
  EXPECT_TRUE(ramec_->Pohled()->HasCapture());
  for (int i = 1; i <= 3; ++i) Pohni(sim, start + wxPoint(i, dy * i / 3));
  EXPECT_TRUE(k.tazeni);
  const std::string behem = std::string(ramec_->GetStatusBar()->GetStatusText(0).utf8_str());
  EXPECT_EQ(behem.rfind("nová niveleta", 0), 0u) << behem;
  const wxImage tah = Platno();
  UlozObrazovku("grade-line-drag");
  UlozVyrez("grade-line-drag-close", start);
  sim.MouseUp();
  Obsluz();
  EXPECT_FALSE(ramec_->Pohled()->HasCapture());
  EXPECT_FALSE(k.tazeni);

  // the levels went down by the pointer's travel at the drawing's scale
  const double H = dy * g_Ram.meritko * CVykres::pVykres->meritko_vyska_f / 10000.0;
  ASSERT_GT(H, 0.05);
  s2 = Zaznam(TYP_SACHTA, 70.0);
  EXPECT_NEAR(s2->kota_horni, 253.30 - H, 1e-9);
  EXPECT_NEAR(s2->kota_dolni, 253.25 - H, 1e-9);
  // the red rubber line showed while the button was down
  long cervenych = 0;
  for (int y = 0; y < tah.GetHeight(); ++y)
    for (int x = 0; x < tah.GetWidth(); ++x)
      cervenych += tah.GetRed(x, y) > 200 && tah.GetGreen(x, y) < 80 && tah.GetBlue(x, y) < 80;
  EXPECT_GT(cervenych, 20);

  Prikaz(ID_FILE_SAVE);
  const std::string zmeneny = Obsah(demo);
  const size_t s2_po = Sachta(zmeneny, "70.00");
  ASSERT_NE(s2_po, std::string::npos);
  EXPECT_EQ(Prvek(zmeneny, "pipe_top_level", s2_po), plt::Format("%0.2lf", 253.30 - H));
  EXPECT_EQ(Prvek(zmeneny, "pipe_bott_level", s2_po), plt::Format("%0.2lf", 253.25 - H));
  EXPECT_NE(zmeneny, ulozeny);

  // one undo step, and the file saved again is the one saved before the drag
  Prikaz(ID_EDIT_UNDO);
  Prikaz(ID_FILE_SAVE);
  EXPECT_EQ(Obsah(demo), ulozeny);
  EXPECT_TRUE(prompty_.shown().empty());
  EXPECT_TRUE(Zavri());
}

TEST_F(PraceSVykresem, EscapeEndsTheToolModeAndAHeldKeyChoosesTheModeOfAClick) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  CKresli& k = *CKresli::pKresli;
  C_Trasa& trasa = *C_Trasa::GetPointer();
  Prikaz(ID_MOD_NIVELETA);
  ramec_->Pohled()->SetFocus();
  Obsluz();
  wxUIActionSimulator sim;
  sim.Char(WXK_ESCAPE);
  Obsluz();
  EXPECT_TRUE(k.JeNastavenoInfo());
  EXPECT_FALSE(ramec_->StavPrikazu().mod_niveleta);
  EXPECT_TRUE(ramec_->StavPrikazu().mod_info);
  EXPECT_EQ(k.VratKurzor(), plt::CURSOR_INFO);

  // K held at a click inserts an elevation mark there, as one undo step; letting K go and
  // leaving the window forgets it
  const int snimku = trasa.undo_posledni;
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 70.0);
  const C_Line* l = Potrubi(s2);
  const wxPoint p = NaObrazovce(l->x1 + (l->x2 - l->x1) / 2, l->y1 + (l->y2 - l->y1) / 2 - 200);
  Pohni(sim, p);
  sim.KeyDown('K');
  Obsluz(4);
  EXPECT_TRUE(JeKlavesaDrzena(VK_K));
  sim.MouseClick();
  Obsluz();
  sim.KeyUp('K');
  Obsluz(4);
  EXPECT_FALSE(JeKlavesaDrzena(VK_K));
  EXPECT_EQ(trasa.undo_posledni, snimku + 1);
  int kot = 0;
  for (DL_Trasa* u = trasa.hlava; u; u = u->next) kot += u->data->typ == TYP_VKOTA;
  EXPECT_GE(kot, 1);
  EXPECT_TRUE(k.VratNastVklKotu());
  UlozObrazovku("inserted-mark");
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}

TEST_F(PraceSVykresem, TheDatumLevelIsTypedInPlace) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  CKresli& k = *CKresli::pKresli;
  C_Trasa& trasa = *C_Trasa::GetPointer();
  // the first piece of the vertical at 35 m stands on the datum line
  S_Trasa* bod = Zaznam(TYP_TEREN, 35.0);
  ASSERT_NE(bod, nullptr);
  const C_Line* l = nullptr;
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next)
    if (u->line->owner == bod && u->line->y1 == 0 && u->line->x1 == u->line->x2) l = u->line;
  ASSERT_NE(l, nullptr);
  const wxPoint p = NaObrazovce(l->x1, (l->y1 + l->y2) / 2);
  wxUIActionSimulator sim;
  Pohni(sim, p + wxPoint(0, -2));
  Pohni(sim, p);
  ASSERT_EQ(k.l_curr ? k.l_curr->line->owner : nullptr, bod);
  sim.MouseClick();
  Obsluz();
  ASSERT_NE(k.VratEdit(), nullptr);
  auto* box = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(CCiselnyEdit::ID, ramec_->Pohled()));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->HasFocus());
  EXPECT_EQ(box->GetValue().utf8_string(), plt::Format("%0.2lf", bod->srovnavaci_rovina));
  UlozVyrez("datum-edit", p);
  // the pointer moving meanwhile does not close it: the box holds it
  Pohni(sim, p + wxPoint(40, 30));
  ASSERT_NE(k.VratEdit(), nullptr);
  const int snimku = trasa.undo_posledni;
  sim.Text("245,5");  // typed over the selected level, with a decimal comma
  Obsluz();
  sim.Char(WXK_RETURN);
  Obsluz();
  EXPECT_EQ(k.VratEdit(), nullptr);
  EXPECT_EQ(wxWindow::FindWindowById(CCiselnyEdit::ID, ramec_->Pohled()), nullptr);
  EXPECT_DOUBLE_EQ(Zaznam(TYP_TEREN, 35.0)->srovnavaci_rovina, 245.5);
  EXPECT_EQ(trasa.undo_posledni, snimku + 1);
  EXPECT_EQ(k.VratKurzor(), plt::CURSOR_INFO);
  // the canvas has the keyboard back
  EXPECT_TRUE(ramec_->Pohled()->HasFocus());
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}
