// examples/demo.sxml is written by this program's own writer: the test builds the demo project
// and compares it with the file. PELTO_WRITE_DEMO=1 writes the file anew.

#include <gtest/gtest.h>

#include <cstdlib>

#include "demo_projekt.h"
#include "pelto_version.h"
#include "prostredi.h"

namespace testfiles {
namespace {

using DemoProjekt = ProjektTest;

std::string CestaDema() { return Prostredi("PELTO_FIXTURES") + "../../examples/demo.sxml"; }

TEST_F(DemoProjekt, SouborOdpovidaZapisu) {
  PostavDemo(*trasa_);
  const std::string zapsano = Zapsano();
  if (!Prostredi("PELTO_WRITE_DEMO").empty()) {
    ZapisSoubor(CestaDema(), Nahrad(zapsano, data_, PELTO_INSTALL_DATA_DIR));
  }
  EXPECT_EQ(Nahrad(CtiSoubor(CestaDema()), PELTO_INSTALL_DATA_DIR, data_), zapsano);
}

TEST_F(DemoProjekt, CteSeAZapiseStejne) {
  const std::string cesta = slozka_ + "demo.sxml";
  ZapisSoubor(cesta, Nahrad(CtiSoubor(CestaDema()), PELTO_INSTALL_DATA_DIR, data_));
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(cesta, false), 0);
  EXPECT_EQ(Pocet(), 36);
  EXPECT_EQ(Zapsano(), CtiSoubor(cesta));
  if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  const std::string prikaz = "xmllint --noout --valid '" + cesta + "' 2>'" + slozka_ + "xmllint.txt'";
  EXPECT_EQ(std::system(prikaz.c_str()), 0) << CtiSoubor(slozka_ + "xmllint.txt");
}

}  // namespace
}  // namespace testfiles
