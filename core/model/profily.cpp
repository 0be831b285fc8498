// Cross-section profiles and their lists, and the break points of parallel runs.

#include "model/profily.h"

#include <cmath>
#include <new>

#include "Sekvor/sekvor.h"
#include "platform/numbers.h"

int32_t g_PocitadloProfilu = 0;

constinit C_SeznamProfilu g_ProfilyVykopu;
constinit C_SeznamProfiluPotrubi g_ProfilyPotrubi;

// The one object of the pipe-profile library, alive as long as the core library.
static C_Profiles s_KnihovnaProfilu;

C_PricnyProfil::C_PricnyProfil() : nazev("???"), id(++g_PocitadloProfilu) {
  body_.reserve(kapacita);
  PridejBod(0.0, 2.0);
  PridejBod(1.0, 0.0);
  PridejBod(2.0, 0.0);
  PridejBod(3.0, 2.5);
}

C_PricnyProfil::C_PricnyProfil(double ls_, double sd_, double ps_) : id(++g_PocitadloProfilu) {
  body_.reserve(kapacita);
  PridejBod(0.0, 2.0);
  PridejBod(2.0 * ls_, 0.0);
  PridejBod(2.0 * ls_ + sd_, 0.0);
  PridejBod(2.0 * ls_ + sd_ + 2.0 * ps_, 2.0);
  SpoctiSklony();
  nazev = plt::Format("pg_%d", id);
}

C_PricnyProfil::~C_PricnyProfil() = default;

bool C_PricnyProfil::PridejBod(double x, double y) {
  if (pocet() >= kapacita) return false;
  body_.push_back(S_BodProfilu{x, y, 0.0, 0.0});
  return true;
}

bool C_PricnyProfil::NastavPocet(int n) {
  if (n < 0 || n > kapacita) return false;
  body_.resize(static_cast<size_t>(n));
  return true;
}

bool C_PricnyProfil::NastavBod(int i, double x, double y) {
  if (i < 0 || i >= pocet()) return false;
  body_[static_cast<size_t>(i)].x = x;
  body_[static_cast<size_t>(i)].y = y;
  return true;
}

void C_PricnyProfil::SpoctiSklony() {
  ls = sd = ps = 0.0;
  if (pocet() < 4) return;
  const S_BodProfilu& p1 = body_[0];
  const S_BodProfilu& p2 = body_[1];
  const S_BodProfilu& p3 = body_[2];
  const S_BodProfilu& p4 = body_[3];
  if (p1.y - p2.y >= 0.01 && p4.y - p3.y >= 0.01) {
    ls = (p2.x - p1.x) / (p1.y - p2.y);
    sd = p3.x - p2.x;
    ps = (p4.x - p3.x) / (p4.y - p3.y);
  }
}

double C_PricnyProfil::VratVysku() {
  if (body_.empty()) return 0.0;
  double nejmensi = body_[0].y;
  double nejvetsi = body_[0].y;
  for (const S_BodProfilu& b : body_) {
    if (b.y < nejmensi) nejmensi = b.y;
    if (b.y > nejvetsi) nejvetsi = b.y;
  }
  return nejvetsi - nejmensi;
}

C_SeznamProfilu::~C_SeznamProfilu() { SmazVse(); }
C_SeznamProfiluPotrubi::~C_SeznamProfiluPotrubi() = default;

C_PricnyProfil* C_SeznamProfilu::Vrat(int i) const {
  if (i < 0 || i >= Pocet()) return nullptr;
  return profily[static_cast<size_t>(i)].get();
}

C_PricnyProfil* C_SeznamProfilu::Pridej(C_PricnyProfil* p) {
  if (!p) return nullptr;
  profily.emplace_back(p);
  return p;
}

// A coordinate as the project file keeps it ("%0.2lf"), read back.
static double NaSetiny(double v) { return plt::AtofC(plt::Format("%0.2lf", v)); }

// Vertices compare at the precision the project file keeps them: a shape read back from a file
// (1.7999999999999998 written "1.80") is the one it was saved from.
static bool StejnyVrchol(const S_BodProfilu& a, const S_BodProfilu& b) {
  return NaSetiny(a.x) == NaSetiny(b.x) && NaSetiny(a.y) == NaSetiny(b.y);
}

C_PricnyProfil* C_SeznamProfilu::PridejPodleSklonu(double ls, double sd, double ps) {
  std::unique_ptr<C_PricnyProfil> novy(new (std::nothrow) C_PricnyProfil(ls, sd, ps));
  if (!novy) return nullptr;
  for (const auto& p : profily) {
    if (p->pocet() > 4) continue;
    if (p->pocet() < 4) continue;
    bool stejny = true;
    for (int i = 0; i < 4 && stejny; ++i) stejny = StejnyVrchol(p->Bod(i), novy->Bod(i));
    if (stejny) {
      // The number goes back so that the next trench gets it.
      --g_PocitadloProfilu;
      return nullptr;
    }
  }
  // The counter restarts with every program run, so a loaded project may already hold the
  // name; the trench would then link to the other polygon of that name.
  while (NajdiProfil(novy->nazev, false)) {
    novy->id = ++g_PocitadloProfilu;
    novy->nazev = plt::Format("pg_%d", novy->id);
  }
  return Pridej(novy.release());
}

void C_SeznamProfilu::SmazVse() { profily.clear(); }

C_PricnyProfil* C_SeznamProfilu::NajdiProfil(const std::string& nazev, bool vytvorit) {
  for (const auto& p : profily) {
    if (p->nazev == nazev) return p.get();
  }
  if (!vytvorit || nazev.empty()) return nullptr;
  C_PricnyProfil* p = new C_PricnyProfil();
  p->nazev = nazev;
  p->NastavPocet(0);
  p->PridejBod(-0.5, 0.0);
  p->PridejBod(0.5, 0.0);
  p->PridejBod(0.5, 0.5);
  p->PridejBod(-0.5, 0.5);
  p->PridejBod(-0.5, 0.0);
  p->SpoctiSklony();
  return Pridej(p);
}

// --- break points of a parallel run

C_SeznamBoduSoubehu::~C_SeznamBoduSoubehu() { SmazVse(); }

void C_SeznamBoduSoubehu::SmazVse() { body.clear(); }

int C_SeznamBoduSoubehu::Smaz(double staniceni, double kota) {
  for (auto it = body.begin(); it != body.end(); ++it) {
    if (std::fabs((*it)->staniceni - staniceni) < 0.001 && std::fabs((*it)->kota - kota) < 0.01) {
      body.erase(it);
      return 0;
    }
  }
  return 1;
}

int C_SeznamBoduSoubehu::Pridej(double staniceni, double kota, int dn) {
  Smaz(staniceni, kota);
  std::unique_ptr<S_BodSoubehu> bod(new (std::nothrow) S_BodSoubehu{staniceni, kota, dn});
  if (!bod) return 2;
  if (body.empty() || staniceni <= body.front()->staniceni) {
    // A point equal to the head goes before it.
    body.insert(body.begin(), std::move(bod));
  } else if (staniceni >= body.back()->staniceni) {
    body.push_back(std::move(bod));
  } else {
    size_t i = 0;
    while (i + 1 < body.size() && body[i + 1]->staniceni <= staniceni) ++i;
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(bod));
  }
  return 0;
}

S_BodSoubehu* C_SeznamBoduSoubehu::VratBod(int i) {
  if (i < 0 || i >= Pocet()) return nullptr;
  return body[static_cast<size_t>(i)].get();
}

int C_SeznamBoduSoubehu::KopirujDo(C_SeznamBoduSoubehu* cil) {
  if (!cil) return 0;
  for (const auto& b : body) cil->Pridej(b->staniceni, b->kota, b->dn);
  return 0;
}

int C_SeznamBoduSoubehu::SmazBodNad(double s) {
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    if (body[i]->staniceni > s) {
      body.erase(body.begin() + static_cast<std::ptrdiff_t>(i));
      return 1;
    }
  }
  return 0;
}

int C_SeznamBoduSoubehu::SmazBodPod(double s) {
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    if (body[i]->staniceni < s) {
      body.erase(body.begin() + static_cast<std::ptrdiff_t>(i));
      return 1;
    }
  }
  return 0;
}

void C_SeznamBoduSoubehu::SmazBodyNad(double s) {
  while (SmazBodNad(s)) {
  }
}

void C_SeznamBoduSoubehu::SmazBodyPod(double s) {
  while (SmazBodPod(s)) {
  }
}
