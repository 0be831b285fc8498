/*
 * Finds the data folders and the core library's own file through the plt layer, and builds the
 * library's version text from the product version and the file's write time.
 */
#include "model/vemlor.h"

#include <ctime>

#include "pelto_version.h"
#include "platform/paths.h"

std::string GetPathEXE() { return plt::DataDir(); }

int ReadAppDataFromReg(std::string& cesta) { return plt::UserDataDir(cesta) ? 0 : 2; }

const char* vemlor_get_name_lib() {
  static std::string jmeno;
  // The function's own address identifies the module to look up.
  jmeno = plt::ModulePath(reinterpret_cast<const void*>(&vemlor_get_name_lib));
  return jmeno.c_str();
}

std::string SlozVerziSouboru(const char* verze, const std::string& cesta) {
  std::string text = verze ? verze : "";
  std::time_t cas = 0;
  if (plt::FileWriteTime(cesta, cas)) text += plt::FormatFileTimeUtc(cas);
  return text;
}

const char* vemlor_get_version() {
  static std::string verze;
  verze = SlozVerziSouboru(PELTO_PRODUCT_VERSION, plt::ModulePath(reinterpret_cast<const void*>(&vemlor_get_version)));
  return verze.c_str();
}
