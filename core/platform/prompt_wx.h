#pragma once
// The program's prompt service: real message boxes. Defined in the wx library; the program
// installs it once its application object exists (tests keep scripted prompts).

namespace plt {

void InstallWxPrompts();

}  // namespace plt
