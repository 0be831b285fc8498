#pragma once
// Where an export writes: text gathered in memory and handed to the save helper in large pieces,
// so that the target is replaced only by a whole file (or not at all), or kept in memory alone
// (the picture for the clipboard).

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"

class C_VystupExportu {
 public:
  // In memory only.
  C_VystupExportu() = default;
  // Into the file `cesta`, from Otevri on.
  explicit C_VystupExportu(const std::string& cesta)
      : soubor_(std::make_unique<plt::AtomicFile>(cesta)) {}

  // Starts the file (nothing to do in memory); false when it cannot be written there.
  bool Otevri() {
    otevren_ = !soubor_ || soubor_->Open() == 0;
    return otevren_;
  }
  bool JeOtevren() const { return otevren_; }

  void Zapis(std::string_view text) {
    if (!otevren_) return;
    text_ += text;
    if (soubor_ && text_.size() >= KUS) Vyprazdni();
  }
  // Appending in place, for writers that format into the end of the text.
  std::string& Text() { return text_; }
  void PoZapisu() {
    if (soubor_ && text_.size() >= KUS) Vyprazdni();
  }

  // Puts the file in place (0), or gives it up and returns the errno; in memory always 0, and
  // the text stays for VezmiText.
  int Dokonci() {
    if (!otevren_) return EBADF;
    otevren_ = false;
    if (!soubor_) return 0;
    Vyprazdni();
    return soubor_->Commit();
  }
  std::string VezmiText() { return std::move(text_); }

 private:
  static constexpr size_t KUS = 1 << 20;
  void Vyprazdni() {
    soubor_->Write(text_);  // a failure is kept by the file and reported by Commit
    text_.clear();
  }
  std::unique_ptr<plt::AtomicFile> soubor_;
  std::string text_;
  bool otevren_ = false;
};
