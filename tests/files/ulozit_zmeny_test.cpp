/*
 * Drives UlozitZmeny through a table of project states and checks the result, the question shown,
 * the save request that reaches the view, the modified flag and the fate of the lock file. The
 * lock is an ordinary file named after the project path with "^^^" added. Each row sets up trasa_
 * and vykres_, plants a lock and queues an answer before the call. A last test calls smaz_log
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "prostredi.h"

namespace testfiles {
namespace {

// A view that records the requests and answers them as told.
class ZaznamPohledu : public C_HostPohledu {
 public:
  bool PozadejUlozeni() override {
    ++ulozeni;
    return uspech;
  }
  bool PozadejUlozeniJako() override {
    ++ulozeni_jako;
    return uspech;
  }
  bool PozadejNovy() override { return uspech; }
  int ulozeni = 0;
  int ulozeni_jako = 0;
  bool uspech = true;
};

struct PromptCase {
  const char* nazev;
  bool zmeneno;
  const char* soubor;  // in the test's folder; "" unnamed
  bool zamykat;
  bool jen_pro_cteni;
  int odpoved;         // 0: no question expected
  bool ulozeni_uspeje;
  // In the table 1 follows a finished save, a discard or an unmodified project, 10 a cancel or a
  // failed save, and 0 a path that counts as unnamed.
  int vysledek;
  int ulozeni, ulozeni_jako;
  bool zmeneno_po;
  bool zamek_po;
};

using UlozitZmeny = ProjektTest;

TEST_F(UlozitZmeny, Pripady) {
  // Only the ending of the path decides whether the project has a name: "p.sxml.bak" and
  // "x.sxml/p.txt" both contain .sxml and still give 0 with no question. Case does not matter, as
  // .SXMLT and .Sew show.
  const PromptCase cases[] = {
      {"Yes saves a project in place", true, "p.sxml", true, false, plt::IDYES, true, 1, 1, 0, false, false},
      {"Yes on a template saves it", true, "p.SXMLT", false, false, plt::IDYES, true, 1, 1, 0, false, true},
      {"Yes on an old project asks for a name", true, "p.Sew", true, false, plt::IDYES, true, 1, 0, 1, false, false},
      {"Yes with a failed save stops", true, "p.sxml", true, false, plt::IDYES, false, 10, 1, 0, true, true},
      {"No discards", true, "p.sxml", true, false, plt::IDNO, true, 1, 0, 0, false, false},
      {"Cancel keeps everything", true, "p.sxml", true, false, plt::IDCANCEL, true, 10, 0, 0, true, true},
      {"unnamed", true, "", true, false, 0, true, 0, 0, 0, true, true},
      {"unknown extension counts as unnamed", true, "p.sxml.bak", true, false, 0, true, 0, 0, 0, true, true},
      {"extension only in a folder name", true, "x.sxml/p.txt", true, false, 0, true, 0, 0, 0, true, true},
      {"unmodified removes the lock", false, "p.sxml", true, false, 0, true, 1, 0, 0, false, false},
      {"lock option off", false, "p.sxml", false, false, 0, true, 1, 0, 0, false, true},
      {"read-only keeps the other's lock", true, "p.sxml", true, true, plt::IDNO, true, 1, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nazev);
    prompts_.Clear();
    ZaznamPohledu pohled;
    pohled.uspech = c.ulozeni_uspeje;
    trasa_->hwnd_pohledu = &pohled;
    trasa_->zmeneno = c.zmeneno;
    trasa_->jen_pro_cteni = c.jen_pro_cteni;
    vykres_->zamykat = c.zamykat;
    const std::string cesta = *c.soubor ? slozka_ + c.soubor : std::string();
    trasa_->cesta = cesta;
    // An unnamed project gets a lock beside it too, at p.sxml^^^, so that a removal by mistake
    // would be noticed.
    const std::string zamek = (cesta.empty() ? slozka_ + "p.sxml" : cesta) + "^^^";
    // The row "x.sxml/p.txt" needs its folder before the lock can be written.
    std::filesystem::create_directories(std::filesystem::path(zamek).parent_path());
    ZapisSoubor(zamek, "zamek");
    if (c.odpoved) prompts_.Answer(c.odpoved);

    EXPECT_EQ(trasa_->UlozitZmeny(0), c.vysledek);
    EXPECT_EQ(prompts_.shown().size(), c.odpoved ? 1u : 0u);
    // EXPECT_EQ above does not stop the test, so an empty list must be ruled out before element 0
    // is read.
    if (c.odpoved && !prompts_.shown().empty()) {
      EXPECT_EQ(prompts_.shown()[0].flags, plt::MB_YESNOCANCEL | plt::MB_ICONQUESTION);
    }
    EXPECT_EQ(pohled.ulozeni, c.ulozeni);
    EXPECT_EQ(pohled.ulozeni_jako, c.ulozeni_jako);
    EXPECT_EQ(trasa_->zmeneno != 0, c.zmeneno_po);
    EXPECT_EQ(std::filesystem::exists(zamek), c.zamek_po);
    std::filesystem::remove(zamek);
    // The view lives only for this pass of the loop; the route must not keep a pointer to it.
    trasa_->hwnd_pohledu = nullptr;
  }
}

TEST_F(UlozitZmeny, SmazLogBezSouboruNevadi) {
  // No lock exists for this path, and the call must simply return.
  trasa_->smaz_log(slozka_ + "zadny.sxml");
  ZapisSoubor(slozka_ + "a.sxml^^^", "");
  trasa_->smaz_log(slozka_ + "a.sxml");
  EXPECT_FALSE(std::filesystem::exists(slozka_ + "a.sxml^^^"));
}

}  // namespace
}  // namespace testfiles
