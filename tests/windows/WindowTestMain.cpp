#include <QApplication>

#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"

// The window tests run under GoogleTest inside one application object (offscreen in ctest).
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Every text Qt draws can be judged for whether it fits where it is drawn (DrawnTextWatch).
  gv::test::DrawnTextStyle::Install();
  ::testing::InitGoogleTest(&argc, argv);
  gv::test::InstallTestListeners();
  return RUN_ALL_TESTS();
}
