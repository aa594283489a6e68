#pragma once
// Small helpers for tests that build league records byte by byte and read files back.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace gv::test {

inline void Put8(std::vector<uint8_t>& b, std::size_t off, int v) { b.at(off) = static_cast<uint8_t>(v); }
inline void Put16(std::vector<uint8_t>& b, std::size_t off, int v) {
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  b.at(off) = static_cast<uint8_t>(u & 0xFF);
  b.at(off + 1) = static_cast<uint8_t>(u >> 8);
}
inline void Put32(std::vector<uint8_t>& b, std::size_t off, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.at(off + static_cast<std::size_t>(i)) = static_cast<uint8_t>(u >> (8 * i));
}
// The text as stored: blank-padded to the width.
inline void PutText(std::vector<uint8_t>& b, std::size_t off, std::size_t width, const std::string& s) {
  for (std::size_t i = 0; i < width; ++i) b.at(off + i) = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
}
inline int Get16(const std::vector<uint8_t>& b, std::size_t off) {
  return static_cast<int16_t>(static_cast<uint16_t>(b.at(off) | (b.at(off + 1) << 8)));
}
inline std::string GetText(const std::vector<uint8_t>& b, std::size_t off, std::size_t width) {
  return std::string(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + width));
}

// Bytes from a fixed seed, so a failing round trip is repeatable.
inline std::vector<uint8_t> PatternBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> b(n);
  for (auto& x : b) x = static_cast<uint8_t>(gen() & 0xFF);
  return b;
}

// Makes "C:\lg\" the league folder (created on the test's drive).
inline void UseTestLeagueFolder() {
  MakeFolder("C:\\lg");
  Folders.LeagueFolder = "C:\\lg\\";
}

// Record n of a league file as it stands on disk (zeros past the end).
inline std::vector<uint8_t> FileRecord(const std::string& name, int length, int64_t n) {
  RecordFile f(Folders.LeagueFolder + name, length);
  return f.Read(n);
}
inline void PutFileRecord(const std::string& name, int length, int64_t n, const std::vector<uint8_t>& bytes) {
  RecordFile f(Folders.LeagueFolder + name, length);
  f.Write(n, bytes);
}

}  // namespace gv::test
