// The XML project reader: checks the file against its document type, then builds the route
// through the adders, or (for a template) takes only the profiles, settings and results.

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "files/xml_nastaveni.h"
#include "files/xml_text.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/prompt.h"

namespace {

constexpr size_t kMaxJmeno = 255;
constexpr size_t kMaxAtribut = 255;

// ---- values of elements

bool Je(const xmlNode* n, const char* jmeno) { return std::strcmp(reinterpret_cast<const char*>(n->name), jmeno) == 0; }

// The element's text with the entities resolved and the white space at both ends removed.
std::string Text(xmlNode* n) {
  const xmlNode* c = n->children;
  if (!c) return std::string();
  if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
    return std::string(xmltext::Orez(reinterpret_cast<const char*>(c->content)));
  }
  xmlChar* obsah = xmlNodeGetContent(n);
  std::string s = obsah ? std::string(xmltext::Orez(reinterpret_cast<const char*>(obsah))) : std::string();
  xmlFree(obsah);
  return s;
}

double Realne(xmlNode* n) { return plt::AtofC(Text(n)); }

// An integer read as of old: white space, a sign and the digits that follow; 0 without digits.
long long CeleZTextu(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) ++i;
  bool zaporne = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) zaporne = t[i++] == '-';
  long long v = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    if (v < 100000000000LL) v = v * 10 + (t[i] - '0');
    ++i;
  }
  return zaporne ? -v : v;
}

int Cele(xmlNode* n) {
  const long long v = CeleZTextu(Text(n));
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}

std::string Jmeno(xmlNode* n) { return xmltext::Zkrat(Text(n), kMaxJmeno); }

template <class F>
void ProDeti(xmlNode* n, F&& f) {
  for (xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) f(c);
  }
}

// Copies a text into a settings field, which may be a character array or a string.
template <class T>
void NastavText(T& pole, const std::string& hodnota, size_t max_znaku) {
  std::string s = xmltext::Zkrat(hodnota, max_znaku);
  if constexpr (std::is_array_v<T>) {
    const size_t mez = sizeof pole - 1;
    while (s.size() > mez) s = xmltext::Zkrat(s, plt::Utf8Length(s) - 1);
    std::memset(pole, 0, sizeof pole);
    std::memcpy(pole, s.data(), s.size());
  } else {
    pole = s;
  }
}

// The reader's side of the design_settings walk: every value takes the last element of its name
// (in its group) of the section; a missing one leaves the setting as it is.
class CteniNastaveni {
 public:
  explicit CteniNastaveni(xmlNode* sekce) : sekce_(sekce) {}
  // The names of the older text format (the trailing arguments) are not read here.
  void Skupina(const char* jmeno, const char* = nullptr) {
    skupiny_.clear();
    ProDeti(sekce_, [&](xmlNode* c) {
      if (Je(c, jmeno)) skupiny_.push_back(c);
    });
    ve_skupine_ = true;
  }
  void KonecSkupiny(const char*) { ve_skupine_ = false; }
  template <class T>
  void Cele(const char* jmeno, T& pole, const char* = nullptr, const char* = nullptr) {
    if (jmeno) Pro(jmeno, [&](xmlNode* c) { pole = static_cast<T>(::Cele(c)); });
  }
  void Realne(const char* jmeno, double& pole) {
    Pro(jmeno, [&](xmlNode* c) { pole = ::Realne(c); });
  }
  template <class T>
  void Text(const char* jmeno, T& pole, size_t max_znaku, const char* = nullptr, const char* = nullptr) {
    if (jmeno) Pro(jmeno, [&](xmlNode* c) { NastavText(pole, ::Text(c), max_znaku); });
  }
  template <class T>
  void Metoda(const char* jmeno, T& pole) {
    Pro(jmeno, [&](xmlNode* c) {
      const std::string t = ::Text(c);
      pole = static_cast<T>(t == "Manning" ? 2 : t == "Pavlovsky" ? 3 : 1);
    });
  }

 private:
  template <class F>
  void Pro(const char* jmeno, F&& f) {
    if (!ve_skupine_) {
      ProDeti(sekce_, [&](xmlNode* c) {
        if (Je(c, jmeno)) f(c);
      });
      return;
    }
    for (xmlNode* g : skupiny_) {
      ProDeti(g, [&](xmlNode* c) {
        if (Je(c, jmeno)) f(c);
      });
    }
  }
  xmlNode* sekce_;
  std::vector<xmlNode*> skupiny_;
  bool ve_skupine_ = false;
};

// ---- the check

struct ChybaParseru {
  bool je = false;
  int radek = 0;
  int sloupec = 0;
  std::string popis;
};

struct Kontrola {
  ChybaParseru prvni;
  xmlParserCtxtPtr ctxt = nullptr;
  // The one outside file a project may pull in is its document type: the next load is allowed
  // while the parser resolves the document-type declaration, and while the project file itself
  // is opened.
  bool dtd_na_rade = false;
  bool nacteni_povoleno = false;
  ChybaParseru odmitnuta;  // the first other external entity the file asked for
};

// The check that runs on this thread; the entity loader is process-wide and serves other
// parsers too.
thread_local Kontrola* t_kontrola = nullptr;
xmlExternalEntityLoader g_puvodni_nacitac = nullptr;

void Odmitni(Kontrola& k, const xmlChar* systemovy, const xmlChar* verejny) {
  if (k.odmitnuta.je) return;
  const xmlChar* jmeno = systemovy ? systemovy : verejny;
  k.odmitnuta.je = true;
  if (k.ctxt && k.ctxt->input) {
    k.odmitnuta.radek = k.ctxt->input->line;
    k.odmitnuta.sloupec = k.ctxt->input->col;
  }
  k.odmitnuta.popis = std::string("Soubor odkazuje na vnější entitu \"") +
                      (jmeno ? reinterpret_cast<const char*>(jmeno) : "") +
                      "\"; projekt smí načíst jen svou definici typu dokumentu.";
}

// A project someone sends must never read the files of whoever opens it: an external entity
// (general or parameter, in the file or in its document type) is refused, whatever it names.
xmlParserInputPtr NacitacEntit(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
  Kontrola* k = t_kontrola;
  if (!k || k->nacteni_povoleno) {
    if (k) k->nacteni_povoleno = false;
    return g_puvodni_nacitac ? g_puvodni_nacitac(url, id, ctxt) : nullptr;
  }
  Odmitni(*k, reinterpret_cast<const xmlChar*>(url), reinterpret_cast<const xmlChar*>(id));
  return nullptr;
}

void VnejsiPodmnozina(void* ctx, const xmlChar* jmeno, const xmlChar* verejny, const xmlChar* systemovy) {
  if (t_kontrola) t_kontrola->dtd_na_rade = true;
  xmlSAX2ExternalSubset(ctx, jmeno, verejny, systemovy);
  if (t_kontrola) t_kontrola->dtd_na_rade = false;
}

void ZachytChybu(void* data, xmlErrorPtr e) {
  auto* k = static_cast<Kontrola*>(data);
  if (!e || e->level < XML_ERR_ERROR) return;
  // Object elements carry user attributes of any name, which no document type can declare.
  if (e->domain == XML_FROM_VALID && e->code == XML_DTD_UNKNOWN_ATTRIBUTE) return;
  // Judged after the parse: a file without a document type is read unchecked, as of old, and
  // one whose document type cannot be loaded is reported as such.
  if (e->code == XML_ERR_NO_DTD || e->code == XML_DTD_NO_DTD) return;
  if (k->prvni.je) return;
  k->prvni.je = true;
  k->prvni.radek = e->line;
  k->prvni.sloupec = e->int2;
  std::string m = e->message ? e->message : "";
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
  k->prvni.popis = m;
}

// A document type named "sewer.dtd" (in any folder, any case) is the installed one, so that a
// project written on another computer opens here. The identifier is taken as the file gives it:
// a Windows path is no URI that could be resolved first.
xmlParserInputPtr NajdiEntitu(void* data, const xmlChar* verejny, const xmlChar* systemovy) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(data);
  Kontrola* k = t_kontrola;
  if (k) {
    // The first entity asked for while the declaration is resolved is the document type itself.
    if (!k->dtd_na_rade) {
      Odmitni(*k, systemovy, verejny);
      return nullptr;
    }
    k->dtd_na_rade = false;
  }
  if (systemovy) {
    std::string_view u(reinterpret_cast<const char*>(systemovy));
    const size_t lomitko = u.find_last_of("/\\");
    std::string_view jmeno = lomitko == std::string_view::npos ? u : u.substr(lomitko + 1);
    if (jmeno.size() == 9 && strncasecmp(jmeno.data(), "sewer.dtd", 9) == 0) {
      const std::string dtd = plt::DataDir() + "sewer.dtd";
      if (access(dtd.c_str(), R_OK) != 0) return nullptr;
      return xmlNewInputFromFile(ctxt, dtd.c_str());
    }
  }
  if (k) k->nacteni_povoleno = true;
  xmlParserInputPtr vstup = xmlSAX2ResolveEntity(data, verejny, systemovy);
  if (k) k->nacteni_povoleno = false;
  return vstup;
}

struct DocGuard {
  xmlDocPtr doc = nullptr;
  ~DocGuard() {
    if (doc) xmlFreeDoc(doc);
  }
};

// Parses and validates `soubor`. 0 with the document in `doc`, or the check's result with its
// message shown.
int Zkontroluj(const std::string& soubor, xmlDocPtr* doc) {
  static const bool inicializovano = [] {
    xmlInitParser();
    g_puvodni_nacitac = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(NacitacEntit);
    return true;
  }();
  (void)inicializovano;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    plt::MessageBox("chyba: nelze vytvořit parser XML, zdroj: libxml2\npopis: \n", "Chyba při načítání dat (_com_error)",
                    plt::MB_ICONWARNING);
    return 2;
  }
  Kontrola k;
  k.ctxt = ctxt;
  k.nacteni_povoleno = true;  // the project file
  t_kontrola = &k;
  xmlSetStructuredErrorFunc(&k, ZachytChybu);
  ctxt->sax->resolveEntity = NajdiEntitu;
  ctxt->sax->externalSubset = VnejsiPodmnozina;
  xmlDocPtr d = xmlCtxtReadFile(ctxt, soubor.c_str(), nullptr,
                                XML_PARSE_DTDLOAD | XML_PARSE_DTDVALID | XML_PARSE_NONET | XML_PARSE_BIG_LINES |
                                    XML_PARSE_NOBLANKS);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  t_kontrola = nullptr;
  const bool dobre_utvoreny = ctxt->wellFormed != 0;
  xmlFreeParserCtxt(ctxt);

  int vysledek = 0;
  ChybaParseru chyba = k.prvni;
  if (k.odmitnuta.je) {
    chyba = k.odmitnuta;
    vysledek = 1;
  } else if (!d || !dobre_utvoreny) {
    if (!chyba.je) {
      chyba = ChybaParseru{true, 0, 0, "Soubor nelze číst."};
    }
    vysledek = chyba.radek == 3 ? 10 : 1;
  } else if (d->intSubset && d->intSubset->SystemID && !d->extSubset) {
    chyba = ChybaParseru{true, 3, 1,
                         std::string("Nelze načíst definici typu dokumentu ") +
                             reinterpret_cast<const char*>(d->intSubset->SystemID) + "."};
    vysledek = 10;
  } else if (chyba.je) {
    vysledek = chyba.radek == 3 ? 10 : 1;
  }
  if (vysledek != 0) {
    if (d) xmlFreeDoc(d);
    plt::MessageBox(plt::Format("řádek: %ld, znak: %ld\npopis: %s\n", static_cast<long>(chyba.radek),
                                static_cast<long>(chyba.sloupec), chyba.popis.c_str()),
                    "Chyba při načítání dat (varOut)", plt::MB_ICONWARNING);
    return vysledek;
  }
  *doc = d;
  return 0;
}

// The sections of the document by name, in document order, wherever they lie.
struct Sekce {
  std::vector<xmlNode*> topology, profiles, pipeprofiles, design_settings, import_result;
};

void NajdiSekce(xmlNode* n, Sekce& s) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (Je(n, "topology")) s.topology.push_back(n);
    else if (Je(n, "profiles")) s.profiles.push_back(n);
    else if (Je(n, "pipeprofiles")) s.pipeprofiles.push_back(n);
    else if (Je(n, "design_settings")) s.design_settings.push_back(n);
    else if (Je(n, "import_result")) s.import_result.push_back(n);
    NajdiSekce(n->children, s);
  }
}

void CtiProfily(xmlNode* sekce, C_SeznamProfilu& seznam, bool sklony) {
  ProDeti(sekce, [&](xmlNode* profil) {
    if (!Je(profil, "profil")) return;
    C_PricnyProfil* p = nullptr;
    bool ignorovat = false;
    int index = 0;
    ProDeti(profil, [&](xmlNode* c) {
      if (ignorovat) return;
      if (Je(c, "name")) {
        if (p) return;
        const std::string jmeno = Jmeno(c);
        if (seznam.NajdiProfil(jmeno, false)) {
          // A known name keeps its profile; the rest of this one is ignored.
          ignorovat = true;
          return;
        }
        p = seznam.Pridej(new C_PricnyProfil());
        if (p) p->nazev = jmeno;
        return;
      }
      if (!p) return;
      if (Je(c, "vertex_num")) {
        int n = Cele(c);
        n = n < 0 ? 0 : n > C_PricnyProfil::kapacita ? C_PricnyProfil::kapacita : n;
        p->NastavPocet(n);
      } else if (Je(c, "vertex_xy")) {
        ProDeti(c, [&](xmlNode* xy) {
          if (Je(xy, "x")) {
            if (index < p->pocet()) p->NastavBod(index, Realne(xy), p->Bod(index).y);
          } else if (Je(xy, "y")) {
            if (index < p->pocet()) p->NastavBod(index, p->Bod(index).x, Realne(xy));
            ++index;
          }
        });
      }
    });
    if (p && sklony) p->SpoctiSklony();
  });
}

void CtiVysledky(xmlNode* sekce, C_Simul& simulace, S_Simul& hodnoty) {
  ProDeti(sekce, [&](xmlNode* uzel) {
    if (!Je(uzel, "import_result_node")) return;
    hodnoty.max_level_in = -1001.0;
    ProDeti(uzel, [&](xmlNode* c) {
      if (Je(c, "stationing")) hodnoty.staniceni = Realne(c);
      else if (Je(c, "full_flow")) hodnoty.full_flow = Realne(c);
      else if (Je(c, "full_velocity")) hodnoty.full_velocity = Realne(c);
      else if (Je(c, "max_flow")) hodnoty.max_flow = Realne(c);
      else if (Je(c, "max_velocity")) hodnoty.max_velocity = Realne(c);
      else if (Je(c, "max_level")) hodnoty.max_level = Realne(c);
      else if (Je(c, "max_level_in")) hodnoty.max_level_in = Realne(c);
    });
    if (simulace.PridejData(hodnoty) != 0) throw std::bad_alloc();
  });
}

// The attributes of an object element onto its record, in the parser's order.
void PridejAtributy(xmlNode* n, S_Trasa* p) {
  if (!p) return;
  for (xmlAttr* a = n->properties; a; a = a->next) {
    auto* nove = new SL_Atribut;
    nove->nazev = xmltext::Zkrat(reinterpret_cast<const char*>(a->name), kMaxAtribut);
    xmlChar* h = xmlNodeListGetString(n->doc, a->children, 1);
    nove->hodnota = xmltext::Zkrat(h ? reinterpret_cast<const char*>(h) : "", kMaxAtribut);
    xmlFree(h);
    if (p->atributy_konec) p->atributy_konec->next = nove;
    else p->atributy = nove;
    p->atributy_konec = nove;
  }
}

const char* Nebo(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

}  // namespace

// ---- the topology

namespace {

struct Urovne {
  double teren = NEZADANA_KOTA, upr_teren = NEZADANA_KOTA, horni = NEZADANA_KOTA, dolni = NEZADANA_KOTA,
         podsyp = NEZADANA_KOTA;
  bool ma_xy = false;
  double x = BEZ_SOURADNIC, y = BEZ_SOURADNIC;
  bool Cti(xmlNode* c) {
    if (Je(c, "elev_nature_terr")) teren = Realne(c);
    else if (Je(c, "elev_modif_terr")) upr_teren = Realne(c);
    else if (Je(c, "pipe_top_level")) horni = Realne(c);
    else if (Je(c, "pipe_bott_level")) dolni = Realne(c);
    else if (Je(c, "subbase")) podsyp = Realne(c);
    else if (Je(c, "x_coord")) { x = Realne(c); ma_xy = true; }
    else if (Je(c, "y_coord")) y = Realne(c);
    else return false;
    return true;
  }
  void NastavXY(S_Trasa* p) const {
    if (p && ma_xy) {
      p->x = x;
      p->y = y;
    }
  }
};

// The bottoms that the file gives its manholes. A manhole is built while the records above it
// are not read yet, so its pipe level is a provisional one, and a bottom kept as a sump against
// it would move when the rest comes: the bottoms are put back once the route is whole.
using DnaSachet = std::vector<std::pair<S_Trasa*, double>>;

// An adder gives nothing only when memory ran out: the read fails then as a whole, rather than
// report a route without that record as read.
template <class T>
T* Postaveno(T* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

// Builds one topology element through its adder; returns the record it made (the end record of
// a pair), null when it made none.
S_Trasa* PostavPrvek(C_Trasa& t, xmlNode* e, DnaSachet* dna = nullptr) {
  CVykres* nast = CVykres::pVykres;
  {
    S_Trasa* cil = nullptr;  // the record that takes the element's attributes
    bool atributy = true;
    if (Je(e, "navigation")) {
      atributy = false;
      ProDeti(e, [&](xmlNode* c) {
        if (!nast) return;
        if (Je(c, "coordinate_x")) nast->orientace_x = Realne(c);
        else if (Je(c, "coordinate_y")) nast->orientace_y = Realne(c);
        else if (Je(c, "oriented_angle")) nast->orientace_azimut = Realne(c);
      });
    } else if (Je(e, "in_q")) {
      atributy = false;
      t.pritok = Realne(e);
    } else if (Je(e, "terrain")) {
      double st = 0.0;
      Urovne u;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else u.Cti(c);
      });
      cil = Postaveno(t.PridejTerenNiveletu(st, u.teren, u.upr_teren, u.horni, u.dolni, u.podsyp, false));
      u.NastavXY(cil);
    } else if (Je(e, "manhole")) {
      double st = 0.0, uhel = 180.0, horni_okraj = 0.5, dolni_okraj = 0.5, poklop = NEZADANA_KOTA,
             dolni_kota = NEZADANA_KOTA;
      int atyp = 0, skryt = 0;
      std::optional<std::string> jmeno;
      Urovne u;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
        else if (Je(c, "cover_elevation")) poklop = Realne(c);
        else if (Je(c, "angle")) uhel = Realne(c);
        else if (Je(c, "upper_margin")) horni_okraj = Realne(c);
        else if (Je(c, "lower_margin")) dolni_okraj = Realne(c);
        else if (Je(c, "atyp")) atyp = Cele(c);
        else if (Je(c, "lower_level")) dolni_kota = Realne(c);
        else if (Je(c, "hide_result")) skryt = Cele(c);
        else u.Cti(c);
      });
      C_Sach* s = Postaveno(t.PridejSachtu(st, u.teren, u.upr_teren, u.horni, u.dolni, u.podsyp, Nebo(jmeno), uhel,
                                 static_cast<unsigned char>(atyp), skryt != 0));
      {
        t.RozsirDataSachty(s, dolni_okraj, horni_okraj, poklop, dolni_kota);
        // the manhole's record, new or the one updated (no read removes a manhole)
        S_Trasa* r = t.posledni_pridany ? t.posledni_pridany->data : nullptr;
        if (dna && r && r->sachta.get() == s) dna->emplace_back(r, dolni_kota);
        // The connections, in file order, each from its own defaults.
        ProDeti(e, [&](xmlNode* c) {
          if (!Je(c, "connection")) return;
          std::string p_jmeno;
          bool ma_jmeno = false;
          double dno = NEZADANA_KOTA, dn = 0.0, prutok = 0.0, p_uhel = 90.0;
          ProDeti(c, [&](xmlNode* v) {
            if (Je(v, "name")) { p_jmeno = Jmeno(v); ma_jmeno = true; }
            else if (Je(v, "bottom_level")) dno = Realne(v);
            else if (Je(v, "dn")) dn = Cele(v);
            else if (Je(v, "flow")) prutok = Realne(v);
            else if (Je(v, "angle")) p_uhel = Realne(v);
          });
          s->PridejPripojku(ma_jmeno ? p_jmeno.c_str() : "", dno, dn, prutok, p_uhel);
        });
      }
      cil = t.posledni_pridany ? t.posledni_pridany->data : nullptr;
      if (cil && cil->sachta.get() != s) cil = nullptr;
      u.NastavXY(cil);
    } else if (Je(e, "object_crossing")) {
      double st = 0.0, dno = NEZADANA_KOTA, dn = 0.0, dn2 = 1.0;
      std::optional<std::string> jmeno;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "bottom_level")) dno = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
        else if (Je(c, "profile")) {
          const std::string prof = Text(c);
          dn2 = 0.0;
          const size_t lomitko = prof.find('/');
          if (lomitko == std::string::npos) {
            dn = plt::AtofC(prof);
          } else {
            dn = plt::AtofC(std::string_view(prof).substr(0, lomitko));
            dn2 = plt::AtofC(std::string_view(prof).substr(lomitko + 1));
          }
        }
      });
      if (jmeno && !jmeno->empty() && (*jmeno)[0] == '$' && plt::Utf8Length(*jmeno) < 3) *jmeno += "  ";
      cil = Postaveno(t.PridejInvestici(st, 0, dn, dno, Nebo(jmeno), dn2));
    } else if (Je(e, "sew_innpiece")) {
      double st = 0.0, dn = 0.0, prutok = 0.0;
      int strana = 62;
      std::optional<std::string> jmeno;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "orientation")) strana = Cele(c);
        else if (Je(c, "dn")) dn = Cele(c);
        else if (Je(c, "flow")) prutok = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
      });
      cil = Postaveno(t.PridejVlozku(st, dn, prutok, strana == 62 ? 1 : 0, Nebo(jmeno)));
    } else if (Je(e, "protection_pipes")) {
      double od = 0.0, do_ = 0.0, rozdil = 0.0;
      int dn = 0;
      std::optional<std::string> jmeno;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing_start")) od = Realne(c);
        else if (Je(c, "stationing_end")) do_ = Realne(c);
        else if (Je(c, "dn")) dn = Cele(c);
        else if (Je(c, "difference")) rozdil = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
      });
      cil = Postaveno(t.PridejChranicku(od, do_, dn, rozdil, Nebo(jmeno)));
      if (!cil->chranicka || !cil->chranicka->partner) throw std::bad_alloc();  // no end
    } else if (Je(e, "side_run")) {
      double od = 0.0, do_ = 0.0;
      int uroven = 0;
      std::string jmeno;
      std::unique_ptr<C_SeznamBoduSoubehu> body;
      S_BodSoubehu bod;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing_start")) od = Realne(c);
        else if (Je(c, "stationing_end")) do_ = Realne(c);
        else if (Je(c, "level")) uroven = Cele(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
        else if (Je(c, "vertx_fields")) {
          if (!body) body = std::make_unique<C_SeznamBoduSoubehu>();
          // A missing child keeps the previous point's value.
          ProDeti(c, [&](xmlNode* v) {
            if (Je(v, "stationing")) bod.staniceni = Realne(v);
            else if (Je(v, "pipe_bott_level")) bod.kota = Realne(v);
            else if (Je(v, "dn")) bod.dn = Cele(v);
          });
          if (body->Pridej(bod.staniceni, bod.kota, bod.dn) != 0) throw std::bad_alloc();
        }
      });
      S_Soubeh* konec = Postaveno(t.PridejSoubeh(od, do_, uroven, jmeno.c_str()));
      if (!konec->partner) throw std::bad_alloc();  // no end
      {
        S_Trasa* start_zaznam = konec->partner;
        S_Soubeh* start = start_zaznam && start_zaznam->soubeh ? start_zaznam->soubeh.get() : konec;
        if (body) start->body = std::move(body);
        cil = start_zaznam && start_zaznam->soubeh ? start_zaznam->soubeh->partner : nullptr;
        if (!cil && t.aktualni) cil = t.aktualni->data;
      }
    } else if (Je(e, "material")) {
      double st = 0.0, dn = 0.0, drsnost = 10.0, manning = -1.0;
      int tvar = 1;
      std::optional<std::string> jmeno;
      std::string profil;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "material_typ")) tvar = Cele(c);
        else if (Je(c, "dn")) dn = Realne(c);
        else if (Je(c, "roughness")) drsnost = Realne(c);
        else if (Je(c, "manning")) manning = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
        else if (Je(c, "name2")) profil = Jmeno(c);
      });
      cil = Postaveno(t.PridejMaterial(st, static_cast<unsigned char>(tvar), dn, Nebo(jmeno),
                                       static_cast<float>(drsnost), static_cast<float>(manning)));
      if (cil && cil->material) cil->material->nazev_profilu = profil;
    } else if (Je(e, "excavation")) {
      double st = 0.0, ls = 0.0, sd = 0.0, ps = 0.0;
      std::string profil;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "left_bank_slope")) ls = Realne(c);
        else if (Je(c, "bottom_width")) sd = Realne(c);
        else if (Je(c, "right_bank_slope")) ps = Realne(c);
        else if (Je(c, "name")) profil = Jmeno(c);
      });
      cil = Postaveno(t.PridejVykop(st, ls, sd, ps, true));
      if (cil && cil->vykop) cil->vykop->nazev_profilu = profil;
    } else if (Je(e, "agriculture_type") || Je(e, "cadaster_type") || Je(e, "parcel_type") ||
               Je(e, "catchment_type")) {
      double st = 0.0;
      std::optional<std::string> jmeno;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "name")) jmeno = Jmeno(c);
      });
      if (Je(e, "agriculture_type")) cil = t.PridejKulturu(st, Nebo(jmeno));
      else if (Je(e, "cadaster_type")) cil = t.PridejKatastr(st, Nebo(jmeno));
      else if (Je(e, "parcel_type")) cil = t.PridejParcelu(st, Nebo(jmeno));
      else cil = t.PridejPovodi(st, Nebo(jmeno));
      Postaveno(cil);
    } else if (Je(e, "obj_description")) {
      double st = 0.0, kota = 0.0, pod_st = 0.0, pod_kota = 0.0;
      int barva = 0, vyska = 20, cary = 1, orientace = 0;
      S_Texty texty;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "elevation")) kota = Realne(c);
        else if (Je(c, "stng_underline")) pod_st = Realne(c);
        else if (Je(c, "elev_underline")) pod_kota = Realne(c);
        else if (Je(c, "color")) barva = Cele(c);
        else if (Je(c, "label_height")) vyska = Cele(c);
        else if (Je(c, "show_lines")) cary = Cele(c);
        else if (Je(c, "orient_descript")) orientace = Cele(c);
        else if (Je(c, "description")) {
          S_RadekTextu r;
          r.text = Text(c);
          r.delka = static_cast<int32_t>(r.text.size() + 1);
          texty.radky.push_back(std::move(r));
        }
      });
      // A label without lines is no label.
      if (texty.radky.empty()) {
        atributy = false;
      } else if (t.PridejPopis(st, kota, pod_st, pod_kota, &texty, static_cast<uint32_t>(barva), vyska, cary,
                               orientace) == 0) {
        cil = t.aktualni ? t.aktualni->data : nullptr;
      } else {
        throw std::bad_alloc();
      }
    } else if (Je(e, "display_elevation")) {
      double st = 0.0, kota = 0.0;
      int orientace = 11, vypln = 1, barva = 0, vyska = 20;
      std::string text;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "elevation")) kota = Realne(c);
        else if (Je(c, "name")) text = xmltext::Zkrat(Text(c), S_VKota::max_text);
        else if (Je(c, "orientation")) orientace = Cele(c);
        else if (Je(c, "fill")) vypln = Cele(c);
        else if (Je(c, "color")) barva = Cele(c);
        else if (Je(c, "label_height")) vyska = Cele(c);
      });
      const int r = t.PridejVKotu(st, kota, orientace, vypln, static_cast<uint32_t>(barva), vyska, text.c_str(), -1);
      // The adder lets new records take IDs again after a mark; the read keeps them unnumbered
      // until every stored ID is known.
      t.bez_novych_id = 1;
      if (r == 2) throw std::bad_alloc();
      // A mark refused as a duplicate adds nothing, and its attributes go nowhere.
      if (r == 0 && t.aktualni && t.aktualni->data->typ == TYP_VKOTA) cil = t.aktualni->data;
      else atributy = false;
    } else if (Je(e, "setting_datum")) {
      atributy = false;
      double st = 0.0, datum = 0.0;
      ProDeti(e, [&](xmlNode* c) {
        if (Je(c, "stationing")) st = Realne(c);
        else if (Je(c, "datum")) datum = Realne(c);
      });
      t.DoplnSR(st, datum);
    } else {
      atributy = false;
    }
    if (atributy && cil) PridejAtributy(e, cil);
    return atributy ? cil : nullptr;
  }
}

// The stationing an element is built at. A pair is built when its later end comes: the records
// between its ends are there already, so its earlier end is the one record that goes in between
// (built at its start, every record under a long run would have to go in before its end).
double Klic(xmlNode* e) {
  if (Je(e, "protection_pipes") || Je(e, "side_run")) {
    double od = 0.0, do_ = 0.0;
    ProDeti(e, [&](xmlNode* c) {
      if (Je(c, "stationing_start")) od = Realne(c);
      else if (Je(c, "stationing_end")) do_ = Realne(c);
    });
    return od > do_ ? od : do_;
  }
  double k = 0.0;
  ProDeti(e, [&](xmlNode* c) {
    if (Je(c, "stationing")) k = Realne(c);
  });
  return k;
}

// The topology. The elements are built in the order of their stationing (the file gives them
// kind after kind), so that nearly every record goes to the end of the list, where inserting and
// interpolating cost nothing; ties keep the file's order, and records of equal stationing end in
// the file's order. Datum planes come last, when every record is there.
void CtiTopologii(C_Trasa& t, xmlNode* sekce, DnaSachet& dna) {
  // Every record of the file comes back, also a point or a manhole at a manhole's stationing.
  struct Zachovat {
    explicit Zachovat(unsigned char& f) : f_(f) { f_ = 1; }
    ~Zachovat() { f_ = 0; }
    unsigned char& f_;
  } zachovat(t.zachovat_zaznamy);
  struct Prvek {
    xmlNode* e;
    double klic;
    size_t poradi;
  };
  std::vector<Prvek> prvky;
  std::vector<xmlNode*> roviny;
  size_t poradi = 0;
  ProDeti(sekce, [&](xmlNode* e) {
    ++poradi;
    if (Je(e, "navigation") || Je(e, "in_q")) PostavPrvek(t, e);
    else if (Je(e, "setting_datum")) roviny.push_back(e);
    else prvky.push_back({e, Klic(e), poradi});
  });
  std::stable_sort(prvky.begin(), prvky.end(), [](const Prvek& a, const Prvek& b) { return a.klic < b.klic; });
  std::unordered_map<const S_Trasa*, size_t> poradi_zaznamu;
  poradi_zaznamu.reserve(prvky.size() * 2);
  for (const Prvek& p : prvky) {
    S_Trasa* z = PostavPrvek(t, p.e, &dna);
    if (!z) continue;
    poradi_zaznamu[z] = p.poradi;
    if (z->chranicka && z->chranicka->partner) poradi_zaznamu[z->chranicka->partner] = p.poradi;
    if (z->soubeh && z->soubeh->partner) poradi_zaznamu[z->soubeh->partner] = p.poradi;
  }
  // ties of stationing by kind, each kind in the order of its elements in the file
  t.SeradShodnaStaniceni(poradi_zaznamu);
  t.ZaznamenejZmenu();  // nodes relinked
  for (xmlNode* e : roviny) PostavPrvek(t, e);
}

}  // namespace

// ---- the members

int C_Trasa::SpustParser(const std::string& soubor) {
  DocGuard g;
  return Zkontroluj(soubor, &g.doc);
}

void C_Trasa::Nastav_ID() {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    for (const SL_Atribut* a = p->atributy; a; a = a->next) {
      if (a->nazev != "id") continue;
      const long long v = CeleZTextu(a->hodnota);
      p->id = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
      // A pair's end passes its ID on to its start, which the file names by the end's ID alone.
      if (p->typ == TYP_CHRANICKA && p->chranicka && p->chranicka->partner) p->chranicka->partner->id = p->id;
      if (p->typ == TYP_SOUBEH && p->soubeh && p->soubeh->partner) p->soubeh->partner->id = p->id;
      if (p->id > posledni_id) posledni_id = p->id;
      break;
    }
  }
  // A mark's ID is that of the object it is attached to: a free mark stays free.
  for (DL_Trasa* u = hlava; u; u = u->next) {
    if (u->data->id == -1 && u->data->typ != TYP_VKOTA) u->data->id = ++posledni_id;
  }
  ZaznamenejZmenu();  // the marks are known by their objects' IDs
}

int C_Trasa::asocoiuj_profily() {
  bool zmeneno_dn = false;
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    p->profil_potrubi = nullptr;
    if (p->typ != TYP_MATERIAL || !p->material || p->material->nazev_profilu.empty()) continue;
    p->profil_potrubi = g_ProfilyPotrubi.NajdiProfil(p->material->nazev_profilu, false);
    if (p->profil_potrubi) {
      p->material->dn = p->profil_potrubi->VratVysku() * 1000.0;
      zmeneno_dn = true;
    }
  }
  if (zmeneno_dn) ZaznamenejZmenu();  // new pipe crowns
  return 0;
}

int C_Trasa::asocoiuj_vykopy() {
  for (DL_Trasa* u = hlava; u; u = u->next) {
    S_Trasa* p = u->data;
    p->profil_vykopu = nullptr;
    if (p->typ != TYP_VYKOP || !p->vykop || p->vykop->nazev_profilu.empty()) continue;
    p->profil_vykopu = g_ProfilyVykopu.NajdiProfil(p->vykop->nazev_profilu, false);
  }
  return 0;
}

namespace {

// What a read may change, kept so that a read that fails part way puts everything back.
struct Zaloha {
  bool cely = false;
  DL_Trasa* hlava = nullptr;
  DL_Trasa* konec = nullptr;
  DL_Trasa* aktualni = nullptr;
  DL_Trasa* posledni_pridany = nullptr;
  std::vector<S_PoleUndoRedo> undo_pole;
  int32_t undo_pozice = 0, undo_kapacita = 10, undo_posledni = -1, smer_undo = 0;
  double pritok = 0.0;
  int32_t posledni_id = -1;
  unsigned char bez_novych_id = 0, zmeneno = 0;
  std::optional<CVykres> nastaveni;
  std::vector<std::unique_ptr<C_PricnyProfil>> vykopy, potrubi;  // whole load: the lists before
  size_t pocet_vykopu = 0, pocet_potrubi = 0;                     // template: their lengths before
  std::vector<std::unique_ptr<S_Simul>> simulace;                  // whole load: the results before
  size_t pocet_simulace = 0;                                       // template: their count before
  std::vector<std::pair<S_Trasa*, C_PricnyProfil*>> odkazy_vykopu;
};

}  // namespace

int C_Trasa::PrectiSe_MS_XML(const std::string& soubor, bool jen_nastaveni) {
  DocGuard g;
  const int kontrola = Zkontroluj(soubor, &g.doc);
  if (kontrola != 0) return kontrola;
  // The project in hand is settled only for a file that will be read; the answer does not stop
  // the reading.
  if (!jen_nastaveni) UlozitZmeny(0);

  Zaloha z;
  z.cely = !jen_nastaveni;
  if (CVykres::pVykres) z.nastaveni.emplace(*CVykres::pVykres);
  z.pritok = pritok;
  z.posledni_id = posledni_id;
  z.bez_novych_id = bez_novych_id;
  z.zmeneno = zmeneno;
  if (z.cely) {
    z.hlava = hlava;
    z.konec = konec;
    z.aktualni = aktualni;
    z.posledni_pridany = posledni_pridany;
    hlava = konec = aktualni = posledni_pridany = nullptr;
    // What the level index knew of the old list (its elevation marks and materials) must not
    // stand in for the new one: a mark of the file would be refused as a duplicate of an old one.
    ++zmeny_seznamu;
    ulozeny = kurzor = prvni_svislice = nullptr;
    posledni_vraceny = nullptr;
    pocet_nalezenych = 0;
    nalezene.fill(nullptr);
    z.undo_pole = std::move(undo_pole);
    z.undo_pozice = undo_pozice;
    z.undo_kapacita = undo_kapacita;
    z.undo_posledni = undo_posledni;
    z.smer_undo = smer_undo;
    undo_pole.clear();
    undo_pole.resize(static_cast<size_t>(z.undo_kapacita > 0 ? z.undo_kapacita : 10));
    ZrusHistoriUndoRedo();
    // A new project brings its own profiles: one of the old project's must not stand in for a
    // profile of the same name in the file.
    z.vykopy = std::move(g_ProfilyVykopu.profily);
    z.potrubi = std::move(g_ProfilyPotrubi.profily);
    g_ProfilyVykopu.profily.clear();
    g_ProfilyPotrubi.profily.clear();
    z.simulace = std::move(simulace.data);
    simulace.data.clear();
  } else {
    z.pocet_vykopu = g_ProfilyVykopu.profily.size();
    z.pocet_potrubi = g_ProfilyPotrubi.profily.size();
    z.pocet_simulace = simulace.data.size();
    for (DL_Trasa* u = hlava; u; u = u->next) z.odkazy_vykopu.emplace_back(u->data, u->data->profil_vykopu);
  }

  try {
    if (z.cely) {
      bez_novych_id = 1;
      zmeneno = 0;
    }
    Sekce s;
    NajdiSekce(xmlDocGetRootElement(g.doc), s);
    // The profiles come first, so that the trenches of the topology find their shapes known.
    for (xmlNode* n : s.profiles) {
      CtiProfily(n, g_ProfilyVykopu, true);
      asocoiuj_vykopy();
    }
    for (xmlNode* n : s.pipeprofiles) CtiProfily(n, g_ProfilyPotrubi, false);
    if (z.cely) {
      DnaSachet dna;
      for (xmlNode* n : s.topology) CtiTopologii(*this, n, dna);
      // The levels between the given ones, as if the records had come one by one in list order.
      InterpolujCelyList();
      // In the order they were read (a manhole given twice takes the later bottom); a bottom
      // not given keeps what the pass gave it (the pipe's level), and none stands above a pipe
      // level that exists.
      for (const auto& [r, dno] : dna) {
        if (dno < -999.0) continue;
        const double kota = r->kota_dolni;
        r->sachta->dolni_kota = kota > MEZ_NEZADANE_KOTY && dno > kota ? kota : dno;
      }
      asocoiuj_vykopy();
    }
    if (CVykres::pVykres) {
      for (xmlNode* n : s.design_settings) {
        CteniNastaveni cn(n);
        xmlnast::ProjdiNastaveni(*CVykres::pVykres, cn);
      }
    }
    S_Simul hodnoty{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (xmlNode* n : s.import_result) CtiVysledky(n, simulace, hodnoty);
    asocoiuj_profily();
    Nastav_ID();
    bez_novych_id = 0;
  } catch (...) {
    plt::MessageBox("Exception occurred", "Error", plt::MB_OK);
    if (z.cely) {
      SmazVse();
      hlava = z.hlava;
      konec = z.konec;
      aktualni = z.aktualni;
      posledni_pridany = z.posledni_pridany;
      undo_pole = std::move(z.undo_pole);
      undo_pozice = z.undo_pozice;
      undo_kapacita = z.undo_kapacita;
      undo_posledni = z.undo_posledni;
      smer_undo = z.smer_undo;
      g_ProfilyVykopu.profily = std::move(z.vykopy);
      g_ProfilyPotrubi.profily = std::move(z.potrubi);
      simulace.data = std::move(z.simulace);
    } else {
      g_ProfilyVykopu.profily.resize(z.pocet_vykopu);
      g_ProfilyPotrubi.profily.resize(z.pocet_potrubi);
      simulace.data.resize(z.pocet_simulace);
      for (auto& [p, pr] : z.odkazy_vykopu) p->profil_vykopu = pr;
    }
    if (z.nastaveni && CVykres::pVykres) *CVykres::pVykres = *z.nastaveni;
    pritok = z.pritok;
    posledni_id = z.posledni_id;
    bez_novych_id = z.bez_novych_id;
    zmeneno = z.zmeneno;
    return 4;
  }

  if (z.cely) {
    // The old project goes now that the new one is read whole.
    DL_Trasa* nova_hlava = hlava;
    DL_Trasa* novy_konec = konec;
    DL_Trasa* novy_aktualni = aktualni;
    DL_Trasa* novy_posledni = posledni_pridany;
    const int32_t uziv_roviny = CVykres::pVykres ? CVykres::pVykres->uziv_roviny : 0;
    hlava = z.hlava;
    konec = z.konec;
    SmazVse();
    if (CVykres::pVykres) CVykres::pVykres->uziv_roviny = uziv_roviny;
    hlava = nova_hlava;
    konec = novy_konec;
    aktualni = novy_aktualni;
    posledni_pridany = novy_posledni;
    z.undo_pole.clear();
    z.vykopy.clear();
    z.potrubi.clear();
    // Results are appended to those already kept.
    for (auto& r : simulace.data) z.simulace.push_back(std::move(r));
    simulace.data = std::move(z.simulace);
    cesta = soubor;
    if (!cesta.empty()) {
      std::string pruvodni = xmltext::Zkrat(cesta, 255);
      if (pruvodni.size() >= 3) pruvodni.replace(pruvodni.size() - 3, 3, "DXF");
      cesta_pruvodni = pruvodni;
    }
  }
  return 0;
}
