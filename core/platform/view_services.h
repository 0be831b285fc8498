#pragma once
// What the drawing engine may ask of the window that shows the sheet. The engine never touches a
// window itself: the view implements these services (the program's canvas, a test window, or a
// fake in the unit tests), and every change the engine wants to see is a repaint request that the
// view answers with its next paint.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_target.h"

namespace plt {

// Cursor shapes of the drawing (their numbers are the engine's own). The eleven of the tool
// modes are drawn by the library: info, datum-level edit, grade line, parallel run, zoom, mark
// move, label point move, label text move, insert mark, insert label and pan.
enum CursorId : int {
  CURSOR_ARROW = 0,
  CURSOR_INFO,
  CURSOR_EDIT,
  CURSOR_ZOOM,
  CURSOR_NIVELETA,
  CURSOR_SOUBEH,
  CURSOR_MOVE,
  CURSOR_MOVE_KOTA,
  CURSOR_MOVE_POPIS,
  CURSOR_INSERT_KOTA,
  CURSOR_INSERT_POPIS,
  CURSOR_SR_EDIT,
  CURSOR_WAIT,
  CURSOR_MOVE_POPIS_TEXT,
  CURSOR_PAN,
};

struct MenuItem {
  int id = 0;            // 0 with an empty text: a separator
  std::string text;      // UTF-8
  bool enabled = true;
  bool checked = false;
};

// A one-line edit box that the view makes as its child (the in-place edit of the drawing).
// Destroying it removes the control, also while the control's own key event is being handled:
// the control itself goes only after that event.
class EditBox {
 public:
  virtual ~EditBox() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& utf8) = 0;
  // Selects characters `from` to `to` (past the end: to the end) and scrolls the caret into view.
  virtual void SetSelection(int from, int to) = 0;
  virtual void SetFocus() = 0;
  virtual void CaptureMouse() = 0;
  // Lets the mouse go when the box holds it (also after the toolkit took it away).
  virtual void ReleaseMouse() = 0;
};

class ViewServices {
 public:
  virtual ~ViewServices() = default;

  // Client area in pixels (left and top 0).
  virtual Rect ClientRect() = 0;
  // Asks for a paint of the whole client area; `erase` says that the background must be cleared.
  virtual void RequestRepaint(bool erase) = 0;
  virtual void SetCursor(int cursor_id) = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // Shows a popup menu at a client point and returns the id chosen, 0 when dismissed.
  virtual int PopupMenu(const std::vector<MenuItem>& items, Point at) = 0;
  // Size of the screen in millimetres and pixels (the frame of a metafile is computed from it).
  virtual void ScreenMetrics(int& width_mm, int& height_mm, int& width_px, int& height_px) = 0;
  // Puts a picture of `width` x `height` pixels, painted by `paint`, on the clipboard.
  virtual bool PutPictureOnClipboard(int width, int height,
                                     const std::function<void(RenderTarget&)>& paint) = 0;
  // Makes an edit box with the control id `id` over `rect` (the box may be taller where the
  // toolkit needs it, growing upwards from the bottom edge). Every key pressed in it goes first
  // to `on_key` (the drawing's key numbers); when that returns true the box does not see the key.
  // Null when the view cannot make one.
  virtual std::unique_ptr<EditBox> CreateEditBox(const Rect& rect, int id,
                                                 std::function<bool(unsigned key)> on_key) {
    (void)rect;
    (void)id;
    (void)on_key;
    return nullptr;
  }
  // The same picture, and beside it the SVG text `svg` (when not empty) for the programs that
  // paste vector pictures.
  virtual bool PutPicturesOnClipboard(int width, int height,
                                      const std::function<void(RenderTarget&)>& paint,
                                      const std::string& svg) {
    (void)svg;
    return PutPictureOnClipboard(width, height, paint);
  }
};

// The status bar panes that the engine writes.
class StatusBar {
 public:
  virtual ~StatusBar() = default;
  virtual void SetStatusText(int pane, const std::string& text) = 0;
};

// Opaque handle of a hosting window that registered for events.
using HostWindow = std::uintptr_t;

// Delivery of the selection and grade-line events to a hosting program.
class HostEvents {
 public:
  virtual ~HostEvents() = default;
  virtual void Send(HostWindow window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) = 0;
};

}  // namespace plt
