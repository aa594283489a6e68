#pragma once
// The command lines of the command-line tools, read one way for all of them: "--help" (or "-h")
// prints the usage to standard output and ends the tool at once; an option the tool does not
// know, an option without its value, or a path that is not there is told on standard error,
// naming it, with status 2, before the tool reads or writes anything.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace gv {

inline bool AskedForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

// Prints `usage` to standard output when the tool was asked for help; true then, and the tool
// ends at once.
inline bool AnsweredHelp(int argc, char** argv, const char* usage) {
  if (!AskedForHelp(argc, argv)) return false;
  std::fputs(usage, stdout);
  return true;
}

// The status of a command line the tool cannot use.
constexpr int ToolUsageStatus = 2;

// An option a tool takes: "--name" alone (Value false), or with a value, as "--name=value" or
// as "--name value" (Value true).
struct ToolOption {
  std::string Name;
  bool Value = false;
};

struct ToolArguments {
  bool Usable = false;  // false: the fault was told on standard error, the tool ends with ToolUsageStatus
  std::vector<std::pair<std::string, std::string>> Options;  // name and value ("" for one without), in order
  std::vector<std::string> Operands;                         // the rest, in order ("--" ends the options)

  bool Has(const char* name) const {
    for (const auto& option : Options)
      if (option.first == name) return true;
    return false;
  }
};

// Reads argv against the options the tool takes and the number of operands it takes (from
// `fewest` to `most`). Whatever is wrong is told on standard error as "<tool>: ...", followed by
// `usage`.
inline ToolArguments ReadToolArguments(const char* tool, int argc, char** argv, const std::vector<ToolOption>& options,
                                       int fewest, int most, const char* usage) {
  ToolArguments read;
  const auto refuse = [&](const std::string& why) {
    std::fprintf(stderr, "%s: %s\n%s", tool, why.c_str(), usage);
    read.Usable = false;
    return read;
  };
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      read.Operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const ToolOption* known = nullptr;
    for (const ToolOption& option : options)
      if (name == option.Name) known = &option;
    if (known == nullptr) return refuse("unknown option " + argument);
    if (!known->Value) {
      if (equals != std::string::npos) return refuse("the option " + name + " takes no value");
      read.Options.emplace_back(name, "");
    } else if (equals != std::string::npos) {
      read.Options.emplace_back(name, argument.substr(equals + 1));
    } else if (i + 1 < argc) {
      read.Options.emplace_back(name, argv[++i]);
    } else {
      return refuse("the option " + name + " needs a value");
    }
  }
  const int operands = static_cast<int>(read.Operands.size());
  if (operands < fewest) return refuse(fewest == 1 && most == 1 ? "a path is needed" : "too few arguments");
  if (operands > most) {
    if (most == 0) return refuse("takes no argument such as " + read.Operands.front());
    return refuse("too many arguments (" + read.Operands[most] + " and after)");
  }
  read.Usable = true;
  return read;
}

// Whether `path` is there; when not, it is told on standard error as "<tool>: <path> does not exist".
inline bool PathIsThere(const char* tool, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return true;
  std::fprintf(stderr, "%s: %s does not exist\n", tool, path.c_str());
  return false;
}

// Whether `path` is a folder that is there; when not, it is told on standard error.
inline bool FolderIsThere(const char* tool, const std::string& path) {
  if (!PathIsThere(tool, path)) return false;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
  std::fprintf(stderr, "%s: %s is not a folder\n", tool, path.c_str());
  return false;
}

// Whether `path` is a folder that is there and takes new files (not on a read-only disk, nor one
// the user may not write); when not, it is told on standard error.
inline bool FolderIsWritable(const char* tool, const std::string& path) {
  if (!FolderIsThere(tool, path)) return false;
  if (::access(path.c_str(), W_OK | X_OK) == 0) return true;
  std::fprintf(stderr, "%s: the folder %s cannot be written (%s)\n", tool, path.c_str(), std::strerror(errno));
  return false;
}

// Whether the folder a file is to be written into is there (the file itself may be new).
inline bool FolderOfFileIsThere(const char* tool, const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return true;
  return FolderIsThere(tool, slash == 0 ? std::string("/") : file.substr(0, slash));
}

// Whether a folder to be written into can be had at `folder`: a folder there that takes files,
// or none yet in a folder that does (it is made then); when not, it is told on standard error.
inline bool FolderCanBeWritten(const char* tool, const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return FolderIsWritable(tool, folder);
  const std::size_t slash = folder.find_last_of('/', folder.size() > 1 ? folder.size() - 2 : 0);
  const std::string parent = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : folder.substr(0, slash);
  if (FolderIsWritable(tool, parent)) return true;
  std::fprintf(stderr, "%s: so the folder %s cannot be made\n", tool, folder.c_str());
  return false;
}

// Whether a file can be written at `file`: its folder is there and takes new files, and the
// name is no folder (the file itself may be new); when not, it is told on standard error.
inline bool FileCanBeWritten(const char* tool, const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : file.substr(0, slash);
  if (slash != std::string::npos && !FolderIsWritable(tool, folder)) return false;
  if (slash == std::string::npos && ::access(".", W_OK | X_OK) != 0) {
    std::fprintf(stderr, "%s: %s cannot be written in this folder (%s)\n", tool, file.c_str(), std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fprintf(stderr, "%s: %s is a folder\n", tool, file.c_str());
    return false;
  }
  return true;
}

}  // namespace gv
