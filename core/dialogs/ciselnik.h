#pragma once
// The user catalogues: small text files of names, each optionally with two numbers, that an
// editor offers in a combo box and extends with the names the user enters. They live in the
// per-user folder and are seeded from the data folder the first time.
//
// A file holds one entry a line, "name", "name=v1" or "name=v1;v2", in code page 1250, numbers
// read with a decimal comma or point. Empty lines are passed over; a line ends at LF or CR LF.
// The values form is written as "%s=%lf;%lf", the names form as "%s", entries joined by "\n"
// with no line break after the last.

#include <optional>
#include <string>
#include <vector>

struct S_PolozkaCiselniku {
  std::string jmeno;       // UTF-8, never empty
  double hodnota1 = 0.0;   // the pipe-material catalogue keeps a roughness here
  double hodnota2 = -1.0;  // -1.0 when the line gives only one value
};

class C_Ciselnik {
 public:
  // The longest line read, in characters; a longer one is cut there.
  static constexpr size_t MAX_RADEK = 254;

  // A names-only catalogue reads each line whole, so a name may hold "=" and ";".
  explicit C_Ciselnik(bool jen_jmena = false) : jen_jmena(jen_jmena) {}
  virtual ~C_Ciselnik() = default;

  // Sets the file once: false (nothing changed) for a null path or when a path is set already;
  // else whether the file opens for reading.
  bool NastavSoubor(const char* path);
  // Loads the file (`rezerva` entries of room to spare); fails when entries are loaded already,
  // and when the file cannot be opened (it is then created empty and the user warned).
  bool Nacti(int rezerva);
  // Sets the values of the entry of that name, or appends one (the file is read again first);
  // writes the values form when `ulozit`. Always 1.
  int NastavHodnoty(const char* jmeno, double h1, double h2, bool ulozit);
  // Appends the name when no entry has it (the file is read again first); writes the names form
  // when `ulozit`, also when the name was there. Always 1. An empty name is not a name.
  int PridejJmeno(const char* jmeno, bool ulozit);
  // Rewrites the file in the values form, or in the names form; false, writing nothing, when
  // nothing is held or the file cannot be written.
  bool Uloz();
  bool UlozJmena();
  // Lets every entry go; false when nothing was loaded.
  bool Vyprazdni();
  // A warning box with the catalogue's path as caption.
  void ZobrazHlaseni(const char* text);

  // The names in file order.
  std::vector<std::string> Jmena() const;

  int pocet = 0;
  std::vector<S_PolozkaCiselniku> polozky;
  std::optional<std::string> cesta;
  bool nacteno = false;  // entries are loaded (also none)
  bool jen_jmena;

 private:
  bool Zapis(bool s_hodnotami);
  // Reads the file again; after a failure the catalogue starts empty from the file that the
  // failed load has just created.
  void NactiZnovu();
};

// The user catalogues of the editors.
struct S_DruhCiselniku {
  const char* soubor;  // in the per-user folder
  const char* semeno;  // in the data folder
  bool jen_jmena;
};
inline constexpr S_DruhCiselniku CISELNIK_KULTURY{"kultury_s.txt", "kultury.txt", true};
inline constexpr S_DruhCiselniku CISELNIK_MATERIAL{"material_s.txt", "material.txt", false};
inline constexpr S_DruhCiselniku CISELNIK_INVESTICE{"investice_s.txt", "investice.txt", true};

// The path of a user catalogue: the per-user folder, "Dorvex", the file name ("" when the
// per-user folder is not known). The folder is made and the file seeded when missing; a file the
// user has already is never replaced. Failures of either are not reported.
std::string PripravCiselnik(const S_DruhCiselniku& druh);

// Sets up an editor's catalogue: the path, the seed, the file, the first load.
void OtevriCiselnik(C_Ciselnik& ciselnik, const S_DruhCiselniku& druh);
