// The program's entry point.

#include "aplikace_wx.h"

wxIMPLEMENT_APP(CPeltoApp);
