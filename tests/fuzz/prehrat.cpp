// Feeds a fuzz target every input kept for it, as an ordinary test of the test build: its seed
// corpus (the first folder, which must hold inputs) and the inputs that once broke it (the
// further folders, which may be missing), so that a mended crash stays mended.
//   fuzz_<name> <corpus folder> [<crashes folder> ...]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder> [<crashes folder> ...]\n", argv[0]);
    return 2;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int vstupu = 0;
  for (int a = 1; a < argc; ++a) {
    std::error_code e;
    if (!fs::is_directory(argv[a], e)) {
      if (a == 1) {
        std::fprintf(stderr, "no corpus folder %s\n", argv[a]);
        return 1;
      }
      continue;
    }
    std::vector<fs::path> soubory;
    for (const auto& p : fs::directory_iterator(argv[a]))
      if (p.is_regular_file()) soubory.push_back(p.path());
    std::sort(soubory.begin(), soubory.end());
    if (a == 1 && soubory.empty()) {
      std::fprintf(stderr, "the corpus folder %s holds no input\n", argv[a]);
      return 1;
    }
    for (const fs::path& s : soubory) {
      std::fprintf(stderr, "%s\n", s.c_str());
      std::ifstream f(s, std::ios::binary);
      const std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size());
      ++vstupu;
    }
  }
  std::fprintf(stderr, "%d inputs read without a fault\n", vstupu);
  return 0;
}
