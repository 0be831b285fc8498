#pragma once
// The wx side of the view: the cached picture of the sheet that every paint copies before it
// draws what is transient, the clipboard picture, and view services over a wxWindow that the
// program's canvas (or a test window) hands to the engine.

#include <cstdint>
#include <functional>
#include <string>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/window.h>

#include "platform/render_target.h"
#include "platform/view_services.h"
#include "platform/wx_target.h"

namespace plt {

// Paints `width` x `height` pixels on white into a bitmap.
wxBitmap PaintToBitmap(int width, int height, const std::function<void(RenderTarget&)>& paint);

// Puts a bitmap painted by `paint` on the clipboard; false when the clipboard cannot be opened.
bool PutBitmapOnClipboard(int width, int height, const std::function<void(RenderTarget&)>& paint);
// The same with the SVG text `svg` beside it (as "image/svg+xml"), when it is not empty.
bool PutBitmapAndSvgOnClipboard(int width, int height,
                                const std::function<void(RenderTarget&)>& paint,
                                const std::string& svg);

// The picture of the sheet, kept until its key changes (the engine's VratKlicListu: display
// list, transform and client size) or the view's size does.
class SheetCache {
 public:
  // Paints into `dc` (of `size` logical pixels): the cached sheet, rebuilt by `sheet` when out of
  // date, then `transient` over it. The bitmap has the window's content scale factor, so the
  // sheet stays sharp on a high-density screen.
  void Paint(wxDC& dc, const wxSize& size, std::uint64_t key,
             const std::function<void(RenderTarget&)>& sheet,
             const std::function<void(RenderTarget&)>& transient, double content_scale = 1.0);
  void Invalidate() { valid_ = false; }
  // How many times the sheet was painted afresh (for tests and the benchmark).
  int Rebuilds() const { return rebuilds_; }

 private:
  wxBitmap bitmap_;
  HeldBuffers held_;
  std::uint64_t key_ = 0;
  double scale_ = 1.0;
  bool valid_ = false;
  int rebuilds_ = 0;
};

// View services over a window: client size, refresh, cursors, capture, popup menus, the screen's
// size and the clipboard.
class WxViewServices : public ViewServices {
 public:
  explicit WxViewServices(wxWindow* window) : window_(window) {}

  Rect ClientRect() override;
  void RequestRepaint(bool erase) override;
  void SetCursor(int cursor_id) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  int PopupMenu(const std::vector<MenuItem>& items, Point at) override;
  void ScreenMetrics(int& width_mm, int& height_mm, int& width_px, int& height_px) override;
  bool PutPictureOnClipboard(int width, int height,
                             const std::function<void(RenderTarget&)>& paint) override;
  bool PutPicturesOnClipboard(int width, int height,
                              const std::function<void(RenderTarget&)>& paint,
                              const std::string& svg) override;
  // A wxTextCtrl child of the window (platform/edit_box_wx.cpp).
  std::unique_ptr<EditBox> CreateEditBox(const Rect& rect, int id,
                                         std::function<bool(unsigned key)> on_key) override;

 private:
  wxWindow* window_;
};

}  // namespace plt
