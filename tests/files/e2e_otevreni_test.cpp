// The road of "open a project" from the file to the display list, on the demo project: what the
// user relies on once the sheet is up (names, axis, hydraulic rows, results table, the input
// check), and that saving and opening again gives the very same sheet.

#include <algorithm>
#include <cmath>

#include "e2e_otevreni.h"
#include "platform/numbers.h"

namespace e2e {
namespace {

// One text of the display list as the dump gives it.
struct S_Text {
  int typ = 0, x = 0, y = 0;
  std::string text;
};

std::vector<S_Text> Texty(const std::vector<std::string>& radky) {
  std::vector<S_Text> t;
  for (const std::string& r : radky) {
    if (r.rfind("T ", 0) != 0) continue;
    std::istringstream in(r.substr(2));
    S_Text s;
    std::string zarovnani;
    in >> s.typ >> zarovnani >> s.x >> s.y;
    const size_t q = r.find('"');
    if (q != std::string::npos && r.size() > q + 1 && r.back() == '"') s.text = r.substr(q + 1, r.size() - q - 2);
    t.push_back(s);
  }
  return t;
}

// "<number> - <number>" of a hydraulic row; false for anything else.
bool DvojiceCisel(const std::string& text, double& a, double& b) {
  const size_t n = plt::ScanDecimal(text, a);
  if (n == 0 || text.compare(n, 3, " - ") != 0) return false;
  const size_t m = plt::ScanDecimal(std::string_view(text).substr(n + 3), b);
  return m > 0 && n + 3 + m == text.size() && std::isfinite(a) && std::isfinite(b);
}

// Every coordinate of a dump line (after the kind code), or none for a text's quoted part.
std::vector<long> Souradnice(const std::string& r) {
  std::vector<long> c;
  std::istringstream in(r.substr(0, r.find('"')));
  std::string slovo;
  in >> slovo >> slovo;  // kind letter, TypVkt
  while (in >> slovo) {
    if (slovo.empty()) continue;
    const bool cislo = std::isdigit(static_cast<unsigned char>(slovo[0])) ||
                       (slovo[0] == '-' && slovo.size() > 1 && std::isdigit(static_cast<unsigned char>(slovo[1])));
    if (cislo) c.push_back(std::stol(slovo));
  }
  return c;
}

// The dump without the owners' IDs.
std::string BezVlastniku(const std::string& vypis) {
  std::string r;
  std::istringstream in(vypis);
  std::string radek;
  while (std::getline(in, radek)) {
    const size_t o = radek.find(" o", radek.find(" c"));
    const size_t konec = o == std::string::npos ? o : radek.find(' ', o + 1);
    r += o == std::string::npos ? radek : radek.substr(0, o) + (konec == std::string::npos ? "" : radek.substr(konec));
    r += '\n';
  }
  return r;
}

class OtevreniDema : public Otevreni {
 protected:
  std::vector<S_Trasa*> Sachty() const {
    std::vector<S_Trasa*> s;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next)
      if (u->data->typ == TYP_SACHTA) s.push_back(u->data);
    return s;
  }
  int X(double staniceni) const {
    return static_cast<int>(staniceni * 1000.0 / CVykres::pVykres->meritko_delka_f);
  }
  // The y of a table row: that of its heading, which begins with the row's title.
  int YRadku(const std::vector<S_Text>& texty, const S_RadekTabulky& radek) const {
    for (const S_Text& t : texty)
      if (!radek.text.empty() && t.text.rfind(radek.text, 0) == 0) return t.y;
    ADD_FAILURE() << "no heading " << radek.text;
    return 1 << 30;
  }
};

TEST_F(OtevreniDema, SheetHoldsWhatTheUserReliesOn) {
  ASSERT_EQ(Otevri(Demo()), 0);
  const std::vector<std::string> radky = Radky();
  const std::vector<S_Text> texty = Texty(radky);
  const std::vector<S_Trasa*> sachty = Sachty();
  ASSERT_EQ(sachty.size(), 6u);

  // every manhole by its name
  for (S_Trasa* s : sachty) {
    ASSERT_TRUE(s->sachta->popis.has_value());
    const std::string& jmeno = *s->sachta->popis;
    EXPECT_TRUE(std::any_of(texty.begin(), texty.end(), [&](const S_Text& t) { return t.text == jmeno; })) << jmeno;
  }

  // the stationing axis ends at the route's end with its stationing in kilometres
  const double konec = trasa_->PosledniPlatneStaniceni();
  EXPECT_DOUBLE_EQ(konec, 350.0);
  bool osa = false;
  for (const S_Text& t : texty) {
    double km = 0.0;
    if (t.x == X(konec) && t.y == 10 && plt::ScanDecimal(t.text, km) == t.text.size())
      osa = osa || std::fabs(km * 1000.0 - konec) < 0.01;
  }
  EXPECT_TRUE(osa) << "no axis label at " << konec;

  // capacity and design flow with their velocities over every stretch between two manholes
  CVykres* v = CVykres::pVykres;
  struct {
    const S_RadekTabulky& radek;
    double max_v;
  } hydraulika[] = {{v->kapacita_rychlost, 6.0}, {v->navr_prutok_rychlost, 6.0}};
  for (const auto& h : hydraulika) {
    ASSERT_TRUE(h.radek.zapnuto) << h.radek.text;
    const int y = YRadku(texty, h.radek);
    for (size_t i = 0; i + 1 < sachty.size(); ++i) {
      const int xa = X(sachty[i]->staniceni), xb = X(sachty[i + 1]->staniceni);
      int nalezeno = 0;
      for (const S_Text& t : texty) {
        if (t.y != y || t.x <= xa || t.x >= xb) continue;
        double q = 0.0, rychlost = 0.0;
        ASSERT_TRUE(DvojiceCisel(t.text, q, rychlost)) << h.radek.text << ": \"" << t.text << "\"";
        EXPECT_GT(q, 0.0) << t.text;
        EXPECT_GT(rychlost, 0.0) << t.text;
        EXPECT_LT(rychlost, h.max_v) << t.text;
        ++nalezeno;
      }
      EXPECT_EQ(nalezeno, 1) << h.radek.text << " between " << sachty[i]->staniceni << " and "
                             << sachty[i + 1]->staniceni;
    }
  }

  // nothing lies outside the frame, nothing at absurd coordinates
  long l = 1L << 40, t = 1L << 40, r = -(1L << 40), b = -(1L << 40);
  for (const std::string& radek : radky) {
    if (radek.rfind("L 18 ", 0) != 0) continue;
    const std::vector<long> c = Souradnice(radek);
    ASSERT_GE(c.size(), 4u);
    l = std::min({l, c[0], c[2]});
    r = std::max({r, c[0], c[2]});
    t = std::min({t, c[1], c[3]});
    b = std::max({b, c[1], c[3]});
  }
  ASSERT_LT(l, r) << "no frame";
  ASSERT_LT(t, b) << "no frame";
  EXPECT_LT(r - l, 20000);  // within a 2 m long sheet
  EXPECT_LT(b - t, 10000);
  for (const std::string& radek : radky) {
    const std::vector<long> c = Souradnice(radek);
    // lines and ellipses: two corners; texts: one point; polygons: their points
    const size_t pocet = radek[0] == 'T' ? std::min<size_t>(c.size(), 2) : c.size();
    for (size_t i = 0; i + 1 < pocet; i += 2) {
      EXPECT_TRUE(c[i] >= l && c[i] <= r && c[i + 1] >= t && c[i + 1] <= b) << radek;
    }
  }

  // the results table: one row per manhole, at its stationing
  ASSERT_EQ(kresli_->pocet_vysledku, static_cast<int>(sachty.size()));
  for (size_t i = 0; i < sachty.size(); ++i) {
    EXPECT_NEAR(kresli_->vysledky[i].staniceni, sachty[i]->staniceni, 0.001);
    EXPECT_TRUE(std::isfinite(kresli_->vysledky[i].prutok));
    EXPECT_GE(kresli_->vysledky[i].prutok, 0.0);
  }
}

TEST_F(OtevreniDema, InputCheckWritesItsReport) {
  ASSERT_EQ(Otevri(Demo()), 0);
  const size_t prvku = PocetPrvku(*kresli_);
  const int n = kresli_->NastavKresliChyby();
  EXPECT_GE(n, 0);
  const std::string zprava = CtiSoubor(slozka_ + "xdg/Dorvex/last_err_s.txt");
  ASSERT_FALSE(zprava.empty());
  EXPECT_EQ(std::count(zprava.begin(), zprava.end(), '\n'), n + 1) << zprava;
  // The demo's sewer falls all the way to its outlet: its elevation marks (whose pipe levels no
  // pass keeps) must not be reported as counter-slopes.
  EXPECT_EQ(n, 0) << zprava;
  // the check leaves the sheet as it was
  EXPECT_EQ(PocetPrvku(*kresli_), prvku);
}

TEST_F(OtevreniDema, SavedAndOpenedAgainGivesTheSameSheet) {
  ASSERT_EQ(Otevri(Demo()), 0);
  const std::string prvni = VypisDisplejList(*kresli_);
  ASSERT_FALSE(prvni.empty());
  const std::string cesta = slozka_ + "zpet.sxml";
  ASSERT_EQ(trasa_->ZapisSe_XML(cesta, false), 0);
  EXPECT_EQ(trasa_->zmeneno, 0);

  // A fresh program opens the saved copy: the very same sheet.
  kresli_.reset();
  trasa_.reset();
  g_ProfilyVykopu.SmazVse();
  g_ProfilyPotrubi.SmazVse();
  trasa_ = std::make_unique<C_Trasa>();
  kresli_ = std::make_unique<CKresli>();
  ASSERT_EQ(Otevri(cesta), 0);
  ZapisSoubor(slozka_ + "prvni.dump", prvni);
  ZapisSoubor(slozka_ + "znovu.dump", VypisDisplejList(*kresli_));
  EXPECT_EQ(VypisDisplejList(*kresli_), prvni);

  // The same program opens it again over the project in hand (the elevation marks of the old
  // project once made the new ones look like duplicates). Records that the file stores without
  // an ID (the far end of a parallel run) get the next ID of the session, so only the owners
  // may differ.
  ASSERT_EQ(Otevri(cesta), 0);
  EXPECT_TRUE(prompts_.shown().empty());  // an unmodified project is settled without a question
  EXPECT_EQ(BezVlastniku(VypisDisplejList(*kresli_)), BezVlastniku(prvni));
}

}  // namespace
}  // namespace e2e
