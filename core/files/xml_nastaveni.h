#pragma once
// The settings record as the project files name it: one walk over CVykres that the XML writer,
// the XML reader and the older text reader share, so that every format agrees on every element
// name, its group, its order and its field.
//
// A visitor `v` gets, in writer order:
//   v.Metoda(name, field)                          the hydraulic method (comp_author)
//   v.Skupina(name, block) ... v.KonecSkupiny(name) a group element
//   v.Cele(name, field, key, block)                an integer or flag, "%d"
//   v.Realne(name, field)                          a real, "%0.2lf"
//   v.Text(name, field, max_characters, key, block) a text
// Elements outside a group are values directly in the section. `key` and `block` are where the
// older text format keeps the same setting: its key line and the block header it belongs to (a
// group gives the block of its values); null where that format does not hold the setting. A
// null name is a setting that only the older format holds: the XML visitors pass it by.

#include "model/vykres.h"

namespace xmlnast {

// A table row: on, labelt, label_height, description_height, start and, for the rows that have
// an upper edge, end.
// `blok` and `zapnuto` are the row's block header and on/off key in the older text format.
template <class V, class R>
void Radek(V& v, const char* jmeno, R& r, const char* blok, const char* zapnuto) {
  v.Skupina(jmeno, blok);
  v.Cele("on", r.zapnuto, zapnuto);
  v.Text("labelt", r.text, 127, "[text]");
  v.Cele("label_height", r.vyska, "[vyska]");
  v.Cele("description_height", r.vyska_popisu, "[vyska_popisu]");
  v.Cele("start", r.start, "[start]");
  if constexpr (requires { r.konec; }) v.Cele("end", r.konec, "[end]");
  v.KonecSkupiny(jmeno);
}

template <class V>
void ProjdiNastaveni(CVykres& n, V& v) {
  v.Metoda("comp_author", n.metoda);
  v.Cele("usr_plain_use", n.uziv_roviny);

  v.Skupina("frame", "[RAMECEK]");
  v.Cele("on", n.ramecek, "[ramecek]");
  v.Cele("left", n.ramecek_left, "[left]");
  v.Cele("top", n.ramecek_top, "[top]");
  v.Cele("right", n.ramecek_right, "[right]");
  v.Cele("bottom", n.ramecek_bottom, "[bottom]");
  v.KonecSkupiny("frame");

  v.Skupina("stamp");
  v.Cele("on", n.rozpiska_zobrazena);
  v.Cele("right", n.rozpiska_zprava);
  v.Cele("bottom", n.rozpiska_odspodu);
  v.Cele("width", n.rozpiska_sirka);
  v.Cele("height", n.rozpiska_vyska);
  v.Cele("stamp_draw", n.rozpiska_kreslit);
  v.KonecSkupiny("stamp");

  v.Skupina("arrmarks", "[SKLADACI_ZNACKY]");
  v.Cele("on", n.skladaci_znacky, "[skladaci_znacky]");
  v.Cele("distance", n.vzdalenost_znacek, "[vzdalenost]");
  v.KonecSkupiny("arrmarks");

  v.Text("font", n.font, 127, "[font]", "[FONT]");

  Radek(v, "cadaster", n.uzemi, "[UZEMI]", "[uzemi]");
  Radek(v, "agriculture", n.povrch_uzemi, "[POVRCH_UZEMI]", "[povrch_uzemi]");
  Radek(v, "parcel", n.parcely, "[PARCELY]", "[parcely]");
  Radek(v, "catchment", n.povodi_radek, "[POVODI]", "[povodi]");
  Radek(v, "mnhldistance", n.vzdalenost_sachet, "[VZDALENOST_SACHET]", "[vzdalenost_sachet]");
  Radek(v, "mnhldiametersch", n.nazvy_sachet, "[NAZVY_SACHET]", "[nazvy_sachet]");

  v.Skupina("mnhlorientation", "[ORIENTACE_SACHET]");
  v.Cele("on", n.orientace_sachet.zapnuto, "[orientace_sachet]");
  v.Cele("label_height", n.orientace_sachet.prumer, "[prumer]");
  v.Cele("description_height", n.orientace_sachet.vyska_popisu, "[vyska_popisu]");
  v.Cele("start", n.orientace_sachet.start, "[start]");
  v.KonecSkupiny("mnhlorientation");

  Radek(v, "title", n.nadpis, "[NADPIS]", "[nadpis]");

  v.Skupina("measure", "[MERITKO]");
  v.Cele("on", n.meritko.zapnuto, "[meritko]");
  v.Text("labelt", n.meritko.text, 127, "[text]");
  v.Cele("measure_length", n.meritko.meritko_delka, "[meritko_delka]");
  v.Cele("measure_height", n.meritko.meritko_vyska, "[meritko_vyska]");
  v.Cele("label_height", n.meritko.vyska, "[vyska]");
  v.Cele(nullptr, n.meritko.vyska_popisu, "[vyska_popisu]");
  v.Cele("start", n.meritko.start, "[start]");
  v.KonecSkupiny("measure");

  Radek(v, "desg_elev_modif_terr", n.kota_upr_terenu, "[KOTA_UPR_TERENU]", "[kota_upr_terenu]");
  Radek(v, "depth_excavation", n.hloubka_vykopu, "[HLOUBKA_VYKOPU]", "[hloubka_vykopu]");
  Radek(v, "desg_pipe_top_level", n.kota_dna_potrubi, "[KOTA_DNA_POTRUBI]", "[kota_dna_potrubi]");
  Radek(v, "desg_elev_nature_terr", n.kota_terenu, "[KOTA_TERENU]", "[kota_terenu]");

  // The datum-plane and stationing rows have no on/off flag.
  v.Skupina("reference_plane", "[SROVNAVACI_ROVINA]");
  v.Text("labelt", n.srovnavaci_rovina.text, 127, "[text]");
  v.Cele("label_height", n.srovnavaci_rovina.vyska, "[vyska]");
  v.Cele("description_height", n.srovnavaci_rovina.vyska_popisu, "[vyska_popisu]");
  v.KonecSkupiny("reference_plane");

  v.Skupina("desg_stationing", "[STANICENI]");
  v.Text("labelt", n.staniceni_radek.text, 127, "[text]");
  v.Cele("label_height", n.staniceni_radek.vyska, "[vyska]");
  v.Cele("description_height", n.staniceni_radek.vyska_popisu, "[vyska_popisu]");
  v.KonecSkupiny("desg_stationing");

  Radek(v, "slope_lenght", n.sklon_delka, "[SKLON_DELKA]", "[sklon_delka]");
  Radek(v, "dn_mater_lenght", n.dn_material_delka, "[DN_MATERIAL_DELKA]", "[dn_material_delka]");
  Radek(v, "full_flowvelocity", n.kapacita_rychlost, "[KAPACITA_RYCHLOST]", "[kapacita_rychlost]");
  Radek(v, "desg_flowvelocity", n.navr_prutok_rychlost, "[NAVR_PRUTOK_RYCHLOST]", "[navr_prutok_rychlost]");

  v.Cele("displ_elevations", n.vyskove_koty, "[vyskove_koty]", "[VYSKOVE_KOTY]");
  v.Realne("displ_elevations_min_length", n.min_vzdalenost_m);
  v.Realne("displ_elevations_min_height", n.min_vyska_m);
  v.Cele("displ_level", n.hladina);

  v.Skupina("colors", "[BARVY]");
  v.Cele("clr_manholes", n.barva_sachet, "[barva_sachet]");
  v.Cele("clr_pipe_protect", n.barva_chranicek, "[barva_chranicek]");
  v.Cele("clr_mains", n.barva_investic, "[barva_investic]");
  v.Cele("clr_sew_innpiece", n.barva_vlozek, "[barva_vlozek]");
  v.Cele("clr_modf_terrain", n.barva_ut, "[barva_ut]");
  v.Cele("clr_watter_level", n.barva_hl, "[barva_hl]");
  v.Cele("clr_side_run_level", n.barva_soubehu);
  v.KonecSkupiny("colors");

  v.Cele("dist_leg", n.legenda);
  v.Cele("rotate_nm_manhole", n.otoc_nazvy_sachet, "[otoc_nazvy_sachet]", "[OTOC_NAZVY_SACHET]");
  v.Cele("sys_depth_excav", n.hloubka_vykopu_vztazna, "[ukonceni_sv_terenu]", "[UKONCENI_SV_TERENU]");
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
