/*
 * Reports a fixed name and version and counts live objects.
 */
#include "Sekvor/sekvor.h"

namespace sekvor {

namespace {
int g_instances = 0;
}

// With copying deleted, every object is counted here.
C_Profiles::C_Profiles() { ++g_instances; }
C_Profiles::~C_Profiles() { --g_instances; }

const char* C_Profiles::name() { return "Sekvor"; }
const char* C_Profiles::version() { return "1, 0, 0, 0"; }
int C_Profiles::instances() { return g_instances; }

}  // namespace sekvor
