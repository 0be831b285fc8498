// The project commands in the real program window, sent from its menu with the file dialog
// answered from a script: the lock file of an opened project, Save in place, the lock gone when
// the window closes; a project another computer holds; the autosave copy after its interval and
// while a dialog is open; the interval dialog itself; a template; and the repair of a project
// whose document type cannot be loaded.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <deque>
#include <functional>
#include <memory>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/config.h"
#include "program_okno.h"
#include "slozka_testu.h"
#include "texty.h"
#include "zaloha.h"
#include "zamek.h"

namespace {

class ProjektOkno : public ProgramOkno {
 protected:
  static std::string Precti(const std::string& cesta) { return PrectiSoubor(cesta); }
  static bool Existuje(const std::string& cesta) { return std::filesystem::exists(cesta); }

  // Settings the program finds at its start.
  void Nastaveni(const std::string& text) {
    std::filesystem::create_directories(slozka_ + "config/pelto");
    Zapis(slozka_ + "config/pelto/pelto.conf", text);
  }

  // Lets the program run until `hotovo` holds, at most `ms` milliseconds.
  bool Cekej(const std::function<bool()>& hotovo, int ms = 5000) {
    const wxLongLong konec = wxGetLocalTimeMillis() + ms;
    while (!hotovo()) {
      if (wxGetLocalTimeMillis() > konec) return false;
      Obsluz(2);
    }
    return true;
  }

  // A change to the project, as the input-flow dialog makes it.
  static void Zmen() {
    C_Trasa& trasa = *C_Trasa::GetPointer();
    trasa.pritok += 12.5;
    trasa.zmeneno = 1;
  }

  // Runs `krok` inside the modal loop that the command opens, every 20 ms until it says it is
  // done; steps given meanwhile run after it, in turn. A timer drives them: an event that posts
  // itself again would never let the toolkit's own waits end.
  void VModalnimOkne(std::function<bool()> krok) {
    kroky_.push_back(std::move(krok));
    if (!casovac_kroku_) {
      casovac_kroku_ = std::make_unique<wxTimer>();
      casovac_kroku_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (kroky_.empty()) return;
        const std::function<bool()> k = kroky_.front();
        if (k()) kroky_.pop_front();
      });
    }
    if (!casovac_kroku_->IsRunning()) casovac_kroku_->Start(20);
  }
  void TearDown() override {
    casovac_kroku_.reset();
    ProgramOkno::TearDown();
  }

  static wxDialog* Zadani() {
    auto* d = wxDynamicCast(wxWindow::FindWindowById(137), wxDialog);
    return d && d->IsModal() ? d : nullptr;
  }
  std::deque<std::function<bool()>> kroky_;
  std::unique_ptr<wxTimer> casovac_kroku_;

  static void Odpovez(wxDialog* d, const std::string& text) {
    auto* edit = wxDynamicCast(d->FindWindow(1005), wxTextCtrl);
    edit->SetValue(wxString::FromUTF8(text.c_str()));
    auto* tlacitko = wxDynamicCast(d->FindWindow(1), wxButton);
    wxCommandEvent e(wxEVT_BUTTON, 1);
    e.SetEventObject(tlacitko);
    tlacitko->GetEventHandler()->ProcessEvent(e);
  }
};

}  // namespace

TEST_F(ProjektOkno, OpenSaveAndCloseFromTheMenuKeepTheLockAndTheBytes) {
  ASSERT_TRUE(Spust({})) << "no display";
  const std::string demo = Demo();
  vyber_.odpovedi = {demo};
  Prikaz(ID_FILE_OPEN);
  ASSERT_NE(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_EQ(ramec_->Dokument().GetTitle(), demo);
  EXPECT_EQ(std::string(ramec_->GetTitle().utf8_str()), demo + " - Pelto");
  ASSERT_EQ(vyber_.zadosti.size(), 1u);
  EXPECT_TRUE(vyber_.zadosti[0].open);

  // its lock: eight lines naming this computer
  const std::string zamek = Precti(CestaZamku(demo));
  EXPECT_EQ(std::count(zamek.begin(), zamek.end(), '\n'), 8);
  EXPECT_EQ(zamek.substr(0, zamek.find('\n')), TatoIdentita().pocitac);

  // Save writes the project where it is, and again the same bytes
  std::filesystem::remove(demo);
  Prikaz(ID_FILE_SAVE);
  const std::string prvni = Precti(demo);
  ASSERT_NE(prvni.find("</sewer>"), std::string::npos);
  Prikaz(ID_FILE_SAVE);
  EXPECT_TRUE(Precti(demo) == prvni);
  EXPECT_EQ(vyber_.zadosti.size(), 1u) << "Save asks no name";
  // and what it wrote opens as the project it was
  vyber_.odpovedi = {demo};
  Prikaz(ID_FILE_OPEN);
  Prikaz(ID_FILE_SAVE);
  EXPECT_TRUE(Precti(demo) == prvni);

  EXPECT_TRUE(prompty_.shown().empty()) << prompty_.shown().front().text;
  EXPECT_TRUE(Zavri());
  EXPECT_FALSE(Existuje(CestaZamku(demo)));
}

TEST_F(ProjektOkno, AProjectAnotherComputerHoldsOpensReadOnlyAndItsLockStays) {
  const std::string demo = Demo();
  const std::string cizi = TextZamku({"kancelar-2", "novakova"}, std::time(nullptr) - 120);
  Zapis(CestaZamku(demo), cizi);
  ASSERT_TRUE(Spust({})) << "no display";
  vyber_.odpovedi = {demo};
  Prikaz(ID_FILE_OPEN);
  ASSERT_NE(C_Trasa::GetPointer()->hlava, nullptr);
  ASSERT_EQ(prompty_.shown().size(), 1u);
  EXPECT_NE(prompty_.shown()[0].text.find("kancelar-2"), std::string::npos) << prompty_.shown()[0].text;
  EXPECT_NE(prompty_.shown()[0].text.find("novakova"), std::string::npos);
  EXPECT_EQ(C_Trasa::GetPointer()->jen_pro_cteni, 1);
  EXPECT_EQ(Precti(CestaZamku(demo)), cizi);
  EXPECT_TRUE(Zavri());
  EXPECT_EQ(Precti(CestaZamku(demo)), cizi);
}

TEST_F(ProjektOkno, TheAutosaveCopyAppearsAfterItsIntervalAndOpensAsTheSameProject) {
  // one minute of the interval lasts a fifth of a second here
  Nastaveni("[sew_autosave]\nsew_time=1\nsew_unit_ms=200\n");
  const std::string demo = Demo();
  ASSERT_TRUE(Spust({demo})) << "no display";
  const std::string kopie = CestaZalohy(demo);
  // an unchanged project leaves the copy alone
  Obsluz(100);
  EXPECT_FALSE(Existuje(kopie));
  Zmen();
  ASSERT_TRUE(Cekej([&] { return Existuje(kopie); }));
  EXPECT_EQ(C_Trasa::GetPointer()->zmeneno, 1) << "the project itself still counts as unsaved";
  std::string zapis;
  ASSERT_EQ(C_Trasa::GetPointer()->SestavXML(zapis, false), 0);
  EXPECT_TRUE(Precti(kopie) == zapis);

  // the copy, opened as a project, is the changed project
  const std::string z_kopie = slozka_ + "z_kopie.sxml";
  std::filesystem::copy_file(kopie, z_kopie);
  vyber_.odpovedi = {z_kopie};
  prompty_.Answer(plt::IDNO);  // the changes to the demo are not saved
  Prikaz(ID_FILE_OPEN);
  EXPECT_EQ(ramec_->Dokument().GetPathName(), z_kopie);
  std::string znovu;
  ASSERT_EQ(C_Trasa::GetPointer()->SestavXML(znovu, false), 0);
  EXPECT_TRUE(znovu == zapis);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProjektOkno, TheIntervalDialogSetsTheIntervalWhileTheAutosaveWaits) {
  Nastaveni("[sew_autosave]\nsew_time=1\nsew_unit_ms=100\n");
  const std::string demo = Demo();
  ASSERT_TRUE(Spust({demo})) << "no display";
  const std::string kopie = CestaZalohy(demo);
  Zmen();
  bool videl_prazdno = false;
  int zobrazeni = 0;
  std::string titulek, popis;
  wxLongLong zacatek = 0;
  VModalnimOkne([&] {
    wxDialog* d = Zadani();
    if (!d) return false;
    if (zacatek == 0) zacatek = wxGetLocalTimeMillis();
    // half a second of an open dialog: five intervals, and no copy
    if (wxGetLocalTimeMillis() - zacatek < 500) return false;
    videl_prazdno = !Existuje(kopie);
    titulek = std::string(d->GetTitle().utf8_str());
    popis = std::string(wxDynamicCast(d->FindWindow(1004), wxStaticText)->GetLabel().utf8_str());
    UlozObrazovku("interval");
    ++zobrazeni;
    Odpovez(d, "700");  // out of range: told, and the dialog comes again
    VModalnimOkne([&] {
      wxDialog* d2 = Zadani();
      if (!d2) return false;
      ++zobrazeni;
      Odpovez(d2, " 3\n");
      return true;
    });
    return true;
  });
  Prikaz(ID_AUTOMATICKE_UKLADANI);
  EXPECT_EQ(zobrazeni, 2);
  EXPECT_TRUE(videl_prazdno);
  EXPECT_EQ(titulek, TextNeboVychozi(109, ""));
  EXPECT_EQ(popis, TextNeboVychozi(110, ""));
  ASSERT_EQ(prompty_.shown().size(), 1u);
  EXPECT_NE(prompty_.shown()[0].text.find("600"), std::string::npos) << prompty_.shown()[0].text;
  EXPECT_EQ(CVykres::pVykres->minuty_zalohy, 3);
  EXPECT_EQ(plt::GetConfig().ReadInt("sew_autosave", "sew_time", -1), 3);
  // the copy that had to wait is written once the dialog is gone
  EXPECT_TRUE(Cekej([&] { return Existuje(kopie); }));

  // 0 switches autosave off
  std::filesystem::remove(kopie);
  VModalnimOkne([&] {
    wxDialog* d = Zadani();
    if (!d) return false;
    Odpovez(d, "0");
    return true;
  });
  Prikaz(ID_AUTOMATICKE_UKLADANI);
  EXPECT_EQ(plt::GetConfig().ReadInt("sew_autosave", "sew_time", -1), 0);
  Obsluz(100);
  EXPECT_FALSE(Existuje(kopie));
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProjektOkno, ATemplateFromTheMenuGivesAnUnnamedProjectWithItsSettings) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  const std::string sablona = slozka_ + "vzor.sxmlt";
  CVykres::pVykres->metoda = 3;
  ASSERT_EQ(C_Trasa::GetPointer()->ZapisSe_XML(sablona, false), 0);
  CVykres::pVykres->metoda = 1;
  vyber_.odpovedi = {sablona};
  Prikaz(ID_NOVY_PODLE_SABLONY);
  EXPECT_EQ(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_EQ(CVykres::pVykres->metoda, 3);
  EXPECT_EQ(ramec_->Dokument().GetTitle(), TextNovehoProjektu());
  EXPECT_FALSE(Existuje(CestaZamku(sablona)));
  // the route table comes up for the new project; the canvas under it is empty
  C_DialogKresli* tabulka = CKresli::pKresli->VratDialog(DLG_TRASA);
  ASSERT_NE(tabulka, nullptr);
  EXPECT_TRUE(tabulka->JeViditelne());
  tabulka->SchovejOkno();
  EXPECT_EQ(Inkoust(Platno()), 0);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProjektOkno, AProjectWhoseDocumentTypeCannotBeLoadedIsOfferedItsRepairedCopy) {
  const std::string demo = Demo();
  const std::string obsah = SJinouDeklaraci(Precti(demo), "<!DOCTYPE sewer SYSTEM \"C:\\Program Files\\Dorvex\\kanal.dtd\">");
  const std::string vadny = slozka_ + "Stoka.sxml";
  Zapis(vadny, obsah);
  const std::string kopie = slozka_ + "STOKA__O.SXML";
  ASSERT_TRUE(Spust({})) << "no display";
  vyber_.odpovedi = {vadny, kopie};
  Prikaz(ID_FILE_OPEN);
  // the parser's message, then the repair's
  ASSERT_EQ(prompty_.shown().size(), 2u);
  EXPECT_NE(prompty_.shown()[1].text.find(kopie), std::string::npos) << prompty_.shown()[1].text;
  ASSERT_EQ(vyber_.zadosti.size(), 2u);
  EXPECT_EQ(vyber_.zadosti[1].file_name, "STOKA__O.SXML");
  ASSERT_NE(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_EQ(ramec_->Dokument().GetPathName(), kopie);
  EXPECT_EQ(std::string(ramec_->GetTitle().utf8_str()), kopie + " - Pelto");
  EXPECT_GT(Inkoust(Platno()), 1000);
  EXPECT_TRUE(Zavri());
}
