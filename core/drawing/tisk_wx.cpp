// The printer of the program over wx: a printout that lays the sheet out once the printable
// area of the chosen page is known, and draws its pages through the wx drawing target.

#include "drawing/tisk_wx.h"

#include <dlfcn.h>

#include <wx/generic/printps.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/window.h>

#include "platform/wx_target.h"

namespace {

class C_Vytisk : public wxPrintout {
 public:
  C_Vytisk(const std::string& dokument, const std::function<int(const S_Papir&)>& priprav,
           const std::function<void(plt::RenderTarget&, int)>& stranka, wxPrintDialogData& data,
           bool nativni)
      : wxPrintout(wxString::FromUTF8(dokument)),
        priprav_(priprav),
        stranka_(stranka),
        data_(data),
        nativni_(nativni) {}

  void OnPreparePrinting() override {
    S_Papir papir;
    GetPageSizeMM(&papir.sirka_mm, &papir.vyska_mm);
    GetPageSizePixels(&papir.sirka_px, &papir.vyska_px);
    stran_ = priprav_(papir);
    if (stran_ <= 0) {
      zastaveno_ = true;
      Zastav();
    }
  }
  void GetPageInfo(int* min, int* max, int* od, int* po) override {
    // a stopped print keeps one page for the toolkit, which it does not print
    *min = 1;
    *max = zastaveno_ ? (nativni_ ? 1 : 0) : stran_;
    *od = 1;
    *po = *max;
  }
  bool HasPage(int strana) override { return !zastaveno_ && strana >= 1 && strana <= stran_; }
  bool OnPrintPage(int strana) override {
    wxDC* dc = GetDC();
    if (!dc || zastaveno_) return false;
    plt::WxTarget cil(*dc);
    cil.SetStyledWidePens(true);
    stranka_(cil, strana - 1);
    return true;
  }
  bool Zastaveno() const { return zastaveno_; }

 private:
  // The desktop's print operation is cancelled through the toolkit (wx has no call for it).
  void Zastav() {
    if (!nativni_) return;
    auto* nativ = dynamic_cast<wxGtkPrintNativeData*>(data_.GetPrintData().GetNativeData());
    if (!nativ || !nativ->GetPrintJob()) return;
    using Zrus = void (*)(GtkPrintOperation*);
    if (auto zrus = reinterpret_cast<Zrus>(dlsym(RTLD_DEFAULT, "gtk_print_operation_cancel")))
      zrus(nativ->GetPrintJob());
  }

  const std::function<int(const S_Papir&)>& priprav_;
  const std::function<void(plt::RenderTarget&, int)>& stranka_;
  wxPrintDialogData& data_;
  bool nativni_;
  int stran_ = 0;
  bool zastaveno_ = false;
};

}  // namespace

C_TiskarnaWx::C_TiskarnaWx(wxWindow* rodic)
    : rodic_(rodic), data_(std::make_unique<wxPrintDialogData>()) {}

C_TiskarnaWx::~C_TiskarnaWx() = default;

int C_TiskarnaWx::Tiskni(const std::string& dokument,
                         const std::function<int(const S_Papir&)>& priprav,
                         const std::function<void(plt::RenderTarget&, int)>& stranka) {
  data_->SetAllPages(true);
  if (!soubor_.empty()) {
    wxPrintDialogData data(*data_);
    data.GetPrintData().SetFilename(wxString::FromUTF8(soubor_));
    data.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFromPage(1);
    data.SetToPage(9999);
    C_Vytisk vytisk(dokument, priprav, stranka, data, false);
    wxPostScriptPrinter tiskarna(&data);
    const bool ok = tiskarna.Print(rodic_, &vytisk, false);
    if (vytisk.Zastaveno()) return TISK_ZRUSENO;
    return ok ? TISK_VYTISTENO : TISK_CHYBA;
  }
  C_Vytisk vytisk(dokument, priprav, stranka, *data_, true);
  wxPrinter tiskarna(data_.get());
  const bool ok = tiskarna.Print(rodic_, &vytisk, true);
  // The dialog left its choice (printer, paper, copies) in the settings the printer shares with
  // ours; taken over, it opens the next print's dialog.
  data_->GetPrintData().ConvertFromNative();
  if (ok) return TISK_VYTISTENO;
  if (vytisk.Zastaveno() || wxPrinter::GetLastError() == wxPRINTER_CANCELLED) return TISK_ZRUSENO;
  return TISK_CHYBA;
}
