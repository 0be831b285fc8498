#pragma once
// The engine with a fixture route, a fake view, a status bar, scripted prompts and dialogs that
// note what they are asked, for the tests of the pointer and the keys. The view transform is one
// sheet unit per pixel with the origin at (-1000, -3000), so a window point is a sheet point
// moved by that origin and back without loss.

#include <algorithm>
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

// Makes the engine's dialogs as dialogs that note what they are asked.
struct FakeDialogy : I_TvurceDialogu {
  std::vector<int> viditelne;  // the dialogs shown
  bool trasa_existuje = true;  // the route table is made
  std::vector<std::string> volani;
  S_Trasa* otevreny = nullptr;  // the record the last editing dialog was filled with
  S_Trasa* v_tabulce = nullptr;

  class Dialog : public C_DialogKresli {
   public:
    Dialog(int id, FakeDialogy& d) : C_DialogKresli(id), d_(d) {}
    void UkazOkno() override { d_.viditelne.push_back(VratId()); }
    void SchovejOkno() override {
      d_.volani.push_back("skryj " + std::to_string(VratId()));
      d_.viditelne.erase(std::remove(d_.viditelne.begin(), d_.viditelne.end(), VratId()), d_.viditelne.end());
    }
    bool JeViditelne() const override {
      return std::find(d_.viditelne.begin(), d_.viditelne.end(), VratId()) != d_.viditelne.end();
    }
    void Napln(S_Trasa* r) override {
      if (VratId() == DLG_VYKOP)
        d_.volani.push_back("vykop " + plt::Format("%0.2lf", r->staniceni));
      else
        d_.otevreny = r;
    }
    void Ukaz(S_Trasa* r) override {
      d_.volani.push_back(r ? "tabulka " + plt::Format("%0.2lf", r->staniceni) : "tabulka");
    }
    void VyberPodleVykresu(S_Trasa* r) override { d_.v_tabulce = r; }
    void ZobrazPouzeTyp(int v) override { d_.volani.push_back("pouze " + std::to_string(v)); }
    void NastavStaniceni(double st) override {
      d_.volani.push_back("staniceni " + plt::Format("%0.2lf", st));
    }
    void VyberUzel(unsigned, plt::Point) override { d_.volani.push_back("uzel"); }
    void VyberPrvek(unsigned, plt::Point) override { d_.volani.push_back("prvek"); }

   private:
    FakeDialogy& d_;
  };

  std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli&) override {
    if (id == DLG_TRASA && !trasa_existuje) return nullptr;
    return std::make_unique<Dialog>(id, *this);
  }
};

class MysTest : public BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    g_ModyKresleni = C_ModyKresleni();
    g_ModyKresleni.NastavInfo();
    UvolniDrzeneKlavesy();
    g_PrehravaniZastaveno = 1;
    kresli->NastavTvurceDialogu(&dialogy);
    kresli->SetCWnd(&view);
    // the selection popup's commands, as the program's command table routes them
    view.on_command = [this](int id) {
      if (id >= 120 && id <= 135) kresli->ZavolejVyber(id - 119);
    };
    kresli->SetStatusBar(&bar);
    plt::SetPrompts(&prompts);
  }
  void TearDown() override {
    plt::SetPrompts(nullptr);
    g_ModyKresleni = C_ModyKresleni();
    UvolniDrzeneKlavesy();
    kresli->SetCWnd(nullptr);
    kresli->ZnicDialogy();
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
