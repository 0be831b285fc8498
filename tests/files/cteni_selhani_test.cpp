// A project file that passes the check but whose reading fails half way: memory runs out while
// the route is built. Every place where the route's own allocations can fail is tried in turn;
// each read must fail as a whole and put back the project that was open, with its undo history,
// its profiles, its settings and its results.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "../model/edit_pomoc.h"
#include "maly_projekt.h"
#include "prostredi.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// clang links the sanitizer's allocation functions statically: they cannot be replaced here.
#define PELTO_BEZ_NAHRADY_NEW 1
#endif
#endif

namespace {
// The allocations (of the nothrow kind the route uses) still to succeed before one fails; -1 for
// none to fail. Only that one fails: memory short for a moment, as a failing read meets it.
int g_zbyva_alokaci = -1;
}  // namespace

#ifndef PELTO_BEZ_NAHRADY_NEW
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_zbyva_alokaci >= 0 && g_zbyva_alokaci-- == 0) return nullptr;
  try {
    return ::operator new(n);
  } catch (...) {
    return nullptr;
  }
}
#endif

namespace testfiles {
namespace {

using CteniSelhani = ProjektTest;

// Everything a read may change, as text.
std::string Stav(C_Trasa& t, const std::string& zapsano) {
  std::string s = test_edit::Otisk(t);
  s += plt::Format("undo %d %d %d id %d zmeneno %d bez_id %d\n", t.undo_pozice, t.undo_posledni, t.smer_undo,
                   t.posledni_id, t.zmeneno, t.bez_novych_id);
  for (const auto& p : g_ProfilyVykopu.profily) s += plt::Format("vykop %p ", static_cast<const void*>(p.get())) + p->nazev + "\n";
  for (const auto& p : g_ProfilyPotrubi.profily) s += plt::Format("potrubi %p ", static_cast<const void*>(p.get())) + p->nazev + "\n";
  return s + zapsano;  // the settings and the results as the writer gives them
}

TEST_F(CteniSelhani, CteniKtereSelzeVPolovineVratiVsechnoZpet) {
#ifdef PELTO_BEZ_NAHRADY_NEW
  GTEST_SKIP() << "the allocation functions cannot be replaced in this build";
#endif
  // The file: a project of every element kind.
  PostavMalyProjekt(*trasa_);
  trasa_->InterpolujCelyList();
  const std::string soubor = slozka_ + "cizi.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(soubor, false), 0);

  // The project in hand: another route with an undo step, a trench profile, settings of its own
  // and a result.
  auto otevri_jiny = [&] {
    trasa_ = std::make_unique<C_Trasa>();
    trasa_->verze = "2, 1, 0, 7";
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    vykres_->SetDefault();
    constexpr double N = NEZADANA_KOTA;
    trasa_->PridejTerenNiveletu(0.0, 240.0, 240.0, 237.0, 237.0, N, false);
    trasa_->PridejVykop(5.0, 0.3, 0.7, 0.3, true);
    trasa_->ZacniUpravu();
    trasa_->PridejSachtu(40.0, 241.0, 241.0, 238.0, 238.0, N, "M", 180.0, 0, false);
    trasa_->SimulPridejData(40.0, 10.0, 1.0, 5.0, 0.8, 238.5, -1001.0);
    vykres_->meritko.meritko_delka = 500;
    vykres_->legenda = 1234;
    vykres_->metoda = METODA_MANNING;
  };
  otevri_jiny();
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(soubor, false), 0);
  const std::string cele = Zapsano();
  ASSERT_EQ(Pocet(), 20);

  int selhalo = 0;
  for (int pokus = 0; pokus < 2000; ++pokus) {
    otevri_jiny();
    std::string pred = Stav(*trasa_, Zapsano());
    trasa_->zmeneno = 1;  // the writer cleared it
    g_zbyva_alokaci = pokus;
    const int vysledek = trasa_->PrectiSe_MS_XML(soubor, false);
    const bool nastalo = g_zbyva_alokaci < 0;
    g_zbyva_alokaci = -1;
    if (!nastalo) break;  // past the read's last allocation
    if (vysledek == 4) {
      ++selhalo;
      trasa_->zmeneno = 1;
      ASSERT_EQ(Stav(*trasa_, Zapsano()), pred) << "allocation " << pokus;
    } else {
      // a failure the read may get over (a trench's shape that was known already)
      ASSERT_EQ(vysledek, 0) << "allocation " << pokus;
      ASSERT_EQ(Pocet(), 20) << "allocation " << pokus << ": the read dropped what it could not build";
      ASSERT_EQ(Zapsano(), cele) << "allocation " << pokus;
    }
  }
  EXPECT_GT(selhalo, 20) << "the file should need the route's allocations many times";
}

}  // namespace
}  // namespace testfiles
