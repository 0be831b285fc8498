#pragma once
// The real program started in the test process as it starts itself: its application object,
// the main frame with the view, the document and the core objects, on a command line of the
// test's choosing, with scripted prompts and file dialogs and a settings folder of its own.
// The canvas is read back from the X server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "aplikace_wx.h"
#include "platform/file_dialog.h"
#include "platform/prompt.h"
#include "pohled_wx.h"
#include "ramec_wx.h"
#include "skriptovany_vyber.h"

class ProgramOkno : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* out = std::getenv("PELTO_TEST_OUT");
    slozka_ = std::string(out ? out : "/tmp/") + "app/" + info->test_suite_name() + "." + info->name() + "/";
    std::filesystem::remove_all(slozka_);
    std::filesystem::create_directories(slozka_ + "config");
    std::filesystem::create_directories(slozka_ + "data");
    setenv("XDG_CONFIG_HOME", (slozka_ + "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (slozka_ + "data").c_str(), 1);
    plt::SetPrompts(&prompty_);
    plt::SetFileChooser(&vyber_);
  }
  void TearDown() override {
    Ukonci();
    plt::SetPrompts(nullptr);
    plt::SetFileChooser(nullptr);
  }

  // Starts the program with these arguments; false when there is no display.
  bool Spust(const std::vector<std::string>& argumenty) {
    argumenty_ = {"pelto"};
    for (const auto& a : argumenty) argumenty_.push_back(a);
    argv_.clear();
    for (auto& a : argumenty_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(argumenty_.size());
    app_ = new CPeltoApp;
    app_->okenni_sluzby = false;
    wxApp::SetInstance(app_);
    if (!wxEntryStart(argc_, argv_.data())) return false;
    bezi_ = true;
    // What the toolkit logs goes to the test's output, not to a dialog that would wait.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    if (!app_->CallOnInit()) return false;
    ramec_ = app_->Ramec();
    // There is no window manager to maximise the frame: it is given the screen's size.
    ramec_->SetSize(0, 0, 1600, 1000);
    Obsluz();
    return true;
  }

  // Closes the main frame through its own road; true when it went.
  bool Zavri() {
    if (!ramec_) return true;
    const bool zavreno = ramec_->Close();
    Obsluz();
    if (zavreno) ramec_ = nullptr;
    return zavreno;
  }

  void Ukonci() {
    if (!bezi_) return;
    if (ramec_) {
      ramec_->Close(true);
      Obsluz();
      ramec_ = nullptr;
    }
    app_->OnExit();
    wxEntryCleanup();
    bezi_ = false;
  }

  // Lets the program handle what is waiting: events, paints, idle time, windows to be deleted.
  void Obsluz(int kol = 25) {
    for (int i = 0; i < kol; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
      wxTheApp->ProcessIdle();
      wxMilliSleep(4);
    }
  }

  // The canvas as the screen shows it, read from the X server after it has drawn everything
  // asked of it.
  wxImage Platno() {
    CPeltoView* v = ramec_->Pohled();
    v->Refresh(false);
    v->Update();
    Obsluz(10);
    const wxSize s = v->GetClientSize();
    const wxPoint p = v->ClientToScreen(wxPoint(0, 0));
    return Obrazovka(p.x, p.y, s.x, s.y);
  }

  // A rectangle of the screen.
  static wxImage Obrazovka(int x, int y, int w, int h) {
    wxImage obr(w, h);
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy) return obr;
    Display* dpy = static_cast<Display*>(info.dpy);
    XSync(dpy, False);
    XImage* x_obr = XGetImage(dpy, DefaultRootWindow(dpy), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!x_obr) return obr;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const unsigned long px = XGetPixel(x_obr, i, j);
        obr.SetRGB(i, j, (px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
      }
    XDestroyImage(x_obr);
    return obr;
  }

  // The whole screen, for people to look at.
  void UlozObrazovku(const std::string& jmeno) {
    int w = 0, h = 0;
    wxDisplaySize(&w, &h);
    Obrazovka(0, 0, w, h).SaveFile(wxString::FromUTF8(slozka_ + jmeno + ".png"), wxBITMAP_TYPE_PNG);
  }

  static bool Bily(const wxImage& o, int x, int y) {
    return o.GetRed(x, y) > 200 && o.GetGreen(x, y) > 200 && o.GetBlue(x, y) > 200;
  }
  static long Inkoust(const wxImage& o) {
    long n = 0;
    for (int y = 0; y < o.GetHeight(); ++y)
      for (int x = 0; x < o.GetWidth(); ++x) n += !Bily(o, x, y);
    return n;
  }
  // Pixels that differ between two pictures of one size.
  static long Rozdil(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return -1;
    long n = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    for (long i = 0; i < static_cast<long>(a.GetWidth()) * a.GetHeight(); ++i)
      n += p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2];
    return n;
  }

  // The demo project copied into the test's folder.
  std::string Demo() {
    const char* fix = std::getenv("PELTO_FIXTURES");
    const std::string cesta = slozka_ + "demo.sxml";
    std::filesystem::copy_file(std::string(fix ? fix : "") + "../../examples/demo.sxml", cesta,
                               std::filesystem::copy_options::overwrite_existing);
    return cesta;
  }
  void Zapis(const std::string& cesta, const std::string& obsah) {
    std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
  }

  // Sends a menu command to the frame, as a click on its menu item does.
  void Prikaz(int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(ramec_);
    ramec_->GetEventHandler()->ProcessEvent(e);
    Obsluz();
  }

  std::string slozka_;
  plt::ScriptedPrompts prompty_;
  SkriptovanyVyber vyber_;
  CPeltoApp* app_ = nullptr;
  CMainFrame* ramec_ = nullptr;
  bool bezi_ = false;
  std::vector<std::string> argumenty_;
  std::vector<char*> argv_;
  int argc_ = 0;
};
