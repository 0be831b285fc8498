#pragma once
// Message boxes. The core never opens a window itself: it asks the prompt service, which the
// program implements with real dialogs and the tests answer from a script.

#include <deque>
#include <string>
#include <vector>

namespace plt {

// Buttons and icons, with the values the old message-box calls used.
enum PromptFlags : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};
constexpr unsigned MB_BUTTONS_MASK = 0xF;

// Answers.
enum PromptAnswer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Shows `text` with `caption` and the buttons of `flags`; returns the button chosen.
  virtual int Ask(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// The service in force. Without one set, prompts are written to standard error and answered
// with the first button (OK, Yes, Abort or Retry).
Prompts& GetPrompts();
// Installs a service (not owned); nullptr goes back to the default one.
void SetPrompts(Prompts* prompts);

// The usual call: GetPrompts().Ask(text, caption, flags).
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

// For tests: answers from a queue (the first button when the queue is empty) and records
// every prompt it was shown.
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    unsigned flags;
  };

  void Answer(int answer) { answers_.push_back(answer); }
  int Ask(const std::string& text, const std::string& caption, unsigned flags) override;
  const std::vector<Shown>& shown() const { return shown_; }
  void Clear() { shown_.clear(); answers_.clear(); }

 private:
  std::deque<int> answers_;
  std::vector<Shown> shown_;
};

// Installs a service for the life of the object (tests).
class ScopedPrompts {
 public:
  explicit ScopedPrompts(Prompts* p) { SetPrompts(p); }
  ~ScopedPrompts() { SetPrompts(nullptr); }
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;
};

// The first button of a flag set: what an unattended prompt answers.
int FirstButton(unsigned flags);

}  // namespace plt
