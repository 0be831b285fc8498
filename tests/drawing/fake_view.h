#pragma once
// A view for the engine's tests: a fixed client area that counts what was asked of it.

#include <functional>
#include <memory>
#include <string>

#include "platform/recording_target.h"
#include "platform/view_services.h"

class FakeView : public plt::ViewServices {
 public:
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
  void SetCursor(int) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  int PopupMenu(const std::vector<plt::MenuItem>&, plt::Point) override { return 0; }
  void ScreenMetrics(int& wmm, int& hmm, int& wpx, int& hpx) override {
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
    paint(*clipboard_picture);
    return clipboard_ok;
  }
  bool PutPicturesOnClipboard(int w, int h, const std::function<void(plt::RenderTarget&)>& paint,
                              const std::string& svg) override {
    clipboard_svg = svg;
    return PutPictureOnClipboard(w, h, paint);
  }
};
