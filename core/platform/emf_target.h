#pragma once
// Enhanced metafile output through libEMF. The calls go through one to one (pens, fonts with
// escapement and width, text alignment), so the file is what a device context would record.
// The file is written through the save helper (atomic_file.h): beside its final name, renamed into
// place only when complete.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render_target.h"

namespace plt {

class EmfTarget : public RenderTarget {
 public:
  EmfTarget();
  ~EmfTarget() override;  // an unfinished metafile is discarded
  EmfTarget(const EmfTarget&) = delete;
  EmfTarget& operator=(const EmfTarget&) = delete;

  // Starts the metafile `path`; `frame` is in units of 0.01 mm; `description` is the
  // application's name recorded in the header. False when the file cannot be created.
  bool Begin(const std::string& path, const Rect& frame, const std::string& description);
  // A comment record with these bytes.
  void Comment(std::string_view data);
  // Closes the metafile and puts it in place; false when anything failed (the old file, if
  // any, is left as it was).
  bool End();
  bool IsOpen() const;

  void SetPen(const PenSpec& pen) override;
  void SetBrush(const BrushSpec& brush) override;
  void SetFont(const FontSpec& font) override;
  void SetTextAlign(unsigned flags) override;
  void SetTextColour(Colour colour) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Polygon(const Point* points, std::size_t count) override;
  void Text(int x, int y, std::string_view utf8) override;
  void FillRect(const Rect& rect, Colour colour) override;
  bool VisibleArea(Rect& area) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plt
