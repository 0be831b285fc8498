#pragma once
// The view services of the program's canvas: those of any window, and popup menus whose chosen
// item reaches the canvas as a command, as a menu of the window does.

#include "platform/view_services_wx.h"

namespace plt {

class CanvasServices : public WxViewServices {
 public:
  explicit CanvasServices(wxWindow* window) : WxViewServices(window), window_(window) {}
  int PopupMenu(const std::vector<MenuItem>& items, Point at) override;

 private:
  wxWindow* window_;
};

}  // namespace plt
