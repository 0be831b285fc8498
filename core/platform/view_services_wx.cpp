// The wx side of the view: sheet cache, clipboard picture and view services over a window.

#include "platform/view_services_wx.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>

#include "platform/command_ids.h"
#include "platform/wx_target.h"
#include "resources/kurzory_wx.h"

namespace plt {

wxBitmap PaintToBitmap(int width, int height, const std::function<void(RenderTarget&)>& paint) {
  // Sizes below 1 are raised to 1, so that a bitmap can be created even for an empty area.
  wxBitmap bmp(std::max(width, 1), std::max(height, 1), 24);
  {
    // The inner block ends the DC, and with it the selection of the bitmap, before the bitmap is
    // returned for use elsewhere.
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxTarget t(dc);
    paint(t);
  }
  return bmp;
}

bool PutBitmapOnClipboard(int width, int height, const std::function<void(RenderTarget&)>& paint) {
  return PutBitmapAndSvgOnClipboard(width, height, paint, std::string());
}

bool PutBitmapAndSvgOnClipboard(int width, int height,
                                const std::function<void(RenderTarget&)>& paint,
                                const std::string& svg) {
  if (width < 1 || height < 1) return false;
  // Painting comes before the clipboard is opened, so the clipboard is not held while `paint`
  // runs, and its old contents stay if it cannot be opened.
  wxBitmap bmp = PaintToBitmap(width, height, paint);
  if (!wxTheClipboard->Open()) return false;
  wxTheClipboard->Clear();
  wxDataObject* data = nullptr;
  if (svg.empty()) {
    data = new wxBitmapDataObject(bmp);
  } else {
    auto* obe = new wxDataObjectComposite;
    // The second argument marks the bitmap as the preferred format; the SVG is an additional one.
    obe->Add(new wxBitmapDataObject(bmp), true);
    auto* vektor = new wxCustomDataObject(wxDataFormat("image/svg+xml"));
    vektor->SetData(svg.size(), svg.data());
    obe->Add(vektor);
    data = obe;
  }
  // The clipboard takes ownership of the data object here, so it must not be deleted afterwards,
  // whatever the result.
  const bool ok = wxTheClipboard->SetData(data);
  wxTheClipboard->Close();
  return ok;
}

// Rebuilds the cached sheet when it was invalidated or when the key, the logical size or the scale
// differs, then copies it to `dc` and draws `transient` on top. Transient drawing never enters the
// bitmap, so a change in it alone needs no rebuild.
void SheetCache::Paint(wxDC& dc, const wxSize& size, std::uint64_t key,
                       const std::function<void(RenderTarget&)>& sheet,
                       const std::function<void(RenderTarget&)>& transient,
                       double content_scale) {
  const wxSize s(std::max(size.x, 1), std::max(size.y, 1));
  // Written as a negation so that NaN, as well as zero and negative factors, falls back to 1.
  if (!(content_scale > 0.0)) content_scale = 1.0;
  const bool new_bitmap =
      !bitmap_.IsOk() || bitmap_.GetLogicalSize() != s || scale_ != content_scale;
  if (!valid_ || key != key_ || new_bitmap) {
    // A changed key alone reuses the bitmap and just clears and repaints it.
    if (new_bitmap) {
      bitmap_ = wxBitmap();
      // The size is in logical pixels: 400 x 300 at a factor of 2 gives 800 x 600 physical pixels,
      // while GetLogicalSize still reports 400 x 300 for the comparison above.
      bitmap_.CreateWithDIPSize(s, content_scale, 24);
      scale_ = content_scale;
    }
    wxMemoryDC mdc(bitmap_);
    mdc.SetBackground(*wxWHITE_BRUSH);
    mdc.Clear();
    {
      WxTarget t(mdc);
      t.SetLeaveOutHidden(content_scale == 1.0, &held_);
      sheet(t);
    }
    // The bitmap must be out of the memory DC before it is drawn into another DC below.
    mdc.SelectObject(wxNullBitmap);
    key_ = key;
    valid_ = true;
    ++rebuilds_;
  }
  dc.DrawBitmap(bitmap_, 0, 0, false);
  WxTarget t(dc);
  transient(t);
}

Rect WxViewServices::ClientRect() {
  const wxSize s = window_->GetClientSize();
  return Rect{0, 0, s.x, s.y};
}

void WxViewServices::RequestRepaint(bool erase) { window_->Refresh(erase); }

void WxViewServices::SetCursor(int cursor_id) { window_->SetCursor(KurzorKresleni(cursor_id)); }

void WxViewServices::CaptureMouse() {
  // wx stacks mouse captures, so capturing twice would need two releases. The test keeps it to
  // one.
  if (!window_->HasCapture()) window_->CaptureMouse();
}

void WxViewServices::ReleaseMouse() {
  // wx asserts when a window releases a capture it does not hold, so a surplus call does nothing
  // here.
  if (window_->HasCapture()) window_->ReleaseMouse();
}

int WxViewServices::PopupMenu(const std::vector<MenuItem>& items, Point at) {
  wxMenu menu;
  for (const MenuItem& i : items) {
    if (i.id == 0 && i.text.empty()) {
      menu.AppendSeparator();
      continue;
    }
    // Items carry translated ids inside the wx menu; the chosen one is translated back on return.
    const int id = CommandIdToWx(i.id);
    // Only an item created as a check item may be ticked, so the kind is decided when it is
    // appended.
    wxMenuItem* m = i.checked ? menu.AppendCheckItem(id, wxString::FromUTF8(i.text))
                              : menu.Append(id, wxString::FromUTF8(i.text));
    if (i.checked) m->Check(true);
    m->Enable(i.enabled);
  }
  const int id = window_->GetPopupMenuSelectionFromUser(menu, wxPoint(at.x, at.y));
  // wxID_NONE means the menu was dismissed, which callers expect as 0.
  return id == wxID_NONE ? 0 : CommandIdFromWx(id);
}

void WxViewServices::ScreenMetrics(int& width_mm, int& height_mm, int& width_px, int& height_px) {
  const wxSize mm = wxGetDisplaySizeMM();
  const wxSize px = wxGetDisplaySize();
  width_mm = mm.x;
  height_mm = mm.y;
  width_px = px.x;
  height_px = px.y;
}

bool WxViewServices::PutPictureOnClipboard(int width, int height,
                                           const std::function<void(RenderTarget&)>& paint) {
  return PutBitmapOnClipboard(width, height, paint);
}

bool WxViewServices::PutPicturesOnClipboard(int width, int height,
                                            const std::function<void(RenderTarget&)>& paint,
                                            const std::string& svg) {
  return PutBitmapAndSvgOnClipboard(width, height, paint, svg);
}

}  // namespace plt
