// The XML project writer: the whole project, or the stretch chosen for a partial save, in code
// page 1250 with CR LF line ends.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "files/xml_nastaveni.h"
#include "files/xml_text.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "pelto_version.h"
#include "platform/atomic_file.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/prompt.h"

namespace {

constexpr const char* kRadek = "\r\n";

template <class T>
std::string_view Pohled(const T& pole) {
  if constexpr (std::is_array_v<T>) {
    return std::string_view(pole, strnlen(pole, sizeof pole));
  } else {
    return std::string_view(pole);
  }
}

bool MaJmeno(const std::optional<std::string>& s) { return s.has_value() && !s->empty(); }

// One output buffer with the element helpers of the format.
class Zapis {
 public:
  std::string o;

  void Radek(std::string_view s) {
    o.append(s);
    o.append(kRadek);
  }
  void Hodnota(std::string_view odsazeni, const char* tag, std::string_view hodnota) {
    o.append(odsazeni);
    o.push_back('<');
    o.append(tag);
    o.push_back('>');
    o.append(hodnota);
    o.append("</");
    o.append(tag);
    o.push_back('>');
    o.append(kRadek);
  }
  void Text(std::string_view odsazeni, const char* tag, std::string_view utf8) {
    o.append(odsazeni);
    o.push_back('<');
    o.append(tag);
    o.push_back('>');
    xmltext::PridejText(o, utf8);
    o.append("</");
    o.append(tag);
    o.push_back('>');
    o.append(kRadek);
  }
  void R2(std::string_view odsazeni, const char* tag, double v) { Hodnota(odsazeni, tag, plt::Format("%0.2lf", v)); }
  void R3(std::string_view odsazeni, const char* tag, double v) { Hodnota(odsazeni, tag, plt::Format("%0.3lf", v)); }
  void R6(std::string_view odsazeni, const char* tag, double v) { Hodnota(odsazeni, tag, plt::Format("%0.6lf", v)); }
  void Int(std::string_view odsazeni, const char* tag, long long v) { Hodnota(odsazeni, tag, plt::Format("%lld", v)); }
  void Zacatek(std::string_view odsazeni, const char* tag) {
    o.append(odsazeni);
    o.push_back('<');
    o.append(tag);
    o.push_back('>');
    o.append(kRadek);
  }
  void Konec(std::string_view odsazeni, const char* tag) {
    o.append(odsazeni);
    o.append("</");
    o.append(tag);
    o.push_back('>');
    o.append(kRadek);
  }

  // Start tag of an object element with the record's user attributes, or its ID when none was
  // written.
  void ZacatekObjektu(const char* tag, const S_Trasa& p, bool vkota) {
    o.append(" <");
    o.append(tag);
    bool zapsano = false;
    std::vector<std::string> jmena;
    for (const SL_Atribut* a = p.atributy; a; a = a->next) {
      const bool je_id = a->nazev == "id";
      if (je_id && a->hodnota == "-1") continue;
      // A start tag cannot hold one name twice: a repeated name is made unique, so that its value
      // is not lost.
      std::string jmeno;
      xmltext::PridejJmeno(jmeno, a->nazev);
      while (std::find(jmena.begin(), jmena.end(), jmeno) != jmena.end()) jmeno.push_back('_');
      jmena.push_back(jmeno);
      o.push_back(' ');
      o.append(jmeno);
      o.append("=\"");
      if (je_id && vkota) o.append(plt::Format("%d", p.id));
      else xmltext::PridejText(o, a->hodnota);
      o.push_back('"');
      zapsano = true;
    }
    if (!zapsano) o.append(plt::Format(" id=\"%d\"", p.id));
    o.push_back('>');
    o.append(kRadek);
  }
};

// The writer's side of the design_settings walk.
class ZapisNastaveni {
 public:
  explicit ZapisNastaveni(Zapis& z) : z_(z) {}
  void Metoda(const char* tag, int32_t m) {
    const char* t = m == 1 ? "Colebrook" : m == 2 ? "Manning" : m == 3 ? "Pavlovsky" : "";
    z_.Hodnota(Odsazeni(), tag, t);
  }
  // The names of the older text format (the trailing arguments) are not written here.
  void Skupina(const char* tag, const char* = nullptr) {
    z_.Zacatek(" ", tag);
    ve_skupine_ = true;
  }
  void KonecSkupiny(const char* tag) {
    z_.Konec(" ", tag);
    ve_skupine_ = false;
  }
  template <class T>
  void Cele(const char* tag, const T& v, const char* = nullptr, const char* = nullptr) {
    if (tag) z_.Int(Odsazeni(), tag, static_cast<long long>(static_cast<int32_t>(v)));
  }
  void Realne(const char* tag, double v) { z_.R2(Odsazeni(), tag, v); }
  template <class T>
  void Text(const char* tag, const T& v, size_t, const char* = nullptr, const char* = nullptr) {
    if (tag) z_.Text(Odsazeni(), tag, Pohled(v));
  }

 private:
  std::string_view Odsazeni() const { return ve_skupine_ ? "   " : " "; }
  Zapis& z_;
  bool ve_skupine_ = false;
};

void ZapisUrovne(Zapis& z, const S_Trasa& p) {
  if (p.teren_zadan == '*') z.R2("   ", "elev_nature_terr", p.teren);
  if (p.upr_teren_zadan == '*') z.R2("   ", "elev_modif_terr", p.upr_teren);
  if (p.niveleta_zadana == '*') {
    z.R2("   ", "pipe_top_level", p.kota_horni);
    z.R2("   ", "pipe_bott_level", p.kota_dolni);
  }
  if (p.podsyp_zadan == '*') z.R2("   ", "subbase", p.podsyp);
}

void ZapisSouradnice(Zapis& z, const S_Trasa& p) {
  if (p.MaSouradnice()) {
    z.R2("   ", "x_coord", p.x);
    z.R2("   ", "y_coord", p.y);
  }
}

void ZapisProfily(Zapis& z, const char* sekce, const C_SeznamProfilu& seznam, const char* format) {
  if (seznam.Pocet() == 0) return;
  z.Radek(std::string("<") + sekce + ">");
  for (int i = 0; i < seznam.Pocet(); ++i) {
    const C_PricnyProfil* pr = seznam.Vrat(i);
    z.Zacatek(" ", "profil");
    z.o.append(" <name>");
    xmltext::PridejText(z.o, pr->nazev);
    z.o.append(" </name>");
    z.o.append(kRadek);
    z.Int(" ", "vertex_num", pr->pocet());
    for (int k = 0; k < pr->pocet(); ++k) {
      const S_BodProfilu& b = pr->Bod(k);
      z.o.append("  <vertex_xy><x>");
      z.o.append(plt::Format(format, b.x));
      z.o.append("</x><y>");
      z.o.append(plt::Format(format, b.y));
      z.o.append("</y></vertex_xy>");
      z.o.append(kRadek);
    }
    z.Konec(" ", "profil");
  }
  z.Radek(std::string("</") + sekce + ">");
}

// Clears the busy flag on every way out of a write.
struct ZapisBezi {
  explicit ZapisBezi(unsigned char& f) : f_(f) { f_ = 1; }
  ~ZapisBezi() { f_ = 0; }
  unsigned char& f_;
};

}  // namespace

bool C_Trasa::precti_verzi() {
  verze = PELTO_PRODUCT_VERSION;
  return true;
}

const char* C_Trasa::OpravZnaky(const char* text) {
  opraveny_text = xmltext::Escapuj(text ? text : "");
  return opraveny_text.c_str();
}

int C_Trasa::ZapisSe_XML(std::ostream& ar, bool jen_rozsah) {
  std::string obsah;
  const int r = SestavXML(obsah, jen_rozsah);
  if (r != 0) return r;
  ar.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
  ar.flush();
  if (!ar) return 2;
  // A partial save writes a copy: the project itself is not saved by it.
  if (!jen_rozsah) zmeneno = 0;
  return 0;
}

int C_Trasa::ZapisSe_XML(const std::string& soubor, bool jen_rozsah) {
  std::string obsah;
  const int r = SestavXML(obsah, jen_rozsah);
  if (r != 0) return r;
  // Written beside the target and renamed over it only when every byte is on disk, so that a
  // failed write never leaves a half-written file in place of a good one.
  if (plt::WriteFileAtomically(soubor, obsah) != 0) return 2;
  if (!jen_rozsah) zmeneno = 0;
  return 0;
}

int C_Trasa::SestavXML(std::string& out, bool jen_rozsah) {
  if (zapis_bezi) {
    plt::MessageBox("Funkce zápisu je nyní zaneprázdněna.\nPokuste se o zápis později", "Pozor", plt::MB_OK);
    zmeneno = 1;
    return 1;
  }
  ZapisBezi bezi(zapis_bezi);
  CVykres* nast = CVykres::pVykres;
  const double od = rozsah_od;
  const double do_ = rozsah_do;
  auto v_rozsahu = [&](double st) { return !jen_rozsah || (od - 0.001 < st && st < do_ + 0.001); };

  Zapis z;
  z.o.reserve(4096);
  const std::string slozka = plt::DataDir();
  z.Radek("<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
  z.o.append("<?xml-stylesheet href=\"");
  xmltext::PridejSurove(z.o, slozka + "sewer.css");
  z.Radek("\" type=\"text/css\"?>");
  z.o.append("<!DOCTYPE sewer SYSTEM \"");
  xmltext::PridejSurove(z.o, slozka + "sewer.dtd");
  z.Radek("\">");
  if (!verze.empty()) {
    // A comment cannot hold "--"; the version text never does, but a blank keeps it well formed.
    std::string v = verze;
    for (size_t i = v.find("--"); i != std::string::npos; i = v.find("--")) v.replace(i, 2, "- -");
    z.o.append("<!--version: ");
    xmltext::PridejSurove(z.o, v);
    z.o.append("-->\n");
  }
  z.Radek("<sewer>");
  z.Radek("<topology>");

  z.Zacatek(" ", "navigation");
  z.R2("   ", "coordinate_x", nast ? nast->orientace_x : 0.0);
  z.R2("   ", "coordinate_y", nast ? nast->orientace_y : 0.0);
  z.R2("   ", "oriented_angle", nast ? nast->orientace_azimut : 180.0);
  z.Konec(" ", "navigation");
  z.R2(" ", "in_q", pritok);

  // Points, manholes, crossings and branch pieces, mixed in list order.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa& p = *u->data;
    if (!v_rozsahu(p.staniceni)) continue;
    switch (p.typ) {
      case TYP_TEREN:
        z.ZacatekObjektu("terrain", p, false);
        z.R2("   ", "stationing", p.staniceni);
        ZapisUrovne(z, p);
        ZapisSouradnice(z, p);
        z.Konec(" ", "terrain");
        break;
      case TYP_SACHTA: {
        if (!p.sachta) break;
        const C_Sach& s = *p.sachta;
        z.ZacatekObjektu("manhole", p, false);
        z.R2("   ", "stationing", p.staniceni);
        if (MaJmeno(s.popis)) z.Text("   ", "name", *s.popis);
        ZapisUrovne(z, p);
        if (s.kota_poklopu > -1000.0) z.R2("   ", "cover_elevation", s.kota_poklopu);
        z.R2("   ", "angle", s.uhel);
        z.R2("   ", "upper_margin", s.horni_okraj);
        z.R2("   ", "lower_margin", s.dolni_okraj);
        z.Int("   ", "atyp", s.atyp);
        if (std::fabs(s.dolni_kota - p.kota_dolni) > 0.001) {
          z.R2("   ", "lower_level", s.dolni_kota);
        }
        ZapisSouradnice(z, p);
        if (p.skryt_vysledek) z.Int("   ", "hide_result", static_cast<unsigned char>(p.skryt_vysledek));
        for (const SL_Prip* n = s.pripojky; n; n = n->next) {
          const C_Prip& c = *n->pripojka;
          z.Zacatek("   ", "connection");
          if (MaJmeno(c.popis)) z.Text("     ", "name", *c.popis);
          z.R2("     ", "bottom_level", c.kota_dna);
          z.Int("     ", "dn", static_cast<long long>(c.dn));
          z.R2("     ", "flow", c.prutok);
          z.R2("     ", "angle", c.uhel);
          z.Konec("   ", "connection");
        }
        z.Konec(" ", "manhole");
        break;
      }
      case TYP_INVESTICE: {
        if (!p.investice) break;
        S_Investice& in = *p.investice;
        if (!MaJmeno(in.popis)) in.popis = "???";
        z.ZacatekObjektu("object_crossing", p, false);
        z.R2("   ", "stationing", p.staniceni);
        z.R2("   ", "bottom_level", in.dno);
        if (in.dn2 > 0.1) {
          z.Hodnota("   ", "profile",
                    plt::Format("%lld/%lld", static_cast<long long>(in.dn), static_cast<long long>(in.dn2)));
        } else {
          z.R2("   ", "profile", in.dn);
        }
        z.Text("   ", "name", *in.popis);
        z.Konec(" ", "object_crossing");
        break;
      }
      case TYP_VLOZKA: {
        if (!p.vlozka) break;
        S_Vlozka& v = *p.vlozka;
        if (!MaJmeno(v.popis)) v.popis = "???";
        z.ZacatekObjektu("sew_innpiece", p, false);
        z.R2("   ", "stationing", p.staniceni);
        z.Int("   ", "orientation", v.leva ? 62 : 60);
        z.Int("   ", "dn", static_cast<long long>(v.dn));
        z.R2("   ", "flow", v.prutok);
        z.Text("   ", "name", *v.popis);
        z.Konec(" ", "sew_innpiece");
        break;
      }
      default:
        break;
    }
  }

  // Sleeves, from their end records.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa& p = *u->data;
    if (p.typ != TYP_CHRANICKA || !p.chranicka || p.chranicka->zacatek != 0 || !p.chranicka->partner) continue;
    const S_Trasa& start = *p.chranicka->partner;
    if (!v_rozsahu(p.staniceni) || !v_rozsahu(start.staniceni)) continue;
    z.ZacatekObjektu("protection_pipes", p, false);
    z.R2("   ", "stationing_start", start.staniceni);
    z.R2("   ", "stationing_end", p.staniceni);
    z.Int("   ", "dn", p.chranicka->dn);
    z.R2("   ", "difference", p.chranicka->rozdil_nivelety);
    if (start.chranicka && MaJmeno(start.chranicka->popis)) z.Text("   ", "name", *start.chranicka->popis);
    z.Konec(" ", "protection_pipes");
  }

  // Parallel runs, from their end records.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa& p = *u->data;
    if (p.typ != TYP_SOUBEH || !p.soubeh || p.soubeh->zacatek != 0 || !p.soubeh->partner) continue;
    const S_Trasa& start = *p.soubeh->partner;
    if (!start.soubeh || !v_rozsahu(p.staniceni) || !v_rozsahu(start.staniceni)) continue;
    z.ZacatekObjektu("side_run", p, false);
    z.R2("   ", "stationing_start", start.staniceni);
    z.R2("   ", "stationing_end", p.staniceni);
    z.Int("   ", "level", -static_cast<long long>(start.soubeh->uroven));
    if (MaJmeno(start.soubeh->popis)) z.Text("   ", "name", *start.soubeh->popis);
    if (start.soubeh->body) {
      for (const auto& b : start.soubeh->body->body) {
        z.Zacatek("   ", "vertx_fields");
        z.R3("     ", "stationing", b->staniceni);
        z.R3("     ", "pipe_bott_level", b->kota);
        z.Int("     ", "dn", b->dn);
        z.Konec("   ", "vertx_fields");
      }
    }
    z.Konec(" ", "side_run");
  }

  // Materials, trenches and the four strip kinds: the stretch mode writes the first record
  // beyond the stretch with the stretch's end, since it governs the stretch's last part.
  static const int kPasy[] = {TYP_MATERIAL, TYP_VYKOP, TYP_KULTURA, TYP_KATASTR, TYP_PARCELA, TYP_POVODI};
  for (int druh : kPasy) {
    bool konec_rozsahu = false;
    for (DL_Trasa* u = hlava; u; u = u->next) {
      S_Trasa& p = *u->data;
      if (p.typ != druh) continue;
      double st = p.staniceni;
      if (jen_rozsah) {
        if (konec_rozsahu) continue;
        if (st <= od - 0.001) continue;
        if (st > do_ - 0.001) {
          st = do_;
          konec_rozsahu = true;
        }
      }
      switch (druh) {
        case TYP_MATERIAL: {
          if (!p.material) break;
          const S_Mat& m = *p.material;
          z.ZacatekObjektu("material", p, false);
          z.R2("   ", "stationing", st);
          z.Int("   ", "material_typ", m.tvar);
          z.R3("   ", "dn", m.dn);
          z.R6("   ", "roughness", m.drsnost);
          z.R6("   ", "manning", m.manning);
          z.Text("   ", "name", MaJmeno(m.popis) ? std::string_view(*m.popis) : std::string_view("???"));
          if (p.profil_potrubi) z.Text("   ", "name2", p.profil_potrubi->nazev);
          z.Konec(" ", "material");
          break;
        }
        case TYP_VYKOP: {
          if (!p.vykop) break;
          z.ZacatekObjektu("excavation", p, false);
          z.R2("   ", "stationing", st);
          z.R2("   ", "left_bank_slope", p.vykop->ls);
          z.R2("   ", "bottom_width", p.vykop->sd);
          z.R2("   ", "right_bank_slope", p.vykop->ps);
          if (p.profil_vykopu) z.Text("   ", "name", p.profil_vykopu->nazev);
          z.Konec(" ", "excavation");
          break;
        }
        default: {
          const char* tag = druh == TYP_KULTURA   ? "agriculture_type"
                            : druh == TYP_KATASTR ? "cadaster_type"
                            : druh == TYP_PARCELA ? "parcel_type"
                                                  : "catchment_type";
          const std::unique_ptr<S_NazevPasu>& bunka = druh == TYP_KULTURA   ? p.kultura
                                                      : druh == TYP_KATASTR ? p.katastr
                                                      : druh == TYP_PARCELA ? p.parcela
                                                                            : p.povodi;
          z.ZacatekObjektu(tag, p, false);
          z.R2("   ", "stationing", st);
          if (bunka && MaJmeno(bunka->nazev)) z.Text("   ", "name", *bunka->nazev);
          z.Konec(" ", tag);
          break;
        }
      }
    }
  }

  // Labels.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa& p = *u->data;
    if (p.typ != TYP_POPIS || !p.popis || !v_rozsahu(p.staniceni)) continue;
    const S_Popis& l = *p.popis;
    z.ZacatekObjektu("obj_description", p, false);
    z.R2("   ", "stationing", p.staniceni);
    z.R2("   ", "elevation", l.kota);
    z.R2("   ", "stng_underline", l.podtrzeni_st);
    z.R2("   ", "elev_underline", l.podtrzeni_kota);
    z.Int("   ", "color", static_cast<int32_t>(l.barva));
    z.Int("   ", "label_height", l.vyska_popisu);
    z.Int("   ", "show_lines", l.cary);
    z.Int("   ", "orient_descript", l.orientace);
    if (l.texty) {
      for (const S_RadekTextu& r : l.texty->radky) z.Text("   ", "description", r.text);
    }
    z.Konec(" ", "obj_description");
  }

  // Elevation marks.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa& p = *u->data;
    if (p.typ != TYP_VKOTA || !p.vkota || !v_rozsahu(p.staniceni)) continue;
    const S_VKota& k = *p.vkota;
    z.ZacatekObjektu("display_elevation", p, true);
    z.R2("   ", "stationing", p.staniceni);
    z.R2("   ", "elevation", k.kota);
    if (!k.text.empty()) z.Text("   ", "name", k.text);
    z.Int("   ", "orientation", k.orientace);
    z.Int("   ", "fill", k.vypln);
    z.Int("   ", "color", static_cast<int32_t>(k.barva));
    z.Int("   ", "label_height", k.vyska_popisu);
    z.Konec(" ", "display_elevation");
  }

  // User datum planes, of any record and also outside the stretch.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    const S_Trasa& p = *u->data;
    if (!p.uziv_sr) continue;
    z.Zacatek(" ", "setting_datum");
    z.R2("   ", "stationing", p.staniceni);
    z.R2("   ", "datum", p.srovnavaci_rovina);
    z.Konec(" ", "setting_datum");
  }
  z.Radek("</topology>");

  ZapisProfily(z, "profiles", g_ProfilyVykopu, "%0.2lf");
  ZapisProfily(z, "pipeprofiles", g_ProfilyPotrubi, "%0.3lf");

  z.Radek("<design_settings>");
  if (nast) {
    ZapisNastaveni zn(z);
    xmlnast::ProjdiNastaveni(*nast, zn);
  }
  z.Radek("</design_settings>");

  if (simulace.Pocet() > 0) {
    z.Radek("<import_result>");
    for (int i = 0; i < simulace.Pocet(); ++i) {
      const S_Simul& s = *simulace.Vrat(i);
      if (!v_rozsahu(s.staniceni)) continue;
      z.Zacatek(" ", "import_result_node");
      z.R2("   ", "stationing", s.staniceni);
      z.R2("   ", "full_flow", s.full_flow);
      z.R2("   ", "full_velocity", s.full_velocity);
      z.R2("   ", "max_flow", s.max_flow);
      z.R2("   ", "max_velocity", s.max_velocity);
      z.R2("   ", "max_level", s.max_level);
      if (s.max_level_in > -1000.0) z.R2("   ", "max_level_in", s.max_level_in);
      z.Konec(" ", "import_result_node");
    }
    z.Radek("</import_result>");
  }
  z.o.append("</sewer>");
  out = std::move(z.o);
  return 0;
}
