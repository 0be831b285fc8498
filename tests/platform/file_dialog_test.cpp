/*
 * Checks the file dialog's helpers for filters and extensions, then the dialog itself without a
 * window. A chooser that hands out prepared paths and a scripted prompt stand in for the user.
 * Both are installed before DoModal runs, and the test then reads the result from the dialog and
 * the last request from the chooser.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/prompt.h"

namespace {

TEST(FiltrDialogu, PrevodStarehoTvaru) {
  struct Case {
    const char* stary;
    const char* novy;
  } cases[] = {
      {"Projekt (*.sxml)|*.sxml|Vše (*.*)|*.*||", "Projekt (*.sxml)|*.sxml;*.SXML|Vše (*.*)|*"},
      {"Seznamy|*.pol; *.lst||", "Seznamy|*.pol;*.POL;*.lst;*.LST"},
      {"DXF|*.DXF|", "DXF|*.DXF"},
      {"", ""},
  };
  // The old form ends in bars, which go. Each pattern gains its upper-case twin unless it is upper
  // case already, blanks between patterns are dropped, and *.* becomes *, which also matches names
  // without a dot.
  for (const auto& c : cases) EXPECT_EQ(plt::PrevedFiltr(c.stary), c.novy) << c.stary;
}

TEST(FiltrDialogu, VychoziPripona) {
  struct Case {
    const char* cesta;
    const char* pripona;
    const char* vysledek;
  } cases[] = {
      {"/a/b", "sxml", "/a/b.sxml"},
      {"/a/b", ".sxml", "/a/b.sxml"},
      {"/a/b.sew", "sxml", "/a/b.sew"},
      {"/a.d/b", "sxml", "/a.d/b.sxml"},
      {"/a/.skryty", "sxml", "/a/.skryty.sxml"},
      {"/a/b.", "sxml", "/a/b.sxml"},
      {"/a/b", "", "/a/b"},
  };
  // Only a dot inside the file name counts as an extension: not one in a folder's name, nor the
  // first character of a hidden file. A name ending in a dot is completed without doubling it.
  for (const auto& c : cases) EXPECT_EQ(plt::PripojVychoziPriponu(c.cesta, c.pripona), c.vysledek) << c.cesta;
  EXPECT_EQ(plt::PriponaSouboru("/x.sxml/p"), "");
  EXPECT_EQ(plt::TitulSouboru("/x/p.tar.gz"), "p.tar");
}

class Vyber : public plt::FileChooser {
 public:
  plt::FileChooserAnswer Choose(const plt::FileChooserRequest& rq) override {
    posledni = rq;
    ++volani;
    plt::FileChooserAnswer a;
    // An empty queue plays the user who cancels.
    a.ok = !odpovedi.empty();
    if (a.ok) {
      a.paths.push_back(odpovedi.front());
      odpovedi.erase(odpovedi.begin());
    }
    return a;
  }
  std::vector<std::string> odpovedi;
  plt::FileChooserRequest posledni;
  int volani = 0;
};

TEST(DialogSouboru, UlozeniPripojiPriponuAPtaSePredPrepsanim) {
  const std::string slozka = std::string(std::getenv("PELTO_TEST_OUT")) + "files/dialog/";
  std::filesystem::create_directories(slozka);
  std::ofstream(slozka + "existuje.sxml") << "x";
  Vyber vyber;
  // The chooser is handed over by address and lives in this test, so it has to be taken out again
  // before the test ends.
  plt::SetFileChooser(&vyber);
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scope(&prompts);

  vyber.odpovedi = {slozka + "existuje", slozka + "nove"};
  // One answer is enough. The first path becomes existuje.sxml, which exists, so the question
  // comes and No leads back to the chooser; nove.sxml does not exist and is taken without asking.
  prompts.Answer(plt::IDNO);
  CFileDialogEx dlg(false, "sxml", "/tmp/projekt.sxml", plt::OFN_OVERWRITEPROMPT,
                    "Projekt (*.sxml)|*.sxml||");
  EXPECT_EQ(dlg.DoModal(), plt::IDOK);
  EXPECT_EQ(vyber.volani, 2) << "No to the overwrite question asks again";
  EXPECT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(dlg.GetPathName(), slozka + "nove.sxml");
  EXPECT_EQ(dlg.GetFileTitle(), "nove");
  // The folder offered comes from the initial path given to the constructor, not from the paths
  // chosen.
  EXPECT_EQ(vyber.posledni.folder, "/tmp");
  EXPECT_EQ(vyber.posledni.wildcard, "Projekt (*.sxml)|*.sxml;*.SXML");
  EXPECT_FALSE(vyber.posledni.open);

  vyber.odpovedi.clear();
  CFileDialogEx zrusit(true);
  EXPECT_EQ(zrusit.DoModal(), plt::IDCANCEL);
  EXPECT_EQ(zrusit.GetPathName(), "");
  plt::SetFileChooser(nullptr);
  EXPECT_EQ(zrusit.DoModal(), plt::IDCANCEL) << "no chooser, no file";
}

}  // namespace
