/*
 * Feeds .sew project text to C_Trasa::PrectiSe and checks what it leaves behind. Whole-file tests
 * take fixtures from disk, while Cti turns a short literal into a stream to try a single rule. The
 * results land in two places: points and simulation results in trasa_, settings in the object
 * behind CVykres::pVykres, which stays when trasa_ is replaced. The return code is 0 for success,
 * minus the line number for a bad line and 1 for a file that does not exist. The last test calls
 * the static field readers directly, and ProjektTest gives each test fresh state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "files/sew_cteni.h"
#include "files/sew_pole.h"
#include "prostredi.h"
#include "sew_pomoc.h"

namespace testfiles {
namespace {

// The parts are joined with no separator, so PELTO_FIXTURES has to end with a slash. When it is
// unset, the path becomes relative, starting at files/sew/.
std::string Fixture(const char* jmeno) { return Prostredi("PELTO_FIXTURES") + "files/sew/" + jmeno; }

class CteniSew : public ProjektTest {
 protected:
  // Reads UTF-8 text as the code-page-1250 file it stands for.
  int Cti(const std::string& text, const std::string& cesta = "projekt.sew") {
    // The conversion matters for length limits: each Czech letter becomes one byte, so the
    // 32-character name in ChybneRadkyHlasiSvaCisla is 32 bytes here but 38 in UTF-8.
    std::string bajty;
    plt::Utf8ToCp1250Replacing(text, bajty);
    std::istringstream s(bajty);
    // The content comes from the stream alone; cesta is only the name the project gets, so it need
    // not exist on disk.
    return trasa_->PrectiSe(s, cesta);
  }
  // kolikaty counts from 0 among the items of one type, in list order: Prvni(TYP_SACHTA, 1) is the
  // second manhole. Null means the route has too few of them.
  S_Trasa* Prvni(int typ, int kolikaty = 0) const { return ProjektTest::Prvni(typ, kolikaty); }
};

TEST_F(CteniSew, SouborSeVsemiSekcemi) {
  const std::string cesta = Fixture("vsechno.sew");
  ASSERT_EQ(trasa_->PrectiSe(cesta), 0) << trasa_->posledni_chyba;
  EXPECT_EQ(trasa_->cesta, cesta);
  // Only the last three characters are replaced, so the dot stays and vsechno.sew gives
  // vsechno.DXF.
  EXPECT_EQ(trasa_->cesta_pruvodni, cesta.substr(0, cesta.size() - 3) + "DXF");

  // The point at 10.005 gave way to the manhole at 10; the line after [END] is not read.
  std::vector<double> body;
  // Stations are gathered in list order, so the comparison below catches a wrong order or a
  // surplus point as well as a wrong value.
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
    if (u->data->typ == TYP_TEREN) body.push_back(u->data->staniceni);
  }
  EXPECT_EQ(body, (std::vector<double>{0.0, 25.5, 60.0}));
  const S_Trasa* t0 = Prvni(TYP_TEREN);
  EXPECT_EQ(t0->teren, 250.0);
  EXPECT_EQ(t0->upr_teren, 250.2);
  EXPECT_EQ(t0->kota_horni, 247.5);
  EXPECT_EQ(t0->podsyp, 0.1);
  EXPECT_EQ(Prvni(TYP_TEREN, 1)->teren_zadan, ' ');

  const S_Trasa* s1 = Prvni(TYP_SACHTA);
  // ASSERT ends the test here, where EXPECT would go on and dereference a null pointer in the
  // lines below.
  ASSERT_TRUE(s1 && s1->sachta);
  EXPECT_EQ(s1->staniceni, 10.0);
  EXPECT_EQ(s1->sachta->popis.value_or("-"), "Š1");
  EXPECT_EQ(s1->kota_dolni, 248.0) << "the fifth field is the downstream level";
  EXPECT_EQ(s1->kota_horni, 248.05);
  EXPECT_EQ(s1->sachta->dolni_okraj, 0.6);
  EXPECT_EQ(s1->sachta->horni_okraj, 0.4);
  EXPECT_EQ(s1->sachta->kota_poklopu, 250.55);
  EXPECT_EQ(s1->uziv_sr, 1);
  EXPECT_EQ(s1->srovnavaci_rovina, 245.0);
  ASSERT_TRUE(s1->sachta->pripojky && s1->sachta->pripojky->next);
  const C_Prip& p1 = *s1->sachta->pripojky->pripojka;
  EXPECT_EQ(p1.popis.value_or("-"), "přípojka č. 1");
  EXPECT_DOUBLE_EQ(p1.kota_dna, 249.0) << "a depth below the manhole's terrain";
  EXPECT_EQ(p1.dn, 150.0);
  EXPECT_EQ(s1->sachta->pripojky->next->pripojka->kota_dna, 248.9);

  // The second manhole has no terrain and its downstream level is a depth: it is measured from
  // the terrain interpolated between 10 (250.50) and 60 (251.00).
  const S_Trasa* s2 = Prvni(TYP_SACHTA, 1);
  EXPECT_EQ(s2->sachta->uhel, 175.5);
  EXPECT_EQ(s2->sachta->atyp, 1);
  // The terrain rises 0.50 over 50, or 0.01 per unit, so 250.8 is the level at station 40. A depth
  // of 2.0 under it gives the 248.8 expected below. Interpolated and subtracted levels are
  // compared with EXPECT_DOUBLE_EQ, which allows for rounding; numbers taken straight from a field
  // are compared exactly.
  EXPECT_DOUBLE_EQ(s2->teren, 250.8);
  EXPECT_DOUBLE_EQ(s2->kota_dolni, 248.8);
  EXPECT_DOUBLE_EQ(s2->kota_horni, 248.8);
  EXPECT_EQ(s2->niveleta_zadana, '*');

  const S_Trasa* m2 = Prvni(TYP_MATERIAL, 1);
  EXPECT_EQ(m2->material->tvar, 2);
  EXPECT_EQ(m2->material->dn, 400.0);
  // The f suffix is needed: 0.0015 rounded to float is not the same number as the double 0.0015,
  // and EXPECT_EQ compares exactly.
  EXPECT_EQ(m2->material->drsnost, 0.0015f);
  EXPECT_EQ(m2->material->manning, -1.0f);
  EXPECT_EQ(m2->material->popis.value_or("-"), "beton");

  const S_Investice& i1 = *Prvni(TYP_INVESTICE)->investice;
  EXPECT_EQ(i1.dn, 800.0);
  EXPECT_EQ(i1.dn2, 600.0);
  EXPECT_DOUBLE_EQ(i1.dno, 250.55 - 1.2);
  EXPECT_EQ(i1.popis.value_or("-"), "kabel ČEZ");
  const S_Investice& i2 = *Prvni(TYP_INVESTICE, 1)->investice;
  EXPECT_EQ(i2.dn, 1000.0);
  EXPECT_EQ(i2.dn2, 0.0);
  EXPECT_EQ(i2.dno, 247.2);

  EXPECT_EQ(Prvni(TYP_VLOZKA)->vlozka->leva, 1);
  const S_Vlozka& v2 = *Prvni(TYP_VLOZKA, 1)->vlozka;
  EXPECT_EQ(v2.leva, 0);
  // The same -1000.0 that PrectiDouble gives for a "#" field, so it marks a value not given.
  EXPECT_EQ(v2.prutok, -1000.0);
  EXPECT_EQ(v2.popis.value_or("-"), "");

  const S_Trasa* ch = Prvni(TYP_CHRANICKA);
  EXPECT_EQ(ch->chranicka->zacatek, 1);
  EXPECT_EQ(ch->chranicka->dn, 400);
  ASSERT_TRUE(ch->chranicka->partner);
  EXPECT_EQ(ch->chranicka->partner->staniceni, 22.0);
  const S_Trasa* so = Prvni(TYP_SOUBEH);
  EXPECT_EQ(so->soubeh->uroven, -2);
  EXPECT_EQ(so->soubeh->popis.value_or("-"), "souběh vody");
  // Both ends of a pair carry one ID.
  EXPECT_EQ(so->id, so->soubeh->partner->id);

  EXPECT_EQ(Prvni(TYP_VYKOP, 1)->vykop->sd, 1.2);
  EXPECT_FALSE(Prvni(TYP_VYKOP)->vykop->nazev_profilu.empty()) << "the shape is registered";
  EXPECT_EQ(Prvni(TYP_KULTURA)->kultura->nazev.value_or("-"), "orná půda");
  EXPECT_EQ(Prvni(TYP_KATASTR)->katastr->nazev.value_or("-"), "Brno-Líšeň");
  EXPECT_EQ(Prvni(TYP_PARCELA)->parcela->nazev.value_or("-"), "123/4");
  EXPECT_EQ(Prvni(TYP_POVODI)->povodi->nazev.value_or("-"), "povodí A");

  const S_Trasa* k = Prvni(TYP_VKOTA);
  EXPECT_EQ(k->id, -1);
  EXPECT_EQ(k->vkota->kota, 248.0);
  EXPECT_EQ(k->vkota->barva, 255u);
  EXPECT_EQ(k->vkota->text, "");
  const S_Popis& po = *Prvni(TYP_POPIS)->popis;
  EXPECT_EQ(po.podtrzeni_st, 29.0);
  EXPECT_EQ(po.vyska_popisu, 25);
  EXPECT_EQ(po.cary, 1);
  ASSERT_EQ(po.texty->Pocet(), 2);
  EXPECT_EQ(po.texty->radky[1].text, "druhý\třádek s tabulátorem");

  ASSERT_EQ(trasa_->simulace.Pocet(), 2);
  // A result line with six fields leaves -1001.0 here, as HodnotyPoli shows; this differs from the
  // -1000.0 of a "#" field.
  EXPECT_EQ(trasa_->simulace.Vrat(0)->max_level_in, -1001.0);
  EXPECT_EQ(trasa_->simulace.Vrat(1)->max_level_in, 248.2);

  const CVykres& n = *CVykres::pVykres;
  EXPECT_EQ(n.ramecek_left, 1001) << "a settings number is truncated";
  EXPECT_EQ(n.font, "Liberation Sans CE");
  EXPECT_EQ(n.uzemi.text, "ÚZEMÍ – obec");
  EXPECT_EQ(n.meritko.vyska_popisu, 29);
  EXPECT_EQ(n.nazvy_sachet.start, 2256);
  EXPECT_EQ(n.kota_upr_terenu.text, "KÓTA UT ze simulace") << "the last title wins";
  EXPECT_EQ(n.barva_hl, 65535u);
  EXPECT_EQ(trasa_->zmeneno, 0);
}

TEST_F(CteniSew, KonceRadkuCrLfCtouStejne) {
  ASSERT_EQ(trasa_->PrectiSe(Fixture("vsechno.sew")), 0);
  const std::string lf = VypisTrasy(*trasa_);
  // Taken by value, because the next read writes its settings into the same object.
  const CVykres po_lf = *CVykres::pVykres;
  // The second read has to start where the first did. Without the defaults, settings left from the
  // first read could hide a key missed in the CRLF file, and a profile registry or counter carried
  // over could make the two listings differ.
  vykres_->SetDefault();
  g_ProfilyVykopu.SmazVse();
  g_PocitadloProfilu = 0;
  trasa_ = std::make_unique<C_Trasa>();  // with IDs from the start again
  ASSERT_EQ(trasa_->PrectiSe(Fixture("vsechno_crlf.sew")), 0);
  EXPECT_EQ(VypisTrasy(*trasa_), lf);
  EXPECT_TRUE(*CVykres::pVykres == po_lf);
}

TEST_F(CteniSew, NastaveniJakoZProjektuXml) {
  const std::string xml = data_ + "nastaveni.sxml";
  // The copy lies beside the sewer.dtd that SetUp put into the data folder.
  std::filesystem::copy_file(Fixture("vsechno_nastaveni.sxml"), xml);
  ASSERT_EQ(trasa_->PrectiSe_MS_XML(xml, false), 0);
  const CVykres z_xml = *CVykres::pVykres;
  // Back to the defaults, so that a setting the .sew reader misses shows up as a difference
  // instead of keeping its value from the XML.
  vykres_->SetDefault();
  ASSERT_EQ(trasa_->PrectiSe(Fixture("vsechno.sew")), 0);
  CVykres ze_sew = *CVykres::pVykres;
  // The project file does not hold the scale row's value height.
  EXPECT_EQ(ze_sew.meritko.vyska_popisu, 29);
  EXPECT_NE(z_xml.meritko.vyska_popisu, 29);
  // Evens out the one known difference, so the comparison of the whole record below covers all the
  // other settings.
  ze_sew.meritko.vyska_popisu = z_xml.meritko.vyska_popisu;
  EXPECT_TRUE(ze_sew == z_xml);
  // Equality alone would also hold if both readers skipped this value in the same way, so the
  // number itself is checked too.
  EXPECT_EQ(ze_sew.kota_terenu.konec, 191);
  EXPECT_EQ(z_xml.kota_terenu.konec, 191);
}

// Every header and key name of the settings part: as a line of an object section each switches
// the state, so the number line after it is not read as a point.
TEST_F(CteniSew, VsechnyNazvyBlokuAKlicu) {
  const char* const kNazvy[] = {
      "[RAMECEK]", "[VYSKOVE_KOTY]", "[ramecek]", "[vyskove_koty]", "[left]", "[top]", "[right]", "[bottom]",
      "[text]", "[vyska]", "[vyska_popisu]", "[prumer]", "[start]", "[end]", "[SKLADACI_ZNACKY]",
      "[skladaci_znacky]", "[vzdalenost]", "[FONT]", "[font]", "[UZEMI]", "[uzemi]", "[POVRCH_UZEMI]",
      "[povrch_uzemi]", "[PARCELY]", "[parcely]", "[POVODI]", "[povodi]", "[VZDALENOST_SACHET]",
      "[vzdalenost_sachet]", "[NAZVY_SACHET]", "[nazvy_sachet]", "[ORIENTACE_SACHET]", "[orientace_sachet]",
      "[NADPIS]", "[nadpis]", "[MERITKO]", "[meritko]", "[meritko_delka]", "[meritko_vyska]", "[KOTA_UPR_TERENU]",
      "[kota_upr_terenu]", "[HLOUBKA_VYKOPU]", "[hloubka_vykopu]", "[KOTA_DNA_POTRUBI]", "[kota_dna_potrubi]",
      "[KOTA_TERENU]", "[kota_terenu]", "[SROVNAVACI_ROVINA]", "[STANICENI]", "[SKLON_DELKA]", "[sklon_delka]",
      "[DN_MATERIAL_DELKA]", "[dn_material_delka]", "[KAPACITA_RYCHLOST]", "[kapacita_rychlost]",
      "[NAVR_PRUTOK_RYCHLOST]", "[navr_prutok_rychlost]", "[BARVY]", "[OTOC_NAZVY_SACHET]", "[otoc_nazvy_sachet]",
      "[barva_sachet]", "[barva_chranicek]", "[barva_investic]", "[barva_vlozek]", "[barva_ut]", "[barva_hl]",
      "[UKONCENI_SV_TERENU]", "[ukonceni_sv_terenu]"};
  for (const char* nazev : kNazvy) {
    EXPECT_EQ(Cti(std::string("[TERAIN]\n") + nazev + " poznámka\n5\t1\t1\t1\t1\t1\n"), 0) << nazev;
    EXPECT_EQ(Pocet(), 0) << nazev;
  }
  // A name that is none of them is an ordinary line, and no number.
  EXPECT_EQ(Cti("[TERAIN]\n[Ramecek]\n"), -2);
}

// One input and its expected return code: 0, or minus the number of the line reported. popis only
// labels a failure.
struct S_Pripad {
  const char* popis;
  const char* soubor;
  int vysledek;
};

TEST_F(CteniSew, ChybneRadkyHlasiSvaCisla) {
  const S_Pripad kPripady[] = {
      {"eleven manhole fields", "[MANHOLES]\nS\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\n", -2},
      {"a thirteenth field is passed by", "[MANHOLES]\nS\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t0\tnavíc\n", 0},
      {"a blank before a tab empties the next field", "[TERAIN]\n1 \t2\t3\t4\t5\t6\n", -2},
      {"a blank after the last number", "[TERAIN]\n1\t2\t3\t4\t5\t6 \n", 0},
      {"an exponent", ";\n[TERAIN]\n1e5\t2\t3\t4\t5\t6\n", -3},
      {"a plus sign", "[TERAIN]\n+1\t2\t3\t4\t5\t6\n", -2},
      {"62 number characters", "[ELEVATION]\n1\t00000000000000000000000000000000000000000000000000000000000001\n", 0},
      {"63 number characters", "[ELEVATION]\n1\t000000000000000000000000000000000000000000000000000000000000001\n", -2},
      {"a 32-character name", "[CADASTER]\n1\tabcdefghijklmnopqrstuvwxyzěščřžý\n", 0},
      {"a 33-character name", "[CADASTER]\n1\tabcdefghijklmnopqrstuvwxyzěščřžýá\n", -2},
      {"a connections header among points", "[TERAIN]\n[connection_pipes]\n", -2},
      {"connections before any manhole", "[MANHOLES]\n[connection_pipes]\nP\t1\t150\t0\t90\n", 0},
      {"a label with no text lines", "[DESCRIPT]\n;\n1\t2\t3\t4\t0\t20\n0\nx\n", -3},
      {"a label with 101 text lines", "[DESCRIPT]\n1\t2\t3\t4\t0\t20\n101\nx\n", -2},
      {"a label cut short", "[DESCRIPT]\n1\t2\t3\t4\t0\t20\n2\nx\n", -2},
      {"a label without its count", "[DESCRIPT]\n1\t2\t3\t4\t0\t20\n", -2},
      {"the line after a label counts its own", "[DESCRIPT]\n1\t2\t3\t4\t0\t20\n1\nx\n[TERAIN]\nx\n", -4},
      {"six results followed by a tab", "[SIMULACE_VYSLEDKY]\n1\t2\t3\t4\t5\t6\t\n", -2},
      {"an integer beyond 32 bits", "[PROTECTION_PIPES]\n1\t2\t3000000000\t0\tx\n", -2},
      {"a colour beyond 32 bits", "[SETTINGS]\n[BARVY]\n[barva_hl]\n-2147483649\n", -4},
      {"a settings number after a tab", "[SETTINGS]\n[RAMECEK]\n[left]\n\t12\n", -4},
      {"a settings text of 127 characters", "[SETTINGS]\n[FONT]\n[font]\n"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n",
       -4},
      {"a key the block does not list", "[SETTINGS]\n[NADPIS]\n[end]\nx\n", 0},
      {"a text under a number key", "[SETTINGS]\n[RAMECEK]\n[top]\nhorní\n", -4},
      {"a line too long for the buffer goes on as a line of its own",
       "[TERAIN]\n1\t2\t3\t4\t5\t6\t"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
       -3},
      {"nothing after [END] is read", "[TERAIN]\n1\t2\t3\t4\t5\t6\n[END]\nx\n", 0},
      {"lines before the first header are passed by", "x\ty\n[TERAIN]\n", 0},
  };
  for (const S_Pripad& p : kPripady) {
    // Cleared so that a message left by an earlier case cannot pass for this one.
    trasa_->posledni_chyba.clear();
    EXPECT_EQ(Cti(p.soubor), p.vysledek) << p.popis;
    if (p.vysledek < 0) {
      // The message shows the line number without its sign: a result of -4 goes with "Chybný řádek
      // 4 souboru."
      EXPECT_EQ(trasa_->posledni_chyba, plt::Format("Chybný řádek %d souboru.", -p.vysledek)) << p.popis;
    }
  }
}

TEST_F(CteniSew, HodnotyPoli) {
  ASSERT_EQ(Cti("[SETTINGS]\n[RAMECEK]\n[ramecek]\n256\n[left]\n12.9\n[bottom]\n-7,8\t\n[VYSKOVE_KOTY]\n[vyskove_koty]\n"
                "257 x\n[MERITKO]\n[meritko_delka]\n#\n[OTOC_NAZVY_SACHET]\n[otoc_nazvy_sachet]\n-3\n"
                "[SIMULACE_VYSLEDKY]\n1\t2\t3\t4\t5\t6\n1\t2\t3\t4\t5\t6\t7\n"),
            0);
  const CVykres& n = *CVykres::pVykres;
  EXPECT_EQ(n.ramecek, 0) << "a flag keeps the low byte";
  EXPECT_EQ(n.ramecek_left, 12);
  // Truncation goes toward zero, so -7,8 gives -7 and not -8.
  EXPECT_EQ(n.ramecek_bottom, -7);
  // 257 keeps its low byte, 1, and the text after the blank is passed by.
  EXPECT_EQ(n.vyskove_koty, 1);
  EXPECT_EQ(n.meritko.meritko_delka, -1000);
  // Kept as a whole number with its sign, unlike the two flags above, which keep one byte.
  EXPECT_EQ(n.otoc_nazvy_sachet, -3);
  ASSERT_EQ(trasa_->simulace.Pocet(), 2);
  EXPECT_EQ(trasa_->simulace.Vrat(0)->max_level_in, -1001.0);
  EXPECT_EQ(trasa_->simulace.Vrat(1)->max_level_in, 7.0);
  EXPECT_EQ(trasa_->simulace.Vrat(1)->max_level, 6.0) << "and no setting took the line";

  ASSERT_EQ(Cti("[TERAIN]\n12,5\t#abc\t-\t.5\t1-2\t1.2.3\n"), 0);
  const S_Trasa* t = Prvni(TYP_TEREN);
  EXPECT_EQ(t->staniceni, 12.5);
  EXPECT_EQ(t->teren_zadan, ' ') << "\"#\" and what follows it up to the tab is no value";
  EXPECT_EQ(t->upr_teren, 0.0) << "a lone minus reads as atof reads it";
  EXPECT_EQ(t->kota_dolni, 0.5);
  // Minus signs and points are accepted anywhere in a field, and the value is the leading part
  // that forms a number: "1-2" gives 1 and "1.2.3" gives 1.2. A letter in the same place is an
  // error.
  EXPECT_EQ(t->kota_horni, 1.0);
  EXPECT_EQ(t->podsyp, 1.2);

  // A manhole's atypical flag: negative counts as 0, otherwise the low byte.
  ASSERT_EQ(Cti("[MANHOLES]\nA\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t-4\nB\t2\t2\t3\t4\t5\t6\t7\t8\t9\t10\t257,7\n"), 0);
  // The low byte of -4 would be 252, hence the separate rule for negatives. In the second manhole
  // 257,7 is cut to 257, whose low byte is 1.
  EXPECT_EQ(Prvni(TYP_SACHTA)->sachta->atyp, 0);
  EXPECT_EQ(Prvni(TYP_SACHTA, 1)->sachta->atyp, 1);
}

TEST_F(CteniSew, PrazdnySouborAJenKomentare) {
  for (const char* text : {"", "; jen komentář\n;\n"}) {
    // A point and a result are put in first, so the zero counts below prove that a file without
    // sections replaces the old project with an empty one.
    trasa_->PridejTerenNiveletu(1.0, 250.0, -1000.0, -1000.0, -1000.0, -1000.0, false);
    trasa_->simulace.PridejData({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0});
    EXPECT_EQ(Cti(text, "/data/stoka.sew"), 0);
    EXPECT_EQ(Pocet(), 0);
    EXPECT_EQ(trasa_->simulace.Pocet(), 0);
    EXPECT_EQ(trasa_->cesta, "/data/stoka.sew");
    EXPECT_EQ(trasa_->cesta_pruvodni, "/data/stoka.DXF");
  }
}

TEST_F(CteniSew, ChybneCteniNechaPredchoziProjekt) {
  ASSERT_EQ(trasa_->PrectiSe(Fixture("vsechno.sew")), 0);
  // A successful read sets this to 0, so starting from 1 reveals a failed read that resets it.
  trasa_->zmeneno = 1;
  const std::string pred = VypisTrasy(*trasa_);
  const CVykres nastaveni = *CVykres::pVykres;
  const std::string cesta = trasa_->cesta;
  EXPECT_EQ(Cti("[SETTINGS]\n[RAMECEK]\n[left]\n5\n[TERAIN]\n1\t2\t3\t4\t5\t6\n2\t2\t3\t4\t5\tx\n", "jiny.sew"), -7);
  EXPECT_EQ(VypisTrasy(*trasa_), pred);
  EXPECT_TRUE(*CVykres::pVykres == nastaveni);
  EXPECT_EQ(trasa_->simulace.Pocet(), 2);
  EXPECT_EQ(trasa_->cesta, cesta);
  EXPECT_EQ(trasa_->zmeneno, 1);
  EXPECT_TRUE(prompts_.shown().empty()) << "nothing is settled for a file that is not read";
  EXPECT_EQ(trasa_->posledni_chyba, "Chybný řádek 7 souboru.");

  // SetUp creates this folder anew, so the file cannot exist. The code is positive, which keeps it
  // apart from the negative line numbers.
  EXPECT_EQ(trasa_->PrectiSe(slozka_ + "chybi.sew"), 1);
  EXPECT_EQ(VypisTrasy(*trasa_), pred);
}

// These readers return one pointer that holds either a position in the line or an error code, and
// KodPole tells them apart, with 0 meaning a position. The codes seen here are -1 for a field too
// long, -3 for an empty number and otherwise minus the byte that stopped the reading: "3e5" gives
// -101 for the "e". That byte counts as unsigned, so 0xe8 gives -232.
TEST_F(CteniSew, PoleStarymRozhranim) {
  struct S_Cislo {
    const char* text;
    int kod;      // 0: a position
    double hodnota;
    size_t konec;  // where the position points
  };
  const S_Cislo kCisla[] = {
      {"12,5\tx", 0, 12.5, 4}, {"#abc\tx", 0, -1000.0, 4}, {"#", 0, -1000.0, 1},  {"", -3, 0.0, 0},
      {"\t1", -3, 0.0, 0},     {"7 ", 0, 7.0, 1},           {"12\n", -10, 12.0, 0}, {"\n", -3, 0.0, 0}, {"3e5", -101, 3.0, 0},
      {"1.5x", -120, 1.5, 0},  {"1\xe8", -0xe8, 1.0, 0},
  };
  for (const S_Cislo& c : kCisla) {
    // A writable copy for each case, since PrectiDouble changes the line it reads.
    std::string radek = c.text;
    double v = 0.0;
    char* r = C_Trasa::PrectiDouble(radek.data(), v);
    EXPECT_EQ(sewpole::KodPole(r), c.kod) << c.text;
    if (c.kod == 0) {
      // The position is that of the tab, blank or end after the field, not of the next field: 4
      // for "12,5" and 1 for "7 ".
      EXPECT_EQ(r - radek.data(), static_cast<ptrdiff_t>(c.konec)) << c.text;
    }
    // When a stray character stops the reading, the number before it is already stored, so "1.5x"
    // leaves 1.5. For an empty field the value is not checked.
    if (c.kod == 0 || c.kod < -3) {
      EXPECT_EQ(v, c.hodnota) << c.text;
    }
  }
  std::string radek = "1,25\t";
  double v = 0.0;
  C_Trasa::PrectiDouble(radek.data(), v);
  EXPECT_EQ(radek, "1.25\t") << "the comma read becomes a point in the line";
  // One character over the limit; the table in ChybneRadkyHlasiSvaCisla shows that 62 still pass.
  std::string dlouhe(63, '1');
  EXPECT_EQ(sewpole::KodPole(C_Trasa::PrectiDouble(dlouhe.data(), v)), -1);

  // Room for four characters and the closing zero; the limit passed to PrectiText does not count
  // the zero.
  char cil[5];
  std::string text = "abcd\tx";
  char* r = C_Trasa::PrectiText(text.data(), cil, 4);
  EXPECT_EQ(r, text.data() + 4);
  EXPECT_STREQ(cil, "abcd");
  text = "abcde";
  EXPECT_EQ(sewpole::KodPole(C_Trasa::PrectiText(text.data(), cil, 4)), -1);
  text = "\tx";
  // An empty text is valid and leaves an empty string, whereas PrectiDouble reports an empty field
  // as -3.
  EXPECT_EQ(C_Trasa::PrectiText(text.data(), cil, 4), text.data());
  EXPECT_STREQ(cil, "");
  text = " \t x";
  // The line starts with a blank before its tab, and this function does not move at all, while the
  // next one passes the blank, the tab and the second blank to reach "x".
  EXPECT_EQ(C_Trasa::PreskocTabMez(text.data()), text.data());
  EXPECT_EQ(C_Trasa::PreskocTab_or_Mez(text.data()), text.data() + 3);

  trasa_->NastavChybu("první");
  // Null leaves the earlier message in place.
  trasa_->NastavChybu(nullptr);
  EXPECT_EQ(trasa_->posledni_chyba, "první");
}

}  // namespace
}  // namespace testfiles
