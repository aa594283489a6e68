#pragma once
// Where a test finds the source tree, the build folder and the programs the build made. ctest
// hands them to every test program in its environment (tests/CMakeLists.txt sets the variables
// named here). They are never compiled in: a folder in a file's compile flags makes each clone
// of the project a different file to the compiler cache, so a fresh clone compiled it again.
#include <filesystem>
#include <string>

namespace gv::test {

// The value of the environment variable `variable`. Throws (failing the running test with a
// message naming the variable) when it is unset or empty, as when a test program is started
// by hand instead of through ctest.
std::string RequiredTestSetting(const char* variable);

// The project's source folder (GRIDVANE_TEST_SOURCE_DIR).
std::filesystem::path SourceFolder();
// The build folder (GRIDVANE_TEST_BUILD_DIR).
std::filesystem::path BuildFolder();
// The program folder's files the build made: the media archives and the documents.
std::filesystem::path BuiltResourcesFolder();
// A program the build made, named by its variable: GRIDVANE_TEST_PROGRAM (the program itself),
// GRIDVANE_TEST_MEDIAGEN (the media maker), GRIDVANE_TEST_MANUALPDF (the document maker),
// GRIDVANE_TEST_INTERNET_PEER (the headless peer).
std::filesystem::path BuiltProgram(const char* variable);
// "ASAN_OPTIONS=..." for a program a test starts: the test's own sanitizer options (the ones
// ctest gives it), with the leak check off as in every program the tests start.
std::string ChildAsanOptions();

}  // namespace gv::test
