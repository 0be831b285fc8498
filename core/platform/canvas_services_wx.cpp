/*
 * Shows the popup menu through the base class, then delivers the chosen item to the canvas window
 * as a menu command.
 */
#include "platform/canvas_services_wx.h"

#include <wx/event.h>

#include "platform/command_ids.h"

namespace plt {

int CanvasServices::PopupMenu(const std::vector<MenuItem>& items, Point at) {
  const int id = WxViewServices::PopupMenu(items, at);
  // An id of 0 sends no command, and the caller gets that 0 back.
  if (id != 0) {
    wxCommandEvent prikaz(wxEVT_MENU, CommandIdToWx(id));
    prikaz.SetEventObject(window_);
    window_->ProcessWindowEvent(prikaz);
  }
  return id;
}

}  // namespace plt
