// Elevation marks: snapping a click to a level and keeping attached marks on their levels.

#include <gtest/gtest.h>

#include "model/trasa.h"
#include "model/vykres.h"

namespace {

// Passed for a level that the caller leaves open.
constexpr double N = NEZADANA_KOTA;

// A result of 0 means the mark was added; one that nearly coincides with an existing mark is
// refused, so the tests give each its own stationing. The `id` ties the mark to an object, -1
// leaves it free. The record is read from posledni_pridany at once, because the next adder
// overwrites it.
S_Trasa* PridejKotu(C_Trasa& t, double s, double kota, int id) {
  EXPECT_EQ(t.PridejVKotu(s, kota, 11, 1, 0, 20, nullptr, id), 0);
  return t.posledni_pridany->data;
}

// The material's DN of 300 puts the crown 0.3 above the invert, here at 245.3, so one change of
// the invert has two levels to carry.
TEST(Koty, MarksFollowTheirLevelAndCrown) {
  C_Trasa t;
  t.PridejMaterial(100.0, 1, 300.0, nullptr, 0.0f, 0.0f);
  S_Trasa* p = t.PridejTerenNiveletu(10.0, 250.0, 250.0, 245.0, 245.0, N, false);
  // This mark is 0.005 off the invert and still counts as on it. It later lands on 246.0 exactly,
  // so a mark is set to the new level rather than shifted by the difference, which would give
  // 246.005.
  S_Trasa* dno = PridejKotu(t, 12.0, 245.005, p->id);
  S_Trasa* vrch = PridejKotu(t, 13.0, 245.3, p->id);
  S_Trasa* cizi = PridejKotu(t, 14.0, 245.0, p->id + 100);
  EXPECT_EQ(t.ZmenVyskovuKotu(p->id, 10.0, 245.0, 246.0), 2);
  EXPECT_DOUBLE_EQ(dno->vkota->kota, 246.0);
  EXPECT_DOUBLE_EQ(vrch->vkota->kota, 246.3);
  EXPECT_DOUBLE_EQ(cizi->vkota->kota, 245.0);
  // A new invert equal to the old crown: the mark moves twice and ends on the new crown.
  EXPECT_EQ(t.ZmenVyskovuKotu(p->id, 10.0, 246.0, 246.3), 3);
  // The count of 3 is made of moves, not marks: dno goes 246.0 to 246.3 to 246.6, vrch goes 246.3
  // to 246.6.
  EXPECT_DOUBLE_EQ(dno->vkota->kota, 246.6);
  EXPECT_DOUBLE_EQ(vrch->vkota->kota, 246.6);
  // Quiet during a rebuild and for an object without an ID.
  t.obnova_undo = 1;
  EXPECT_EQ(t.ZmenVyskovuKotu(p->id, 10.0, 246.6, 250.0), 0);
  t.obnova_undo = 0;
  EXPECT_EQ(t.ZmenVyskovuKotu(-1, 10.0, 245.0, 250.0), 0);
}

// The manhole at 50 has no levels of its own and lies halfway between 240 and 250, at 245. When
// the far end rises by 2, the middle rises by 1, and its bottom and both marks must rise with it.
TEST(Koty, InterpolationCarriesTheMarks) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, 240.0, 240.0, N, false);
  S_Trasa* h = t.PridejTerenNiveletu(100.0, 250.0, 250.0, 250.0, 250.0, N, false);
  C_Sach* s = t.PridejSachtu(50.0, 250.0, 250.0, N, N, N, "S", 180.0, 0, false);
  S_Trasa* r = t.posledni_pridany->data;
  // The bottom is put 0.5 below the pipe, so that the two marks sit on different levels. The
  // interpolation has to keep this distance: 246.0 - 0.5 = 245.5.
  s->dolni_kota = 244.5;
  S_Trasa* na_dne = PridejKotu(t, 51.0, 244.5, r->id);
  S_Trasa* na_potrubi = PridejKotu(t, 52.0, 245.0, r->id);
  // Written straight into the record, so nothing else follows until InterpolujCelyList runs.
  h->kota_horni = h->kota_dolni = 252.0;
  t.InterpolujCelyList();
  EXPECT_DOUBLE_EQ(r->kota_horni, 246.0);
  EXPECT_DOUBLE_EQ(na_potrubi->vkota->kota, 246.0);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 245.5);
  EXPECT_DOUBLE_EQ(na_dne->vkota->kota, 245.5);
}

// Marks pass from manhole a to manhole b by the role of their level: the pipe at 245.0 becomes b's
// 244.0 and the connection at 246.0 becomes b's 247.0. Only marks carrying a's ID take part; volna
// stands at 245.0 too, but has -1.
TEST(Koty, HandingOverAndRemoving) {
  C_Trasa t;
  // The adder returns the manhole, while the marks need the ID of its record, hence the detour
  // through posledni_pridany right after the call.
  S_Trasa* a = t.PridejSachtu(10.0, 250.0, 250.0, 245.0, 245.0, N, "A", 180.0, 0, false)
                   ? t.posledni_pridany->data : nullptr;
  a->sachta->PridejPripojku("p", 246.0, 150.0, 0.0, 90.0);
  S_Trasa* k1 = PridejKotu(t, 11.0, 245.0, a->id);
  S_Trasa* k2 = PridejKotu(t, 12.0, 246.0, a->id);
  S_Trasa* volna = PridejKotu(t, 13.0, 245.0, -1);
  S_Trasa* b = t.PridejSachtu(20.0, 251.0, 251.0, 244.0, 244.0, N, "B", 180.0, 0, false)
                   ? t.posledni_pridany->data : nullptr;
  b->sachta->PridejPripojku("p", 247.0, 150.0, 0.0, 90.0);
  EXPECT_EQ(t.ZmenVyskoveKoty(a, b), 2);
  EXPECT_EQ(k1->id, b->id);
  EXPECT_DOUBLE_EQ(k1->vkota->kota, 244.0);
  EXPECT_DOUBLE_EQ(k2->vkota->kota, 247.0);  // the connection bottom, paired in order
  EXPECT_EQ(volna->id, -1);

  // A record that carries -1 (added while IDs were held back) has no marks of its own: the
  // free marks stay.
  t.bez_novych_id = 1;
  S_Trasa* bez_id = t.PridejTerenNiveletu(30.0, 250.0, 250.0, N, N, N, false);
  t.bez_novych_id = 0;
  ASSERT_EQ(bez_id->id, -1);
  EXPECT_EQ(t.ZmenVyskoveKoty(bez_id, b), 0);
  EXPECT_EQ(t.ZrusPripojeneKoty(bez_id), 0);
  // Both marks now carry b's ID and go with b; the one left in the count below is volna.
  EXPECT_EQ(t.ZrusPripojeneKoty(b), 2);
  int koty = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) koty += u->data->typ == TYP_VKOTA;
  EXPECT_EQ(koty, 1);
  EXPECT_EQ(t.ZrusPripojeneKoty(nullptr), 0);
}

// A click snaps to the nearest level of the object, and the call also reports a colour and an
// orientation. In the cases here the tens digit tells whether the click lies above the level (1)
// or below it (2), the units digit whether it is right (1) or left (2) of the object.
TEST(Koty, SnappingAClick) {
  // The route is not handed this drawing, yet takes its colours from it, so it has to exist while
  // the clicks are tested.
  CVykres v;
  C_Trasa t;
  C_Sach* s = t.PridejSachtu(50.0, 250.0, 250.0, 245.0, 245.0, N, "S", 180.0, 0, false);
  S_Trasa* r = t.posledni_pridany->data;
  s->PridejPripojku("p", 246.4, 150.0, 0.0, 90.0);
  uint32_t barva = 0;
  int nepouzito = 0, orientace = 0;
  // The candidates are 245.0, 246.4 and 250.0; 246.42 is 0.02 from the connection. The click lies
  // just above it and right of stationing 50, which gives 11.
  EXPECT_DOUBLE_EQ(t.VratNejblizsiVyskovouKotu(246.42, 51.0, r, barva, nepouzito, orientace), 246.4);
  EXPECT_EQ(barva, v.barva_sachet);
  EXPECT_EQ(orientace, 11);
  // A click a metre above everything: the highest level, above it, on the left side.
  EXPECT_DOUBLE_EQ(t.VratNejblizsiVyskovouKotu(251.0, 49.0, r, barva, nepouzito, orientace), 250.0);
  EXPECT_EQ(orientace, 12);
  EXPECT_DOUBLE_EQ(t.VratNejblizsiVyskovouKotu(244.0, 49.0, r, barva, nepouzito, orientace), 245.0);
  EXPECT_EQ(orientace, 22);
  EXPECT_DOUBLE_EQ(s->VratNejblizsiVyskovouKotu(100.0), 245.0);  // the bottom
  // The manhole by itself knows only its bottom and its connections. Even a click at 300 therefore
  // ends at 246.4 and not at the terrain, 250.0.
  EXPECT_DOUBLE_EQ(s->VratNejblizsiVyskovouKotu(300.0), 246.4);
  C_Sach prazdna(nullptr, 0.0, 0.5, 0.5, -1000.0);
  // With a bottom of -1000 and no connections there is nothing to snap to, and the click comes
  // back unchanged.
  EXPECT_DOUBLE_EQ(prazdna.VratNejblizsiVyskovouKotu(7.0), 7.0);

  S_Trasa* i = t.PridejInvestici(60.0, 1, 300.0, 243.0, nullptr, 600.0);
  // Cleared so that the check below cannot pass on the colour left by the manhole.
  barva = 0;
  // The top of the crossing comes from the last argument, 600: 243.0 + 0.6 = 243.6. With the 300
  // it would be 243.3.
  EXPECT_DOUBLE_EQ(t.VratNejblizsiVyskovouKotu(243.55, 60.0, i, barva, nepouzito, orientace), 243.6);
  EXPECT_EQ(barva, v.barva_investic);
  S_Trasa* holy = t.PridejTerenNiveletu(70.0, 250.0, 250.0, N, N, N, false);
  holy->typ = TYP_SACHTA;  // a manhole record without its manhole
  EXPECT_DOUBLE_EQ(t.VratNejblizsiVyskovouKotu(1.0, 70.0, holy, barva, nepouzito, orientace), 1.0);
}

// The lookup needs both ID and type to match and gives null otherwise. After ZacniUpravu it
// returns the snapshot's copy of the record, not the one in the list.
TEST(Koty, NewestSnapshotByIdAndType) {
  C_Trasa t;
  EXPECT_EQ(t.VratDataPodle_ID(0, TYP_SACHTA), nullptr);
  t.PridejSachtu(10.0, 250.0, 250.0, 245.0, 245.0, N, "S", 180.0, 0, false);
  S_Trasa* r = t.posledni_pridany->data;
  r->sachta->PridejPripojku("p", 246.0, 150.0, 0.0, 90.0);
  t.ZacniUpravu();
  S_Trasa* c = t.VratDataPodle_ID(r->id, TYP_SACHTA);
  ASSERT_TRUE(c);
  EXPECT_NE(c, r);
  EXPECT_DOUBLE_EQ(c->kota_horni, 245.0);
  EXPECT_EQ(t.VratDataPodle_ID(r->id, TYP_TEREN), nullptr);
  // The old level may be off by 0.005 and still finds the connection at 246.0. Only the snapshot
  // changes; the record in the list keeps 246.0 until something brings the snapshot back.
  EXPECT_EQ(t.ZmenVyskuObjektPodleVKoty(r->id, 246.005, 247.0), 1);
  EXPECT_DOUBLE_EQ(c->sachta->pripojky->pripojka->kota_dna, 247.0);
  EXPECT_DOUBLE_EQ(r->sachta->pripojky->pripojka->kota_dna, 246.0);
}

}  // namespace
