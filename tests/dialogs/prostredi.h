#pragma once
// The dialogs' logic on its own: a route, the engine bound to a fake view, and the engine's
// record editor and route table made with fake controls. Each test has a per-user folder of its
// own (the catalogues), scripted prompts and a launcher that only records.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/dial_prvek.h"
#include "dialogs/dial_trasa.h"
#include "drawing/fake_view.h"
#include "drawing/kresli.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vychozi.h"
#include "platform/controls_fake.h"
#include "platform/launcher.h"
#include "platform/prompt.h"

namespace testdialogy {

inline std::string Cti(const std::string& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void Zapis(const std::string& cesta, const std::string& obsah) {
  std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
}

// A scratch folder of the running test, empty, made the per-user data folder.
inline std::string SlozkaTestu() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* out = std::getenv("PELTO_TEST_OUT");
  const std::string slozka =
      std::string(out ? out : "/tmp/") + "dialogs/" + info->test_suite_name() + "." + info->name();
  std::filesystem::remove_all(slozka);
  std::filesystem::create_directories(slozka);
  setenv("XDG_DATA_HOME", slozka.c_str(), 1);
  return slozka;
}

// A temporary editor of a choice the record editor does not serve: it leaves in S_NovyObjekt
// what the test gives it, as that choice's own editor will.
class ZastupnyEditor : public I_ModalniEditor {
 public:
  explicit ZastupnyEditor(std::function<void()> f) : f_(std::move(f)) {}
  int SpustPrvniObjekt(int) override {
    if (f_) f_();
    return 1;
  }

 private:
  std::function<void()> f_;
};

// The table's first-object editors: the real record editor on fake controls, driven by
// `skript` while it runs modally, and stand-ins for the other choices.
class TvurceEditoru : public I_TvurceEditoru {
 public:
  std::unique_ptr<I_ModalniEditor> VytvorEditor(int volba) override {
    volby.push_back(volba);
    if (volba >= 1 && volba <= 4) {
      auto e = std::make_unique<C_DialPrvek>();
      auto o = std::make_unique<plt::FakeControls>(Specifikace(OvladacePrvku()));
      o->Connect(e.get());
      o->while_modal = skript;
      posledni = o.get();
      e->PripojOvladace(std::move(o));
      e->OnInitDialog();
      return e;
    }
    auto it = zastupci.find(volba);
    if (it == zastupci.end()) return nullptr;
    return std::make_unique<ZastupnyEditor>(it->second);
  }
  plt::Point RohPohledu() override { return {120, 80}; }

  std::function<void(plt::FakeControls&)> skript;
  std::map<int, std::function<void()>> zastupci;
  std::vector<int> volby;
  plt::FakeControls* posledni = nullptr;  // valid during the modal run only
};

// The engine's dialogs: the record editor and the route table, on fake controls.
class Tvurce : public I_TvurceDialogu {
 public:
  std::unique_ptr<C_DialogKresli> VytvorDialog(int id, CKresli& k) override {
    C_Dialog::NastavKresli(&k);
    if (id == DLG_PRVEK) {
      auto d = std::make_unique<C_DialPrvek>();
      auto o = std::make_unique<plt::FakeControls>(Specifikace(OvladacePrvku()));
      o->Connect(d.get());
      prvek_o = o.get();
      d->PripojOvladace(std::move(o));
      d->OnInitDialog();
      prvek = d.get();
      return d;
    }
    if (id == DLG_TRASA) {
      auto d = std::make_unique<C_DialTrasa>();
      auto o = std::make_unique<plt::FakeControls>(Specifikace(OvladaceTrasy()));
      o->Connect(d.get());
      trasa_o = o.get();
      d->PripojOvladace(std::move(o));
      auto t = std::make_unique<TvurceEditoru>();
      editory = t.get();
      d->NastavTvurceEditoru(std::move(t));
      d->OnInitDialog();
      tabulka = d.get();
      return d;
    }
    return nullptr;
  }
  C_DialPrvek* prvek = nullptr;
  plt::FakeControls* prvek_o = nullptr;
  C_DialTrasa* tabulka = nullptr;
  plt::FakeControls* trasa_o = nullptr;
  TvurceEditoru* editory = nullptr;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka = SlozkaTestu();
    plt::SetPrompts(&prompty);
    plt::SetLauncher(&spoustec);
    g_ProfilyPotrubi.SmazVse();
    g_ProfilyVykopu.SmazVse();
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
    kresli->NastavTvurceDialogu(&tvurce);
    kresli->SetCWnd(&pohled);
  }
  void TearDown() override {
    if (tvurce.prvek_o) {
      EXPECT_EQ(tvurce.prvek_o->Misuse(), std::vector<std::string>{});
    }
    if (tvurce.trasa_o) {
      EXPECT_EQ(tvurce.trasa_o->Misuse(), std::vector<std::string>{});
    }
    kresli->ZnicDialogy();
    kresli->SetCWnd(nullptr);
    kresli.reset();
    trasa.reset();
    g_ProfilyPotrubi.SmazVse();
    g_ProfilyVykopu.SmazVse();
    g_Ram.SmazHistorii();
    plt::SetPrompts(nullptr);
    plt::SetLauncher(nullptr);
  }

  C_DialPrvek& Prvek() { return *tvurce.prvek; }
  plt::FakeControls& OP() { return *tvurce.prvek_o; }
  C_DialTrasa& Tabulka() { return *tvurce.tabulka; }
  plt::FakeControls& OT() { return *tvurce.trasa_o; }

  // The sheet built again from the route, as after an edit.
  void Prekresli() { kresli->UpdatePP(false); }
  // The records of a type in route order.
  std::vector<S_Trasa*> Typu(int typ) {
    std::vector<S_Trasa*> v;
    for (DL_Trasa* u = trasa->hlava; u; u = u->next)
      if (u->data->typ == typ) v.push_back(u->data);
    return v;
  }
  int Pocet() {
    int n = 0;
    for (DL_Trasa* u = trasa->hlava; u; u = u->next) ++n;
    return n;
  }
  // The record whose line is the drawing's current element.
  S_Trasa* Aktualni() { return kresli->l_curr ? kresli->l_curr->line->owner : nullptr; }

  std::string slozka;
  plt::ScriptedPrompts prompty;
  plt::RecordingLauncher spoustec;
  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
  Tvurce tvurce;
  FakeView pohled;
};

}  // namespace testdialogy
