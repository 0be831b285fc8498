// Linked into every test program: the build tree's data folder, the fixtures and a scratch folder
// reach the tests as PELTO_DATA_DIR, PELTO_FIXTURES and PELTO_TEST_OUT, also when a test program
// is started by hand. A variable that is already set is kept.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("PELTO_DATA_DIR", PELTO_TEST_DATA_DIR, 0);
    setenv("PELTO_FIXTURES", PELTO_TEST_FIXTURES, 0);
    setenv("PELTO_TEST_OUT", PELTO_TEST_OUT_DIR, 0);
  }
};

const TestEnvironment g_testEnvironment;

}  // namespace
