#pragma once
// The application: it makes the route and the drawing engine at the start of the run, the main
// frame with its document and view, opens the project named on the command line, and lets the
// two core objects go at the end, after their windows.

#include <memory>

#include <wx/app.h>

class C_Trasa;
class CKresli;
class CMainFrame;

class CPeltoApp : public wxApp {
 public:
  CPeltoApp();
  ~CPeltoApp() override;

  bool OnInit() override;
  int OnExit() override;

  CMainFrame* Ramec() const { return ramec_; }

  // The keyboard layout of the language library at start-up, given back at the end.
  unsigned short klavesnice = 0;
  // Real message boxes and file dialogs (tests answer them from a script instead).
  bool okenni_sluzby = true;

 private:
  std::unique_ptr<C_Trasa> trasa_;
  std::unique_ptr<CKresli> kresli_;
  CMainFrame* ramec_ = nullptr;
  bool ukonceno_ = false;
};
