#pragma once
// The printer of the program: the desktop's print dialog and its printers through wx (a PDF
// file is one of them), or a PostScript file written without any dialog.

#include <memory>
#include <string>

#include "drawing/tisk.h"

class wxWindow;
class wxPrintDialogData;

class C_TiskarnaWx : public I_Tiskarna {
 public:
  // `rodic` owns the print dialog (may be null).
  explicit C_TiskarnaWx(wxWindow* rodic);
  ~C_TiskarnaWx() override;
  C_TiskarnaWx(const C_TiskarnaWx&) = delete;
  C_TiskarnaWx& operator=(const C_TiskarnaWx&) = delete;

  // From now on every print goes to the PostScript file `cesta` without a dialog (empty: back
  // to the print dialog).
  void TiskniDoSouboru(const std::string& cesta) { soubor_ = cesta; }

  int Tiskni(const std::string& dokument, const std::function<int(const S_Papir&)>& priprav,
             const std::function<void(plt::RenderTarget&, int)>& stranka) override;

 private:
  wxWindow* rodic_;
  // the settings chosen last: printer, paper, copies
  std::unique_ptr<wxPrintDialogData> data_;
  std::string soubor_;
};
