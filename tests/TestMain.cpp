/*
 * Runs the GoogleTest suite after installing the project's test listeners.
 */
#include "support/TestSupport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  gv::test::InstallTestListeners();
  return RUN_ALL_TESTS();
}
