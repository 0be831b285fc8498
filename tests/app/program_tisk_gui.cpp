// Printing and the metafile from the program's menus: the demo printed into a file, the metafile
// written beside the project (never over it) or put on the clipboard, an unnamed project's
// metafile named by the user, and an empty project that has nothing to give.

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "DorvexLang/dorvexlang.h"
#include "drawing/kresli.h"
#include "drawing/tisk.h"
#include "model/trasa.h"
#include "program_okno.h"
#include "prikazy.h"

namespace {

int StranPostScriptu(const std::string& ps) {
  int n = 0;
  for (size_t i = ps.find("\n%%Page: "); i != std::string::npos; i = ps.find("\n%%Page: ", i + 1)) ++n;
  return n;
}

std::string Precti(const std::string& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

bool JeMetafile(const std::string& b) { return b.size() > 88 && b[0] == 1 && b.substr(40, 4) == " EMF"; }

}  // namespace

TEST_F(ProgramOkno, PrintFromTheMenuPrintsEveryPageOfTheSheet) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  EXPECT_TRUE(VyhodnotPrikaz(*NajdiPrikaz(ID_FILE_PRINT), ramec_->StavPrikazu(), ramec_->MaObsluhu(ID_FILE_PRINT))
                  .povoleno);
  const std::string ps = slozka_ + "tisk.ps";
  ramec_->Pohled()->Tiskarna().TiskniDoSouboru(ps);
  prompty_.Answer(plt::IDYES);  // when the sheet is taller than the paper
  Prikaz(ID_FILE_PRINT);
  ASSERT_TRUE(CKresli::pKresli->tiskova_uloha);
  const int stran = CKresli::pKresli->tiskova_uloha->rozvrh.stran;
  EXPECT_GE(stran, 2);
  EXPECT_EQ(StranPostScriptu(Precti(ps)), stran);
  for (const auto& p : prompty_.shown()) EXPECT_EQ(p.caption, dll_lang_GetString1ByID(554)) << p.text;
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, TheMetafileGoesBesideTheProjectOrOnTheClipboard) {
  const std::string demo = Demo();
  ASSERT_TRUE(Spust({demo})) << "no display";
  const std::string projekt = Precti(demo);
  Prikaz(ID_METASOUBOR);
  EXPECT_TRUE(JeMetafile(Precti(slozka_ + "demo.emf")));
  EXPECT_EQ(Precti(demo), projekt);
  EXPECT_TRUE(prompty_.shown().empty());

  wxTheClipboard->Clear();
  Prikaz(ID_METASOUBOR_SCHRANKA);
  if (!prompty_.shown().empty()) GTEST_SKIP() << "no clipboard under this display: " << prompty_.shown()[0].text;
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("image/svg+xml")));
  wxTheClipboard->Close();
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, AnUnnamedProjectsMetafileIsNamedByTheUser) {
  ASSERT_TRUE(Spust({})) << "no display";
  // nothing drawn: nothing to give, and no question for a name
  Prikaz(ID_METASOUBOR);
  Prikaz(ID_METASOUBOR_SCHRANKA);
  ASSERT_EQ(prompty_.shown().size(), 2u);
  EXPECT_EQ(prompty_.shown()[0].text, dll_lang_GetString1ByID(45305));
  EXPECT_TRUE(vyber_.zadosti.empty());
  // printing is not offered while the route is empty
  EXPECT_FALSE(VyhodnotPrikaz(*NajdiPrikaz(ID_FILE_PRINT), ramec_->StavPrikazu(), true).povoleno);

  // a drawing without a project file: the user names the metafile
  CKresli::pKresli->PridejLine(0, 0, 5000, 1000, nullptr, VKT_POTRUBI);
  const std::string emf = slozka_ + "vlastni.emf";
  vyber_.odpovedi.push_back(emf);
  Prikaz(ID_METASOUBOR);
  ASSERT_EQ(vyber_.zadosti.size(), 1u);
  EXPECT_FALSE(vyber_.zadosti[0].open);
  EXPECT_EQ(vyber_.zadosti[0].file_name, "vykres.emf");
  EXPECT_TRUE(JeMetafile(Precti(emf)));
  EXPECT_EQ(prompty_.shown().size(), 2u);
  EXPECT_TRUE(Zavri());
}
