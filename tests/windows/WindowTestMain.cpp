#include <QApplication>

#include "support/TestSupport.h"

// The window tests run under GoogleTest inside one application object (offscreen in ctest).
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  gv::test::InstallTestListeners();
  return RUN_ALL_TESTS();
}
