// Runs against the shared core library, where the library finds its own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/vemlor.h"
#include "pelto_version.h"

namespace {

TEST(VemlorLibrary, NameIsTheSharedLibrarysFile) {
  const std::filesystem::path name = vemlor_get_name_lib();
  EXPECT_TRUE(name.is_absolute()) << name;
  EXPECT_EQ(name.filename().string().rfind("libvemlor.so", 0), 0u) << name;
  EXPECT_TRUE(std::filesystem::exists(name)) << name;
  const std::string version = vemlor_get_version();
  EXPECT_EQ(version.rfind(PELTO_PRODUCT_VERSION " (", 0), 0u) << version;
}

}  // namespace
