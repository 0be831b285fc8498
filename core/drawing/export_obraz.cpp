// The drawing as a picture: the enhanced metafile of the next paint, and the view on the
// clipboard.

#include <filesystem>
#include <system_error>

#include "drawing/kresli.h"
#include "model/trasa.h"

namespace {

// The same file by its path, also through another spelling of the path or a link.
bool JeTentyzSoubor(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code e1, e2;
  if (fs::equivalent(a, b, e1)) return true;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, e1), e1);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, e2), e2);
  return !e1 && !e2 && pa == pb;
}

}  // namespace

std::string CKresli::VratJmenoMetafilu(const std::string& cesta) {
  if (cesta.empty()) return std::string();
  std::string jmeno;
  bool nahrazeno = false;
  for (size_t i = 0; i < cesta.size();) {
    if (cesta.compare(i, 5, ".sxml") == 0) {
      jmeno += ".emf";
      i += 5;
      nahrazeno = true;
    } else {
      jmeno += cesta[i++];
    }
  }
  if (nahrazeno) return jmeno;
  // an older ".sew", capitals, no extension: the last extension of the name gives way
  const size_t lomitko = cesta.find_last_of('/');
  const size_t tecka = cesta.find_last_of('.');
  const bool ma_priponu = tecka != std::string::npos &&
                          (lomitko == std::string::npos || tecka > lomitko + 1);
  return (ma_priponu ? cesta.substr(0, tecka) : cesta) + ".emf";
}

int CKresli::KresliMetafile(const std::string& jmeno) {
  const C_Trasa* trasa = C_Trasa::GetPointer();
  if (!jmeno.empty() && trasa && !trasa->cesta.empty() && JeTentyzSoubor(jmeno, trasa->cesta))
    return 1;
  NastavMetafile(jmeno);
  return 0;
}

int CKresli::KresliDoClipBoardu(plt::ViewServices* okno) {
  if (!okno) return 1;
  const plt::Rect klient = okno->ClientRect();
  if (klient.Width() < 1 || klient.Height() < 1) return 1;
  // the SVG of what the window shows: the visible part of the sheet scaled to the width 800
  std::string svg;
  const plt::Rect vyrez{g_Ram.x0, g_Ram.y0,
                        plt::SaturateToInt(g_Ram.x0 + klient.Width() * g_Ram.meritko),
                        plt::SaturateToInt(g_Ram.y0 + klient.Height() * g_Ram.meritko)};
  VytvorSVG(svg, &vyrez);
  const bool ok = okno->PutPicturesOnClipboard(
      klient.Width(), klient.Height(),
      [this, klient](plt::RenderTarget& t) {
        t.FillRect(plt::Rect{0, 0, klient.Width(), klient.Height()}, plt::Rgb(192, 192, 192));
        kresli_na_DC(t, true);
      },
      svg);
  return ok ? 0 : 2;
}
