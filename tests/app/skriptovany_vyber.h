#pragma once
// A file chooser for tests: it hands out the paths it was given, one a dialog, and writes down
// what it was asked; with none left the dialog counts as cancelled.

#include <string>
#include <vector>

#include "platform/file_dialog.h"

class SkriptovanyVyber : public plt::FileChooser {
 public:
  plt::FileChooserAnswer Choose(const plt::FileChooserRequest& rq) override {
    zadosti.push_back(rq);
    plt::FileChooserAnswer a;
    if (odpovedi.empty()) return a;
    a.ok = true;
    a.paths.push_back(odpovedi.front());
    odpovedi.erase(odpovedi.begin());
    return a;
  }
  std::vector<std::string> odpovedi;
  std::vector<plt::FileChooserRequest> zadosti;
};
