#include <QApplication>

#include "support/TestSupport.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  gv::test::InstallTestListeners();
  return RUN_ALL_TESTS();
}
