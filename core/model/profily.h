#pragma once
// Named cross-section polygons of trenches and of user pipe profiles, and the break points of a
// parallel run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Vertex of a cross-section; z and w are always 0.
struct S_BodProfilu {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 0.0;
};

// Serial number of the last profile made; every constructor counts it up.
extern int32_t g_PocitadloProfilu;

// A named polygon of at most `kapacita` vertices. The vertices are reached only through the
// members below, so nothing read from a file can put more than 64 of them in.
class C_PricnyProfil {
public:
  static constexpr int kapacita = 64;

  C_PricnyProfil();
  C_PricnyProfil(double ls, double sd, double ps);
  virtual ~C_PricnyProfil();

  void SpoctiSklony();
  double VratVysku();

  int pocet() const { return static_cast<int>(body_.size()); }
  const std::vector<S_BodProfilu>& body() const { return body_; }
  // Vertex i, 0 <= i < pocet().
  const S_BodProfilu& Bod(int i) const { return body_[static_cast<size_t>(i)]; }
  // Appends a vertex; false (nothing added) when the polygon already holds `kapacita`.
  bool PridejBod(double x, double y);
  // Sets the number of vertices in use (new ones at 0, 0); false and no change outside 0..kapacita.
  bool NastavPocet(int n);
  // Overwrites vertex i; false when i is not in use.
  bool NastavBod(int i, double x, double y);
  void SmazBody() { body_.clear(); }

  double ls = 0.0;  // left bank slope, horizontal per vertical
  double sd = 0.0;  // bottom width
  double ps = 0.0;  // right bank slope
  std::string nazev;
  int32_t id = 0;

private:
  std::vector<S_BodProfilu> body_;
};

// An owning list of profiles in the order of addition. The profiles keep their addresses while
// they are listed: materials and trenches link to them.
class C_SeznamProfilu {
public:
  constexpr C_SeznamProfilu() = default;
  virtual ~C_SeznamProfilu();
  C_SeznamProfilu(const C_SeznamProfilu&) = delete;
  C_SeznamProfilu& operator=(const C_SeznamProfilu&) = delete;

  C_PricnyProfil* Pridej(C_PricnyProfil* p);
  C_PricnyProfil* PridejPodleSklonu(double ls, double sd, double ps);
  void SmazVse();
  C_PricnyProfil* NajdiProfil(const std::string& nazev, bool vytvorit);

  int Pocet() const { return static_cast<int>(profily.size()); }
  // Profile i in list order, null past the end.
  C_PricnyProfil* Vrat(int i) const;

  std::vector<std::unique_ptr<C_PricnyProfil>> profily;
};

class C_SeznamProfiluPotrubi : public C_SeznamProfilu {
public:
  constexpr C_SeznamProfiluPotrubi() = default;
  ~C_SeznamProfiluPotrubi() override;
};

// The two lists of the library: trench cross-sections and user pipe profiles. Both are
// constant-initialised, so they exist before any static constructor runs.
extern C_SeznamProfilu g_ProfilyVykopu;
extern C_SeznamProfiluPotrubi g_ProfilyPotrubi;

// Break point of a parallel run.
struct S_BodSoubehu {
  double staniceni = 0.0;
  double kota = -1000.0;  // pipe bottom level, -1000.0 when not given
  int32_t dn = 300;
};

// The sorted break points of one parallel run; ascending by stationing. Points keep their
// addresses until they are removed.
class C_SeznamBoduSoubehu {
public:
  C_SeznamBoduSoubehu() = default;
  virtual ~C_SeznamBoduSoubehu();
  C_SeznamBoduSoubehu(const C_SeznamBoduSoubehu&) = delete;
  C_SeznamBoduSoubehu& operator=(const C_SeznamBoduSoubehu&) = delete;

  void SmazVse();
  int Pridej(double staniceni, double kota, int dn);
  int Smaz(double staniceni, double kota);
  S_BodSoubehu* VratBod(int i);
  int KopirujDo(C_SeznamBoduSoubehu* cil);
  int SmazBodNad(double s);
  int SmazBodPod(double s);
  void SmazBodyNad(double s);
  void SmazBodyPod(double s);

  int Pocet() const { return static_cast<int>(body.size()); }

  std::vector<std::unique_ptr<S_BodSoubehu>> body;
};
