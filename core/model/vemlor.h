#pragma once
// The core library's start-up and path functions. The library needs no start-up of its own on
// Linux: it uses no sockets, and its dialogs take their resources from the code.

#include <string>

// The data folder of the program, ending with '/' (see plt::DataDir): VYKRES.INI, lang/, the
// document type, the help book.
std::string GetPathEXE();

// The per-user application-data folder into `cesta`: 0 success, 2 when neither $XDG_DATA_HOME
// nor $HOME is known (`cesta` untouched).
int ReadAppDataFromReg(std::string& cesta);

// The full path of the core library's own file. Valid until the next call.
const char* vemlor_get_name_lib();

// The product version and the library file's last-write time in UTC, e.g.
// "2, 1, 0, 7 (09.02.2021 07:05:09)". Valid until the next call.
const char* vemlor_get_version();

// The version text of a file: `verze` followed by the file's time, or `verze` alone when the
// file cannot be read.
std::string SlozVerziSouboru(const char* verze, const std::string& cesta);
