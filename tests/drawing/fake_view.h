/*
 * Answers the engine's view requests from public fields: a test sets the replies beforehand and
 * reads the recorded requests afterwards. The edit box writes through a reference into a State
 * owned by the view, so what it was told stays readable once the box is gone. Clipboard pictures
 * are painted at once into a recording target that the view keeps.
 */
#pragma once
// A view for the engine's tests: a fixed client area that counts what was asked of it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/recording_target.h"
#include "platform/view_services.h"

// An edit box that keeps what it was told; `keys` is the handler the engine gave it.
class FakeEditBox : public plt::EditBox {
 public:
  struct State {
    bool alive = false;
    std::string text;
    int sel_from = -1, sel_to = -1;
    bool focus = false;
    bool captured = false;
    int captures = 0, releases = 0;
    plt::Rect rect{};
    std::function<bool(unsigned)> keys;
  };
  // The State must outlive the box, because the destructor still writes to it.
  explicit FakeEditBox(State& s) : s_(s) { s_.alive = true; }
  ~FakeEditBox() override { s_.alive = false; }
  std::string GetText() override { return s_.text; }
  void SetText(const std::string& t) override { s_.text = t; }
  void SetSelection(int from, int to) override {
    s_.sel_from = from;
    s_.sel_to = to;
  }
  void SetFocus() override { s_.focus = true; }
  void CaptureMouse() override {
    s_.captured = true;
    ++s_.captures;
  }
  void ReleaseMouse() override {
    // Only a release that ends a capture counts: capture, release, release gives captures 1 and
    // releases 1.
    if (s_.captured) ++s_.releases;
    s_.captured = false;
  }

 private:
  State& s_;
};

class FakeView : public plt::ViewServices {
 public:
  int cursor = -1;
  int popup_answer = 0;  // what the next popup menus return
  std::vector<std::vector<plt::MenuItem>> popups;
  std::vector<int> commands;
  // Where a chosen command goes, as the program's canvas sends it to its command table.
  std::function<void(int)> on_command;
  bool can_edit = true;
  FakeEditBox::State edit;
  plt::Rect client{0, 0, 800, 600};
  int repaints = 0;
  bool last_erase = false;
  int clipboard_w = 0, clipboard_h = 0;
  bool clipboard_ok = true;
  std::unique_ptr<plt::RecordingTarget> clipboard_picture;
  std::string clipboard_svg;

  plt::Rect ClientRect() override { return client; }
  void RequestRepaint(bool erase) override {
    ++repaints;
    last_erase = erase;
  }
  void SetCursor(int c) override { cursor = c; }
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  int PopupMenu(const std::vector<plt::MenuItem>& items, plt::Point) override {
    popups.push_back(items);
    // Zero means nothing was chosen, so no command is recorded or sent. Otherwise the command has
    // already run when the caller receives its id.
    if (popup_answer) {
      commands.push_back(popup_answer);
      if (on_command) on_command(popup_answer);
    }
    return popup_answer;
  }
  std::unique_ptr<plt::EditBox> CreateEditBox(const plt::Rect& rect, int,
                                              std::function<bool(unsigned)> keys) override {
    if (!can_edit) return nullptr;
    // Starts a fresh record, counters included. Boxes share this one State, so only one should
    // exist at a time.
    edit = FakeEditBox::State{};
    edit.rect = rect;
    edit.keys = std::move(keys);
    return std::make_unique<FakeEditBox>(edit);
  }
  void ScreenMetrics(int& wmm, int& hmm, int& wpx, int& hpx) override {
    // 1920 px over 508 mm (20 inches) makes 96 px per inch, the same on any machine.
    wmm = 508;
    hmm = 286;
    wpx = 1920;
    hpx = 1080;
  }
  bool PutPictureOnClipboard(int w, int h,
                             const std::function<void(plt::RenderTarget&)>& paint) override {
    clipboard_w = w;
    clipboard_h = h;
    clipboard_picture = std::make_unique<plt::RecordingTarget>(plt::Rect{0, 0, w, h});
    // Runs before the return, and the picture is kept even when clipboard_ok makes the call report
    // failure.
    paint(*clipboard_picture);
    return clipboard_ok;
  }
  bool PutPicturesOnClipboard(int w, int h, const std::function<void(plt::RenderTarget&)>& paint,
                              const std::string& svg) override {
    clipboard_svg = svg;
    return PutPictureOnClipboard(w, h, paint);
  }
};
