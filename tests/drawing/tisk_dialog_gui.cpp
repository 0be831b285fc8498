// The demo printed through the desktop's print dialog, as a user prints it: the dialog offers
// the toolkit's file printer (the only one here), a click on its Print button writes a PDF
// whose pages are those the sheet needs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include "demo_wx.h"
#include "drawing/tisk.h"
#include "drawing/tisk_wx.h"
#include "platform/prompt.h"

namespace {

class TiskDialogem : public DemoWx {
 protected:
  void SetUp() override {
    // the toolkit's printers: the file printer alone (a print server that does not answer keeps
    // the dialog waiting), with a home of the test's own
    slozka_tisku = e2e::Prostredi("PELTO_TEST_OUT") + "tisk_dialogem/";
    std::filesystem::remove_all(slozka_tisku);
    std::filesystem::create_directories(slozka_tisku + "config/gtk-3.0");
    std::ofstream(slozka_tisku + "config/gtk-3.0/settings.ini") << "[Settings]\ngtk-print-backends=file\n";
    for (const char* jmeno : {"XDG_CONFIG_HOME", "HOME"}) {
      const char* v = std::getenv(jmeno);
      puvodni.emplace_back(jmeno, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("XDG_CONFIG_HOME", (slozka_tisku + "config").c_str(), 1);
    setenv("HOME", slozka_tisku.c_str(), 1);
    // the file printer writes into the working folder
    puvodni_slozka = std::filesystem::current_path();
    std::filesystem::current_path(slozka_tisku);
    DemoWx::SetUp();
  }
  void TearDown() override {
    DemoWx::TearDown();
    std::filesystem::current_path(puvodni_slozka);
    for (const auto& [jmeno, hodnota] : puvodni) {
      if (hodnota)
        setenv(jmeno.c_str(), hodnota->c_str(), 1);
      else
        unsetenv(jmeno.c_str());
    }
  }
  std::string slozka_tisku;
  std::filesystem::path puvodni_slozka;
  std::vector<std::pair<std::string, std::optional<std::string>>> puvodni;
};

// The lowest, rightmost corner of what is drawn on the screen: the dialog, the only window.
bool RohDialogu(wxPoint& roh) {
  wxScreenDC obrazovka;
  const wxSize s = obrazovka.GetSize();
  wxBitmap bmp(s);
  {
    wxMemoryDC dc(bmp);
    dc.Blit(0, 0, s.x, s.y, &obrazovka, 0, 0);
  }
  const wxImage obr = bmp.ConvertToImage();
  roh = wxPoint(-1, -1);
  for (int y = 0; y < obr.GetHeight(); y += 1)
    for (int x = 0; x < obr.GetWidth(); x += 1)
      if (obr.GetRed(x, y) || obr.GetGreen(x, y) || obr.GetBlue(x, y)) {
        roh.x = std::max(roh.x, x);
        roh.y = std::max(roh.y, y);
      }
  return roh.x > 300 && roh.y > 300;
}

int StranPdf(const std::string& pdf) {
  const std::regex stranka("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), stranka),
                                        std::sregex_iterator()));
}

TEST_F(TiskDialogem, TheDemoPrintsToAPdfThroughTheDialog) {
  ASSERT_EQ(Otevri(Demo()), 0);
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scoped(&prompts);
  prompts.Answer(plt::IDYES);  // when the sheet is taller than the paper
  // the dialog is modal: a timer finds it at the screen's corner (there is no window manager),
  // chooses the printer in the first row of its list and clicks Print, the button in its lower
  // right corner
  wxTimer casovac;
  int tiku = 0, krok = 0;
  bool kliknuto = false;
  casovac.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    ++tiku;
    wxUIActionSimulator sim;
    wxPoint roh;
    if (krok == 0 && tiku >= 2 && RohDialogu(roh)) {
      sim.MouseMove(80, 86);
      sim.MouseClick();
      krok = 1;
    } else if (krok == 1 && RohDialogu(roh)) {
      sim.MouseMove(roh.x - 45, roh.y - 29);
      sim.MouseClick();
      kliknuto = true;
      krok = 2;
    } else if (tiku == 40) {
      sim.Char(WXK_ESCAPE);  // never found: the print ends cancelled
    }
  });
  casovac.Start(250);
  C_TiskarnaWx tiskarna(nullptr);
  const int r = kresli_->Tisk(tiskarna, nullptr, "demo.sxml");
  casovac.Stop();
  ASSERT_TRUE(kliknuto) << "no print dialog appeared";
  ASSERT_EQ(r, TISK_VYTISTENO);
  const std::string pdf = e2e::CtiSoubor(slozka_tisku + "output.pdf");
  ASSERT_FALSE(pdf.empty()) << "no PDF in " << slozka_tisku;
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_EQ(StranPdf(pdf), kresli_->tiskova_uloha->rozvrh.stran);
  if (std::system("pdfinfo -v >/dev/null 2>&1") == 0) {
    const std::string info = slozka_tisku + "pdfinfo.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + slozka_tisku + "output.pdf' >'" + info + "'").c_str()), 0);
    std::smatch m;
    const std::string text = e2e::CtiSoubor(info);
    ASSERT_TRUE(std::regex_search(text, m, std::regex("Pages:\\s*(\\d+)"))) << text;
    EXPECT_EQ(std::stoi(m[1]), kresli_->tiskova_uloha->rozvrh.stran);
  }
}

}  // namespace
