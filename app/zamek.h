#pragma once
// The lock file beside a project ("route.sxml^^^"): it tells colleagues on other computers that
// the project is open here. Eight lines: the computer, the user, then year, month, day, hour,
// minute and second of its last refresh in the writer's local time. A lock counts while it is
// fresh; an older one is left over from a program that ended without removing it.

#include <ctime>
#include <string>

// Who holds a lock.
struct S_Identita {
  std::string pocitac;
  std::string uzivatel;
};

// This computer and its user ("no name" for what the system does not tell).
S_Identita TatoIdentita();

// The lock file of a project.
std::string CestaZamku(const std::string& projekt);

// The eight lines of a lock written at `kdy`.
std::string TextZamku(const S_Identita& kdo, std::time_t kdy);

// What a lock file says.
struct S_Zamek {
  std::string pocitac;   // line 1 without its line end
  std::string uzivatel;  // line 2, with its line end kept ("\n" also for a CR LF file)
  std::time_t cas = -1;  // its time; -1 when lines 3 to 8 give none
  bool uplny = false;    // all eight lines were there
};

// Reads a lock file (LF or CR LF lines, UTF-8 or code page 1250 names). False when there is none.
bool PrectiZamek(const std::string& soubor, S_Zamek& zamek);

// A lock written at `zapsano` still holds at `ted`: written at most 30 minutes ago, or dated a
// little ahead (the clocks of two computers never agree to the second).
bool ZamekPlati(std::time_t zapsano, std::time_t ted);
constexpr int PLATNOST_ZAMKU_S = 30 * 60;
constexpr int PREDSTIH_HODIN_S = 5 * 60;

enum class VysledekZamku {
  drzim,  // the lock is ours now (made, refreshed or taken over from a stale one)
  cizi,   // another computer holds it
  nelze,  // the lock file cannot be made (no rights in the folder, say)
};

// Takes the lock of `projekt` for `kdo` at `ted`. A missing lock is made at once with O_EXCL, so
// of two computers opening at the same moment only one gets it; a lock of this computer or a
// stale one is replaced whole. A fresh lock of another computer is left as it is and described
// in `drzitel`.
VysledekZamku ZamkniProjekt(const std::string& projekt, const S_Identita& kdo, std::time_t ted,
                            S_Zamek* drzitel = nullptr);

// Removes the lock of `projekt` when it is still `kdo`'s.
void OdemkniProjekt(const std::string& projekt, const S_Identita& kdo);
