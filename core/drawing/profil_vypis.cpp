/*
 * Walks the four linked lists of a CKresli from their heads and turns each element into one line
 * of text, in a fixed order, so that two dumps can be compared as strings. VypisDisplejList skips
 * a node whose element pointer is null, while PocetPrvku counts nodes without looking at the
 * element. Neither changes the lists.
 */
#include "drawing/profil_vypis.h"

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/numbers.h"

namespace {

std::string Vlastnik(const S_Trasa* o) { return o ? plt::Format("o%d", o->id) : std::string("o-"); }

}  // namespace

std::string VypisDisplejList(const CKresli& k) {
  std::string out;
  for (const SL_Line* u = k.l_head; u; u = u->next) {
    const C_Line* c = u->line;
    if (!c) continue;
    // %06x pads to six digits, so colour 255 prints as c0000ff.
    out += plt::Format("L %d %d %d %d %d s%d w%d c%06x ", c->TypVkt, c->x1, c->y1, c->x2, c->y2, c->style,
                       c->width, static_cast<unsigned>(c->colour));
    out += Vlastnik(c->owner) + "\n";
  }
  for (const SL_Text* u = k.t_head; u; u = u->next) {
    const C_Text* c = u->text;
    if (!c) continue;
    out += plt::Format("T %d a%u %d %d h%d e%d c%06x ", c->TypVkt, c->alignment, c->x, c->y, c->height,
                       c->escapement, static_cast<unsigned>(c->colour));
    // A null text pointer prints as "", the same as an empty string; the text itself goes in
    // unescaped.
    out += Vlastnik(c->owner) + " \"" + (c->text ? *c->text : std::string()) + "\"\n";
  }
  for (const SL_Ellipse* u = k.e_head; u; u = u->next) {
    const C_Ellipse* c = u->ellipse;
    if (!c) continue;
    out += plt::Format("E %d %d %d %d %d c%06x ", c->TypVkt, c->x1, c->y1, c->x2, c->y2,
                       static_cast<unsigned>(c->colour));
    out += Vlastnik(c->owner) + "\n";
  }
  for (const SL_Shape* u = k.s_head; u; u = u->next) {
    const C_Shape* c = u->shape;
    if (!c) continue;
    out += plt::Format("P %d c%06x f%06x n%d", c->TypVkt, static_cast<unsigned>(c->pen_colour),
                       static_cast<unsigned>(c->fill_colour), c->VratPocet());
    // Each vertex brings its own leading space, so (1,2) and (3,4) append " 1 2 3 4".
    for (const auto& b : c->vertices) out += plt::Format(" %d %d", b.x, b.y);
    out += "\n";
  }
  return out;
}

size_t PocetPrvku(const CKresli& k) {
  size_t n = 0;
  for (const SL_Line* u = k.l_head; u; u = u->next) ++n;
  for (const SL_Text* u = k.t_head; u; u = u->next) ++n;
  for (const SL_Ellipse* u = k.e_head; u; u = u->next) ++n;
  for (const SL_Shape* u = k.s_head; u; u = u->next) ++n;
  return n;
}
