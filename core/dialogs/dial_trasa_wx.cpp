// The route table's window: the list on the left, the type choices on the right (the "one type
// only" button, the filter box and the type's symbols in each row), "all" and "follow the
// drawing" below; and the makers of the temporary first-object editors.

#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "dialogs/dial_prvek.h"
#include "dialogs/dial_trasa.h"
#include "dialogs/dialogy_wx.h"
#include "dialogs/obrazky.h"
#include "dialogs/okno_dialogu_wx.h"

namespace {

// The first-object editors as modal windows over the view.
class C_TvurceEditoruWx : public I_TvurceEditoru {
 public:
  explicit C_TvurceEditoruWx(wxWindow* pohled) : pohled_(pohled) {}
  std::unique_ptr<I_ModalniEditor> VytvorEditor(int volba) override {
    // The record editor serves the first four choices; the other editors come with their own
    // dialogs.
    if (volba >= 1 && volba <= 4) return VytvorModalniPrvek(pohled_);
    return nullptr;
  }
  plt::Point RohPohledu() override {
    const wxPoint p = pohled_->ClientToScreen(wxPoint(0, 0));
    return plt::Point{p.x, p.y};
  }

 private:
  wxWindow* pohled_;
};

}  // namespace

std::unique_ptr<C_DialogKresli> VytvorDialTrasa(wxWindow* rodic, CKresli& kresli) {
  C_Dialog::NastavKresli(&kresli);
  auto logika = std::make_unique<C_DialTrasa>();
  auto* d = new C_OknoDialogu(rodic, DLG_TRASA, OvladaceTrasy(), true, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  auto O = [d](int id) { return d->O(id); };
  const int M = 4;

  auto* seznam = static_cast<wxListCtrl*>(O(IDC_SEZNAM));
  auto* obrazky = new wxImageList(16, 16, true, POCET_SYMBOLU);
  for (int s = 0; s < POCET_SYMBOLU; ++s) obrazky->Add(ObrazekDialogu(static_cast<int>(OBR_SYMBOL) + s));
  seznam->AssignImageList(obrazky, wxIMAGE_LIST_SMALL);
  seznam->SetMinSize(wxSize(seznam->GetCharWidth() * 84, seznam->GetCharHeight() * 28));

  auto* ramecek = static_cast<wxStaticBox*>(O(IDC_NASTAVENI));
  auto* volby = new wxStaticBoxSizer(ramecek, wxVERTICAL);
  auto* mrizka = new wxFlexGridSizer(3, M, 2 * M);
  mrizka->Add(O(IDC_HLAVICKA_E), 0, wxALIGN_CENTER_HORIZONTAL);
  mrizka->Add(O(IDC_HLAVICKA_A), 0);
  mrizka->AddSpacer(0);
  for (const S_VolbaTypu& v : VolbyTypu()) {
    wxWindow* jen = O(v.jen);
    const int h = jen->GetCharHeight() + 8;
    jen->SetMinSize(wxSize(h, h));
    mrizka->Add(jen, 0, wxALIGN_CENTER_VERTICAL);
    mrizka->Add(O(v.filtr), 0, wxALIGN_CENTER_VERTICAL);
    auto* legenda = new wxBoxSizer(wxHORIZONTAL);
    for (int id : v.legenda)
      if (id) legenda->Add(O(id), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, M);
    mrizka->Add(legenda, 0, wxALIGN_CENTER_VERTICAL);
  }
  volby->Add(mrizka, 0, wxALL, M);

  auto* vpravo = new wxBoxSizer(wxVERTICAL);
  vpravo->Add(volby, 0, wxEXPAND);
  vpravo->Add(O(IDC_VSE), 0, wxEXPAND | wxTOP, 2 * M);
  vpravo->Add(O(IDC_PODLE_VYKRESU), 0, wxTOP, 2 * M);

  auto* obsah = new wxBoxSizer(wxHORIZONTAL);
  obsah->Add(seznam, 1, wxEXPAND);
  obsah->Add(vpravo, 0, wxLEFT, 3 * M);
  d->Dokonci(obsah);

  logika->PripojOvladace(d->Ovladace(logika.get()));
  logika->NastavTvurceEditoru(std::make_unique<C_TvurceEditoruWx>(rodic));
  logika->OnInitDialog();
  return logika;
}
