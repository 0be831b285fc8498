#pragma once
// The design_settings section: one walk over the settings record that the writer and the reader
// share, so that both always agree on every element name, its group, its order and its field.
//
// A visitor `v` gets, in writer order:
//   v.Metoda(name, field)                      the hydraulic method (comp_author)
//   v.Skupina(name) ... v.KonecSkupiny(name)   a group element
//   v.Cele(name, field)                        an integer or flag, "%d"
//   v.Realne(name, field)                      a real, "%0.2lf"
//   v.Text(name, field, max_characters)        a text
// Elements outside a group are values directly in the section.

#include "model/vykres.h"

namespace xmlnast {

// A table row: on, labelt, label_height, description_height, start and, for the rows that have
// an upper edge, end.
template <class V, class R>
void Radek(V& v, const char* jmeno, R& r) {
  v.Skupina(jmeno);
  v.Cele("on", r.zapnuto);
  v.Text("labelt", r.text, 127);
  v.Cele("label_height", r.vyska);
  v.Cele("description_height", r.vyska_popisu);
  v.Cele("start", r.start);
  if constexpr (requires { r.konec; }) v.Cele("end", r.konec);
  v.KonecSkupiny(jmeno);
}

template <class V>
void ProjdiNastaveni(CVykres& n, V& v) {
  v.Metoda("comp_author", n.metoda);
  v.Cele("usr_plain_use", n.uziv_roviny);

  v.Skupina("frame");
  v.Cele("on", n.ramecek);
  v.Cele("left", n.ramecek_left);
  v.Cele("top", n.ramecek_top);
  v.Cele("right", n.ramecek_right);
  v.Cele("bottom", n.ramecek_bottom);
  v.KonecSkupiny("frame");

  v.Skupina("stamp");
  v.Cele("on", n.rozpiska_zobrazena);
  v.Cele("right", n.rozpiska_zprava);
  v.Cele("bottom", n.rozpiska_odspodu);
  v.Cele("width", n.rozpiska_sirka);
  v.Cele("height", n.rozpiska_vyska);
  v.Cele("stamp_draw", n.rozpiska_kreslit);
  v.KonecSkupiny("stamp");

  v.Skupina("arrmarks");
  v.Cele("on", n.skladaci_znacky);
  v.Cele("distance", n.vzdalenost_znacek);
  v.KonecSkupiny("arrmarks");

  v.Text("font", n.font, 127);

  Radek(v, "cadaster", n.uzemi);
  Radek(v, "agriculture", n.povrch_uzemi);
  Radek(v, "parcel", n.parcely);
  Radek(v, "catchment", n.povodi_radek);
  Radek(v, "mnhldistance", n.vzdalenost_sachet);
  Radek(v, "mnhldiametersch", n.nazvy_sachet);

  v.Skupina("mnhlorientation");
  v.Cele("on", n.orientace_sachet.zapnuto);
  v.Cele("label_height", n.orientace_sachet.prumer);
  v.Cele("description_height", n.orientace_sachet.vyska_popisu);
  v.Cele("start", n.orientace_sachet.start);
  v.KonecSkupiny("mnhlorientation");

  Radek(v, "title", n.nadpis);

  v.Skupina("measure");
  v.Cele("on", n.meritko.zapnuto);
  v.Text("labelt", n.meritko.text, 127);
  v.Cele("measure_length", n.meritko.meritko_delka);
  v.Cele("measure_height", n.meritko.meritko_vyska);
  v.Cele("label_height", n.meritko.vyska);
  v.Cele("start", n.meritko.start);
  v.KonecSkupiny("measure");

  Radek(v, "desg_elev_modif_terr", n.kota_upr_terenu);
  Radek(v, "depth_excavation", n.hloubka_vykopu);
  Radek(v, "desg_pipe_top_level", n.kota_dna_potrubi);
  Radek(v, "desg_elev_nature_terr", n.kota_terenu);

  v.Skupina("reference_plane");
  v.Text("labelt", n.srovnavaci_rovina.text, 127);
  v.Cele("label_height", n.srovnavaci_rovina.vyska);
  v.Cele("description_height", n.srovnavaci_rovina.vyska_popisu);
  v.KonecSkupiny("reference_plane");

  v.Skupina("desg_stationing");
  v.Text("labelt", n.staniceni_radek.text, 127);
  v.Cele("label_height", n.staniceni_radek.vyska);
  v.Cele("description_height", n.staniceni_radek.vyska_popisu);
  v.KonecSkupiny("desg_stationing");

  Radek(v, "slope_lenght", n.sklon_delka);
  Radek(v, "dn_mater_lenght", n.dn_material_delka);
  Radek(v, "full_flowvelocity", n.kapacita_rychlost);
  Radek(v, "desg_flowvelocity", n.navr_prutok_rychlost);

  v.Cele("displ_elevations", n.vyskove_koty);
  v.Realne("displ_elevations_min_length", n.min_vzdalenost_m);
  v.Realne("displ_elevations_min_height", n.min_vyska_m);
  v.Cele("displ_level", n.hladina);

  v.Skupina("colors");
  v.Cele("clr_manholes", n.barva_sachet);
  v.Cele("clr_pipe_protect", n.barva_chranicek);
  v.Cele("clr_mains", n.barva_investic);
  v.Cele("clr_sew_innpiece", n.barva_vlozek);
  v.Cele("clr_modf_terrain", n.barva_ut);
  v.Cele("clr_watter_level", n.barva_hl);
  v.Cele("clr_side_run_level", n.barva_soubehu);
  v.KonecSkupiny("colors");

  v.Cele("dist_leg", n.legenda);
  v.Cele("rotate_nm_manhole", n.otoc_nazvy_sachet);
  v.Cele("sys_depth_excav", n.hloubka_vykopu_vztazna);
  v.Cele("sys_depth_auto", n.hloubka_vztazna);

  // The pipe line's width is the last slot of the record but the seventh element of the file.
  static const char* const kTloustky[13] = {
      "thick_base", "thick_nature_terrain", "thick_new_terrain", "thick_tab", "thick_frame",
      "thick_manhole", "thick_mains", "thick_innpiece", "thick_default", "thick_side_run",
      "thick_level", "thick_manholemarks", "thick_pipe"};
  static const int kPoradi[13] = {0, 1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 11};
  for (int i : kPoradi) v.Cele(kTloustky[i], n.tloustky[i]);
}

}  // namespace xmlnast
