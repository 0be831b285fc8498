/*
 * Routes every message-box question to one shared service. MessageBox asks whatever GetPrompts
 * returns: the object given to SetPrompts or, while that pointer is null, a fallback that prints
 * to stderr. The fallback, and a scripted service whose queue has run out, answer through
 * FirstButton, so neither waits for a user.
 */
#include "platform/prompt.h"

#include <cstdio>

namespace plt {
namespace {

class StderrPrompts : public Prompts {
 public:
  int Ask(const std::string& text, const std::string& caption, unsigned flags) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return FirstButton(flags);
  }
};

StderrPrompts g_defaultPrompts;
Prompts* g_prompts = nullptr;

}  // namespace

int FirstButton(unsigned flags) {
  // The mask drops the icon bits: MB_YESNO | MB_ICONWARNING is 0x34, which masks to 4 and gives
  // IDYES.
  switch (flags & MB_BUTTONS_MASK) {
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

Prompts& GetPrompts() { return g_prompts ? *g_prompts : g_defaultPrompts; }

void SetPrompts(Prompts* prompts) { g_prompts = prompts; }

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return GetPrompts().Ask(text, caption, flags);
}

int ScriptedPrompts::Ask(const std::string& text, const std::string& caption, unsigned flags) {
  shown_.push_back({text, caption, flags});
  if (answers_.empty()) return FirstButton(flags);
  int a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace plt
