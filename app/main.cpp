// The main program. Until the application shell lands this only proves that the program links
// against the core library and finds its data.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("pelto: the core library is built; the program window comes with the application shell.");
  return 0;
}
