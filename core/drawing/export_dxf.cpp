// The drawing as DXF through Cadrel: one layer per element kind, y turned upwards.

#include <cmath>
#include <utility>
#include <vector>

#include "Cadrel/cadrel_zapis.h"
#include "drawing/kresli.h"
#include "model/vykres.h"
#include "platform/prompt.h"

// Returns 0 when the file was written and closed, and 1 for an empty path, a file that could not
// be created or a failed close. Only the failed creation shows a message.
int CKresli::ZapisDXF_New(const std::string& cesta) {
  int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  MaxMin(xmin, ymin, xmax, ymax);
  if (cesta.empty()) return 1;
  if (!dxf_w_create_file(cesta.c_str(), 12, xmin, ymin, xmax, ymax)) {
    plt::MessageBox("Chyba při založení souboru.", "CHYBA zapisu DXF", plt::MB_ICONWARNING);
    return 1;
  }
  const CVykres* v = vykres.get();
  // Reads a colour member of the drawing, or 0 when there is no drawing, so the export also works
  // without one.
  auto barva = [v](std::uint32_t CVykres::*clen) { return v ? v->*clen : 0u; };
  // Entry i - 1 belongs to layer i: layer 3 takes barva_ut, layers 4 and 12 share barva_sachet.
  const std::uint32_t barvy[13] = {
      0, 0, barva(&CVykres::barva_ut), barva(&CVykres::barva_sachet), 0, 0,
      barva(&CVykres::barva_investic), barva(&CVykres::barva_chranicek),
      barva(&CVykres::barva_vlozek), 0, barva(&CVykres::barva_soubehu),
      barva(&CVykres::barva_sachet), barva(&CVykres::barva_hl)};
  // The layer names come from the same VratJmenoHladiny that the elements use with their TypVkt,
  // so both must keep one numbering.
  for (int i = 1; i <= 13; ++i)
    dxf_w_add_layer(VratJmenoHladiny(i), 14, i, dxf_w_pen{1, 1, 0, barvy[i - 1]});
  dxf_w_set_colors_by_layers();

  // Turns y about the largest y: with ymax 500, y 120 becomes 380. Results are limited to the int
  // range.
  auto bod = [ymax](double x, double y) {
    return dxf_w_point{plt::SaturateToInt(x), plt::SaturateToInt(ymax - y)};
  };
  // one pen record through all the elements, as each leaves it
  dxf_w_pen pero;
  for (const SL_Line* u = l_head; u; u = u->next) {
    const C_Line& l = *u->line;
    if (l.style == plt::PEN_NULL) continue;
    dxf_w_set_layer_name(VratJmenoHladiny(l.TypVkt));
    pero = dxf_w_pen{l.style, l.width, 0, l.colour};
    dxf_w_write_line(bod(l.x1, l.y1), bod(l.x2, l.y2), pero);
  }
  for (const SL_Ellipse* u = e_head; u; u = u->next) {
    const C_Ellipse& e = *u->ellipse;
    pero = dxf_w_pen{0, 1, 0, e.colour};
    // Widening before the subtraction keeps far-apart corners from overflowing int. A box from 10
    // to 30 has its centre at 20.
    const double cx = e.x1 + (static_cast<double>(e.x2) - e.x1) * 0.5;
    const double cy = e.y1 + (static_cast<double>(e.y2) - e.y1) * 0.5;
    const dxf_w_point stred{plt::SaturateToInt(cx), plt::SaturateToInt(ymax - cy)};
    dxf_w_set_layer_name(VratJmenoHladiny(e.TypVkt));
    if (std::abs(static_cast<long long>(e.x2) - e.x1) == std::abs(static_cast<long long>(e.y2) - e.y1))
      dxf_w_write_circle(stred, (static_cast<double>(e.x2) - e.x1) * 0.5, pero);
    else
      dxf_w_write_ellipse(stred, (static_cast<double>(e.x2) - e.x1) * 0.5,
                          (static_cast<double>(e.y2) - e.y1) * 0.5, 0, pero);
  }
  for (const SL_Text* u = t_head; u; u = u->next) {
    const C_Text& t = *u->text;
    dxf_w_set_layer_name(VratJmenoHladiny(t.TypVkt));
    dxf_w_write_text(bod(t.x, t.y), t.text ? t.text->c_str() : nullptr,
                     plt::SaturateToInt(t.height * 0.9), static_cast<double>(t.escapement),
                     t.alignment, t.colour);
  }
  std::vector<dxf_w_point> body;
  for (const SL_Shape* u = s_head; u; u = u->next) {
    const C_Shape& s = *u->shape;
    dxf_w_set_layer_name(VratJmenoHladiny(s.TypVkt));
    // Only the colour is set here; style and width stay as the earlier loops left them, so the
    // order of the loops affects the shapes.
    pero.colour = s.pen_colour;
    body.clear();
    for (const plt::Point& p : s.VratPoleBodu()) body.push_back(bod(p.x, p.y));
    const int n = static_cast<int>(body.size());
    if (n >= 5) {
      dxf_w_write_shape(body.data(), n, pero, dxf_w_fill{0, s.fill_colour, 0}, 23);
    } else {
      // the corner order of a solid
      if (n == 4) std::swap(body[2], body[3]);
      // Corners 1, 2, 3, 4 around the outline go out as 1, 2, 4, 3; in outline order a solid would
      // cross itself like a bow tie.
      dxf_w_write_desk(body.data(), n, s.fill_colour);
    }
  }
  return dxf_w_close_file() == 0 ? 0 : 1;
}
