#pragma once
// The distinct-message list of the input check: the profile builder adds its hydraulic findings
// to it while the check collects them, and the check writes them into its report.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

class C_SeznamZprav {
 public:
  C_SeznamZprav() = default;
  virtual ~C_SeznamZprav();
  C_SeznamZprav(const C_SeznamZprav&) = delete;
  C_SeznamZprav& operator=(const C_SeznamZprav&) = delete;

  // 1 for a null text; 2 when an equal message is already held (or a node cannot be allocated);
  // 3 when the copy cannot be allocated; 0 appended.
  int Pridej(const char* text);
  int Pridej(const std::string& text) { return Pridej(text.c_str()); }
  // 1 for a null text or when an equal message is held, else 0.
  int Obsahuje(const char* text) const;
  // Frees every message.
  void Smaz();
  void NastavSber(bool sbirat) { sber = sbirat ? 1 : 0; }
  bool JeSber() const { return sber != 0; }
  int Pocet() const;
  // 1 for a null file; else writes every message in list order, each followed by "\n", and
  // returns 0 (2 when the stream reports a write error).
  int Zapis(FILE* soubor) const;

 private:
  struct S_Uzel {
    std::string text;
    std::unique_ptr<S_Uzel> dalsi;
  };
  unsigned char sber = 0;
  // The texts held, for the test of equality: a rebuild of a long route adds thousands.
  std::unordered_set<std::string_view> texty;
  std::unique_ptr<S_Uzel> hlava;
  S_Uzel* konec = nullptr;
  int pocet = 0;
};

// Crossing code of a name beginning with '$' and at least `min_delka` bytes long: the second
// character upper-cased when it is one of `kody`, else 0.
char KodInvestice(std::string_view popis, size_t min_delka, std::string_view kody = "KSTV");
