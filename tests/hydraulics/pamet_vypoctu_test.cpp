// The memory of one rebuild gives every wrapper exactly what the evaluation itself gives,
// including the outputs an evaluation leaves as the caller set them (a rising pipe).

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hydraulics/hydraulika.h"
#include "hydraulics/pamet_vypoctu.h"

namespace {

struct S_Vysledek {
  int navrat;
  float a, b;
  bool operator==(const S_Vysledek& o) const {
    return navrat == o.navrat && std::memcmp(&a, &o.a, sizeof a) == 0 && std::memcmp(&b, &o.b, sizeof b) == 0;
  }
};

struct S_Pripad {
  char kod;
  int dn;
  float spad, k, m, q;
};

// Every wrapper on one case, outputs preset to the caller's values.
std::vector<S_Vysledek> Vse(const S_Pripad& c, float pred_a, float pred_b) {
  std::vector<S_Vysledek> v;
  auto zapis = [&](auto f) {
    S_Vysledek r{0, pred_a, pred_b};
    r.navrat = f(&r.a, &r.b);
    v.push_back(r);
  };
  zapis([&](float* a, float* b) { return VratKapacitu(c.dn, c.spad, c.k, a, b, c.kod); });
  zapis([&](float* a, float* b) { return VratKapacituManning(c.dn, c.spad, c.m, a, b, c.kod); });
  zapis([&](float* a, float* b) { return VratKapacituPavlovsky(c.dn, c.spad, a, b, c.kod); });
  zapis([&](float* a, float* b) { return VratHloubku(c.dn, c.spad, c.k, c.q, a, b, c.kod); });
  zapis([&](float* a, float* b) { return VratHloubkuManning(c.dn, c.spad, c.m, c.q, a, b, c.kod); });
  zapis([&](float* a, float* b) { return VratHloubkuPavlovsky(c.dn, c.spad, c.q, a, b, c.kod); });
  return v;
}

TEST(PametVypoctu, RemembersExactlyWhatTheEvaluationGives) {
  const S_Pripad pripady[] = {
      {'k', 300, 5.0f, 1.5f, 80.0f, 20.0f},    // partly full
      {'k', 300, 5.0f, 1.5f, 80.0f, 900.0f},   // over capacity
      {'k', 400, -3.0f, 1.5f, 80.0f, 20.0f},   // rising: outputs left as the caller set them
      {'k', 250, 0.0f, 0.4f, 0.0f, 5.0f},      // flat, no Manning coefficient
      {'v', 600, 8.0f, 1.5f, 75.0f, 100.0f},   // egg-shaped
      {'t', 500, 2.0f, 1.5f, 75.0f, 0.5f},     // T profile below 1 l/s
  };
  for (const S_Pripad& c : pripady) {
    const auto bez = Vse(c, 7.0f, -7.0f);
    const auto bez_jine = Vse(c, 1.0f, 2.0f);
    C_PametVypoctu pamet;
    // first evaluation, then answers from memory, also with other preset outputs, read in
    // order, out of order and after a skipped question
    EXPECT_EQ(Vse(c, 7.0f, -7.0f), bez) << c.kod << c.dn << " " << c.spad;
    EXPECT_EQ(Vse(c, 7.0f, -7.0f), bez) << c.kod << c.dn << " " << c.spad;
    pamet.CtiOdZacatku();
    EXPECT_EQ(Vse(c, 7.0f, -7.0f), bez) << c.kod << c.dn << " " << c.spad;
    EXPECT_EQ(Vse(c, 1.0f, 2.0f), bez_jine) << c.kod << c.dn << " " << c.spad;
    pamet.CtiOdZacatku();
    EXPECT_EQ(Vse({c.kod, c.dn + 1, c.spad, c.k, c.m, c.q}, 7.0f, -7.0f), Vse({c.kod, c.dn + 1, c.spad, c.k, c.m, c.q}, 7.0f, -7.0f));
    EXPECT_EQ(Vse(c, 1.0f, 2.0f), bez_jine) << c.kod << c.dn << " " << c.spad;
  }
}

TEST(PametVypoctu, ForgetsWhenTheRebuildEnds) {
  float q1 = 0, v1 = 0, q2 = 0, v2 = 0;
  {
    C_PametVypoctu vnejsi;
    {
      C_PametVypoctu vnitrni;  // nested: the outer one keeps remembering
    }
    EXPECT_TRUE(pamet_vypoctu::Aktivni());
    VratKapacitu(300, 5.0f, 1.5f, &q1, &v1, 'k');
  }
  EXPECT_FALSE(pamet_vypoctu::Aktivni());
  VratKapacitu(300, 5.0f, 1.5f, &q2, &v2, 'k');
  EXPECT_EQ(q1, q2);
  EXPECT_EQ(v1, v2);
  EXPECT_GT(q1, 0.0f);
}

}  // namespace
