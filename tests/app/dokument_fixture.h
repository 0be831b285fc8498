#pragma once
// The document on a host that writes down what it is asked, with the route, the engine, scripted
// prompts and file dialogs, settings in memory and a scratch folder of its own.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dokument.h"
#include "drawing/fake_view.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/config.h"
#include "platform/prompt.h"
#include "skriptovany_vyber.h"
#include "slozka_testu.h"

namespace {

class ZaznamovyHost : public I_HostDokumentu {
 public:
  void PrvniAktualizace() override {
    const C_Trasa* t = C_Trasa::GetPointer();
    // what the route holds when the view is bound again: the project in hand still
    denik.push_back("update " + std::to_string(Zaznamu(t)));
    CKresli::pKresli->SetCWnd(&pohled);
  }
  void NastavCasovacZalohy(int minuty) override { denik.push_back("timer " + std::to_string(minuty)); }
  void PrizpusobKresbe() override {
    denik.push_back(std::string("zoom ") + (CKresli::pKresli->VratPrvniLine() ? "lines" : "empty"));
    CKresli::pKresli->Zoom(pohled.ClientRect(), 1);
  }
  void Invaliduj() override { denik.push_back("repaint"); }
  void TitulekZmenen() override { ++titulku; }
  void PridejNedavny(const std::string& cesta) override { nedavne.push_back(cesta); }
  wxWindow* RodicDialogu() override { return nullptr; }
  void SpustPozdeji(std::function<void()> ukol) override { pozdeji.push_back(std::move(ukol)); }
  void ZpravaStavu(const std::string& text) override { stav.push_back(text); }
  // Runs what was left for later, as the toolkit does once the command has returned.
  void SpustOdlozene() {
    while (!pozdeji.empty()) {
      auto u = std::move(pozdeji.front());
      pozdeji.erase(pozdeji.begin());
      u();
    }
  }

  static int Zaznamu(const C_Trasa* t) {
    int n = 0;
    for (const DL_Trasa* u = t ? t->hlava : nullptr; u; u = u->next) ++n;
    return n;
  }

  std::vector<std::string> denik;
  std::vector<std::string> nedavne;
  int titulku = 0;
  std::vector<std::function<void()>> pozdeji;
  std::vector<std::string> stav;
  FakeView pohled;
};

// A dialog of the engine that notes when it is hidden and what the settings were then.
class SkryvanyDialog : public C_DialogKresli {
 public:
  SkryvanyDialog(int id, std::vector<std::string>& d) : C_DialogKresli(id), denik(d) {}
  void UkazOkno() override {}
  void SchovejOkno() override {
    denik.push_back("hide " + std::to_string(CVykres::pVykres->minuty_zalohy));
  }
  bool JeViditelne() const override { return false; }
  std::vector<std::string>& denik;
};

class TvurceJednoho : public I_TvurceDialogu {
 public:
  explicit TvurceJednoho(std::vector<std::string>& d) : denik(d) {}
  std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli&) override {
    if (id != DLG_PRVEK) return nullptr;
    return std::make_unique<SkryvanyDialog>(id, denik);
  }
  std::vector<std::string>& denik;
};

// The window requests of the route, answered by the document as the view answers them.
class Pozadavky : public C_HostPohledu {
 public:
  explicit Pozadavky(CPeltoDoc& d) : dokument(d) {}
  bool PozadejUlozeni() override { return dokument.OnFileSave(); }
  bool PozadejUlozeniJako() override { return dokument.OnFileSaveAs(); }
  bool PozadejNovy() override { return dokument.OnFileNew(); }
  CPeltoDoc& dokument;
};

class Dokument : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka_ = SlozkaTestu();
    plt::SetPrompts(&prompty);
    plt::SetFileChooser(&vyber);
    plt::SetConfig(&nastaveni);
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
    kresli->NastavTvurceDialogu(&tvurce);
    kresli->SetCWnd(&host.pohled);
    trasa->hwnd_pohledu = &pozadavky;
    dokument.OnNewDocument();
  }
  void TearDown() override {
    kresli->SetCWnd(nullptr);
    kresli.reset();
    trasa.reset();
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    g_Ram.SmazHistorii();
    plt::SetPrompts(nullptr);
    plt::SetFileChooser(nullptr);
    plt::SetConfig(nullptr);
  }

  std::string Demo() {
    const char* fix = std::getenv("PELTO_FIXTURES");
    const std::string cesta = slozka_ + "demo.sxml";
    std::filesystem::copy_file(std::string(fix ? fix : "") + "../../examples/demo.sxml", cesta,
                               std::filesystem::copy_options::overwrite_existing);
    return cesta;
  }
  void Zapis(const std::string& cesta, const std::string& obsah) { ZapisSoubor(cesta, obsah); }
  static std::string Precti(const std::string& cesta) { return PrectiSoubor(cesta); }
  // A small project in hand, saved as `cesta` when one is given, then changed (unsaved).
  void ProjektVRuce(const std::string& cesta = "") {
    trasa->PridejTerenNiveletu(0.0, 250.0, NEZADANA_KOTA, 248.0, 248.0, NEZADANA_KOTA, false);
    trasa->PridejTerenNiveletu(50.0, 251.0, NEZADANA_KOTA, 248.5, 248.5, NEZADANA_KOTA, false);
    kresli->UpdatePP(false);
    if (!cesta.empty()) {
      ASSERT_TRUE(dokument.OnSaveDocument(cesta));
      dokument.SetPathName(cesta, false);
      dokument.novy = 0;
      trasa->cesta = cesta;
    }
    trasa->zmeneno = 1;
  }

  std::string slozka_;
  plt::ScriptedPrompts prompty;
  SkriptovanyVyber vyber;
  plt::MemoryConfig nastaveni;
  std::vector<std::string> dialogy;
  TvurceJednoho tvurce{dialogy};
  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
  ZaznamovyHost host;
  CPeltoDoc dokument{&host};
  Pozadavky pozadavky{dokument};
};

}  // namespace
