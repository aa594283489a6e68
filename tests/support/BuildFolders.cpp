/*
 * Reads the test's folders and programs from environment variables at each call, so a missing
 * setting fails only the test that asks for it. The folder and program functions go through
 * RequiredTestSetting; the sanitizer options may be absent.
 */
#include "support/BuildFolders.h"

#include <cstdlib>
#include <stdexcept>

namespace gv::test {

std::string RequiredTestSetting(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') {
    throw std::runtime_error(std::string(variable) +
                             " is not set: run the test through ctest (the build sets it), or set it by hand");
  }
  return value;
}

std::filesystem::path SourceFolder() { return RequiredTestSetting("GRIDVANE_TEST_SOURCE_DIR"); }

std::filesystem::path BuildFolder() { return RequiredTestSetting("GRIDVANE_TEST_BUILD_DIR"); }

std::filesystem::path BuiltResourcesFolder() { return BuildFolder() / "resources"; }

std::filesystem::path BuiltProgram(const char* variable) { return RequiredTestSetting(variable); }

std::string ChildAsanOptions() {
  const char* own = std::getenv("ASAN_OPTIONS");
  std::string options = "ASAN_OPTIONS=";
  // The inherited options come first because the sanitizer lets a later setting override an
  // earlier one, so detect_leaks=0 wins.
  if (own != nullptr && *own != '\0') options += std::string(own) + ":";
  return options + "detect_leaks=0";
}

}  // namespace gv::test
