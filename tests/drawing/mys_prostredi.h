#pragma once
// The engine with a fixture route, a fake view, a status bar, scripted prompts and dialogs that
// note what they are asked, for the tests of the pointer and the keys. The view transform is one
// sheet unit per pixel with the origin at (-1000, -3000), so a window point is a sheet point
// moved by that origin and back without loss.

#include <string>
#include <vector>

#include "builder_prostredi.h"
#include "builder_trasy.h"
#include "fake_view.h"
#include "platform/prompt.h"

struct FakeStatusBar : plt::StatusBar {
  std::vector<std::string> texts;
  void SetStatusText(int pane, const std::string& text) override {
    if (pane == 0) texts.push_back(text);
  }
};

struct FakeDialogy : I_DialogyKresleni {
  std::vector<int> viditelne;  // dialogs shown
  bool trasa_existuje = true;
  std::vector<std::string> volani;
  S_Trasa* otevreny = nullptr;  // the record the last editing dialog was opened for
  S_Trasa* v_tabulce = nullptr;
  bool Existuje(int d) override { return d != TRASA || trasa_existuje; }
  bool JeViditelny(int d) override {
    for (int v : viditelne)
      if (v == d) return true;
    return false;
  }
  void Skryj(int d) override { volani.push_back("skryj " + std::to_string(d)); }
  void VyberUzel(unsigned, plt::Point) override { volani.push_back("uzel"); }
  void VyberPrvek(unsigned, plt::Point) override { volani.push_back("prvek"); }
  void NastavStaniceni(double st) override { volani.push_back("staniceni " + plt::Format("%0.2lf", st)); }
  void VyberPodleVykresu(S_Trasa* r) override { v_tabulce = r; }
  void UkazTrasu(S_Trasa* r) override {
    volani.push_back(r ? "tabulka " + plt::Format("%0.2lf", r->staniceni) : "tabulka");
  }
  void ZobrazPouzeTyp(int v) override { volani.push_back("pouze " + std::to_string(v)); }
  void NaplnVykop(S_Trasa* r) override { volani.push_back("vykop " + plt::Format("%0.2lf", r->staniceni)); }
  void OtevriDialogPrvku(S_Trasa* r) override { otevreny = r; }
};

class MysTest : public BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    g_ModyKresleni = C_ModyKresleni();
    g_ModyKresleni.NastavInfo();
    UvolniDrzeneKlavesy();
    g_PrehravaniZastaveno = 1;
    kresli->SetCWnd(&view);
    // the selection popup's commands, as the program's command table routes them
    view.on_command = [this](int id) {
      if (id >= 120 && id <= 135) kresli->ZavolejVyber(id - 119);
    };
    kresli->SetStatusBar(&bar);
    kresli->NastavDialogy(&dialogy);
    plt::SetPrompts(&prompts);
  }
  void TearDown() override {
    plt::SetPrompts(nullptr);
    g_ModyKresleni = C_ModyKresleni();
    UvolniDrzeneKlavesy();
    kresli->SetCWnd(nullptr);
    g_Ram.SmazHistorii();
    BuilderTest::TearDown();
  }

  // The route of a fixture script, its sheet and the transform of one unit per pixel.
  void Nacti(const std::string& trasa_skript) {
    ASSERT_EQ(NactiTrasu(CestaFixture(trasa_skript)), "");
    Prestav();
  }
  void Prestav() {
    kresli->UpdatePP(false);
    Meritko(1.0);
  }
  void Meritko(double m) {
    g_Ram.SmazHistorii();
    g_Ram.client = view.client;
    g_Ram.meritko = m;
    g_Ram.x0 = -1000;
    g_Ram.y0 = -3000;
    g_Ram.x1 = g_Ram.x0 + static_cast<int>(view.client.Width() * m);
    g_Ram.y1 = g_Ram.y0 + static_cast<int>(view.client.Height() * m);
    g_Ram.UlozVyrez(g_Ram.x0, g_Ram.y0, g_Ram.x1, g_Ram.y1, m);
  }
  plt::Point Okno(int xs, int ys) { return plt::Point{kresli->x_okno(xs), kresli->y_okno(ys)}; }
  // The record of a kind at a stationing.
  S_Trasa* Zaznam(int typ, double st) {
    for (DL_Trasa* u = trasa->hlava; u; u = u->next)
      if (u->data->typ == typ && std::fabs(u->data->staniceni - st) < 0.001) return u->data;
    return nullptr;
  }
  // The first line of the record (of the kind, when given; not starting on the datum line,
  // when asked), or null.
  C_Line* Cara(const S_Trasa* r, int TypVkt = -1, bool mimo_nulu = false) {
    for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next) {
      const C_Line& l = *u->line;
      if (l.owner == r && (TypVkt < 0 || l.TypVkt == TypVkt) && !(mimo_nulu && l.y1 == 0))
        return u->line;
    }
    return nullptr;
  }
  // The window point of the middle of a line.
  plt::Point Stred(const C_Line* l) {
    return Okno(static_cast<int>((static_cast<long long>(l->x1) + l->x2) / 2),
                static_cast<int>((static_cast<long long>(l->y1) + l->y2) / 2));
  }
  void Najed(plt::Point p, unsigned flags = 0) { kresli->OnMouseMove(flags, p, trasa->hlava); }
  // A press, moves with the left button held through the points, and the release at the last.
  void Tahni(plt::Point od, std::vector<plt::Point> pres) {
    kresli->OnLButtonDown(MK_LBUTTON, od);
    plt::Point posledni = od;
    for (const plt::Point& p : pres) {
      Najed(p, MK_LBUTTON);
      posledni = p;
    }
    kresli->OnLButtonUp(0, posledni);
  }
  S_Trasa* Vlastnik() { return kresli->l_curr ? kresli->l_curr->line->owner : nullptr; }

  FakeView view;
  FakeStatusBar bar;
  FakeDialogy dialogy;
  plt::ScriptedPrompts prompts;
};
