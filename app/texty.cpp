/*
 * Supplies shared texts from the language library, falling back to a built-in one when it gives
 * null or an empty string.
 */
#include "texty.h"

#include "DorvexLang/dorvexlang.h"

std::string NazevProgramu() { return "Pelto"; }

std::string TextNeboVychozi(int id, const char* vychozi) {
  const char* t = dll_lang_GetString1ByID(id);
  return t && *t ? std::string(t) : std::string(vychozi);
}

std::string TextNovehoProjektu() { return TextNeboVychozi(567, "Nový projekt"); }
