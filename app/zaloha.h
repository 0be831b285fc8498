#pragma once
// The autosave copy of a project ("route.sxml" is kept in "route.sBAK") and its interval.

#include <string>

class C_Trasa;

// The copy of a project file: its last three characters become "BAK"; "" for a path too short.
std::string CestaZalohy(const std::string& projekt);

// Writes the whole project into its copy, through a temporary file renamed over the old copy,
// so that a copy is always a whole project. The route's modified mark stays as it was. 0, 1 when
// another write of the project is under way (nothing is written), or the errno of the failure.
int ZapisZalohu(C_Trasa& trasa, const std::string& projekt);

// The interval in minutes: 0 switches autosave off.
constexpr int NEJDELSI_INTERVAL_ZALOHY = 600;
// A typed interval: a whole number of minutes from 0 to 600, blanks around it allowed. False for
// anything else.
bool PrectiInterval(const std::string& text, int& minuty);
// A kept interval brought into the range (below 0 is off, above 600 is 600).
int OrezInterval(int minuty);
// The timer's period in milliseconds for an interval (0: no timer). `jednotka_ms` is the length
// of one minute, which tests shorten; it is taken between 1 and 60000.
int PeriodaZalohy(int minuty, int jednotka_ms = 60000);
