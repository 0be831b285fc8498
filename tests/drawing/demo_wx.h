#pragma once
// The demo project opened as the program opens it, inside a started wx toolkit: the fixture of
// the windowed tests that paint or print the demo's sheet.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "drawing/ram.h"
#include "files/e2e_otevreni.h"

class DemoWx : public e2e::Otevreni {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char jmeno[] = "demo_wx";
    static char* argv[] = {jmeno, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    wxInitAllImageHandlers();
    e2e::Otevreni::SetUp();
  }
  void TearDown() override {
    e2e::Otevreni::TearDown();
    g_Ram.SmazHistorii();
    wxEntryCleanup();
  }
};
