#pragma once
// What every fuzz target shares: a scratch folder of its own for readers that take a path, prompts
// that answer without a word, the program's route and drawing engine, and the stop when a
// property of a reader does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/prompt.h"

namespace fuzz {

// Answers every prompt with its first button, silently: a damaged input makes the readers talk.
class TichePrompts : public plt::Prompts {
 public:
  int Ask(const std::string&, const std::string&, unsigned flags) override { return plt::FirstButton(flags); }
};

// The process's scratch folder (ending with '/'), made on first use and removed at exit; the
// per-user data folder points into it, so nothing a reader does reaches the user's files.
inline const std::string& Slozka() {
  // never destroyed: the removal at exit still needs it
  static const std::string& slozka = *new std::string([] {
    const char* tmp = std::getenv("TMPDIR");
    std::string vzor = std::string(tmp && *tmp ? tmp : "/tmp") + "/pelto-fuzz-XXXXXX";
    if (!mkdtemp(vzor.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(Slozka(), e);
    });
    setenv("XDG_DATA_HOME", (vzor + "/xdg").c_str(), 1);
    setenv("HOME", vzor.c_str(), 1);
    static TichePrompts tiche;
    plt::SetPrompts(&tiche);
    return vzor + "/";
  }());
  return slozka;
}

// Writes the input as the file `jmeno` of the scratch folder and gives its path.
inline std::string ZapisVstup(const std::string& jmeno, const uint8_t* data, size_t size) {
  const std::string cesta = Slozka() + jmeno;
  std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return cesta;
}

// The route and the drawing engine (which makes the settings record), made once in the
// program's order, for the targets that read into the program's own objects.
struct Program {
  std::unique_ptr<C_Trasa> trasa = std::make_unique<C_Trasa>();
  std::unique_ptr<CKresli> kresli = std::make_unique<CKresli>();
};

inline Program& P() {
  static Program p;
  return p;
}

// A property that must hold for every input does not: the input is a finding.
[[noreturn]] inline void Selhani(const char* co) {
  std::fprintf(stderr, "fuzz: %s\n", co);
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
