#pragma once
// A few texts of the program that several of its parts show.

#include <string>

// The program's name (frame caption, message boxes).
std::string NazevProgramu();
// The name of an unnamed project.
std::string TextNovehoProjektu();
// A language text, or `vychozi` when the catalogues have none.
std::string TextNeboVychozi(int id, const char* vychozi);
