// Name and version of the module that holds the formula family. The family is part of the core
// library, so the module asked for is the running program itself.

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>

#include "hydraulics/hydraulika.h"
#include "platform/numbers.h"

namespace {
char g_cesta_modulu[4097];
char g_verze_modulu[128];
}  // namespace

extern "C" const char* tellun_get_name_lib(void) {
  const ssize_t n = readlink("/proc/self/exe", g_cesta_modulu, sizeof(g_cesta_modulu) - 1);
  g_cesta_modulu[n > 0 ? n : 0] = '\0';
  return g_cesta_modulu;
}

extern "C" const char* tellun_get_version(void) {
  const char* cesta = tellun_get_name_lib();
  struct stat st {};
  std::tm t{};
  if (stat(cesta, &st) == 0) {
    const time_t cas = st.st_mtime;
    gmtime_r(&cas, &t);  // as the file system stores it, not local time
  }
  const std::string text = plt::Format("6.0.2.3 (%02d.%02d.%d %02d:%02d:%02d)", t.tm_mday, t.tm_mon + 1,
                                       t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  std::strncpy(g_verze_modulu, text.c_str(), sizeof(g_verze_modulu) - 1);
  g_verze_modulu[sizeof(g_verze_modulu) - 1] = '\0';
  return g_verze_modulu;
}
