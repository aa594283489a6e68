#pragma once
// Zip archives through libzip. Unpacking checks every entry before anything is written: a name
// that is absolute, climbs out with "..", or lands outside the destination folder (through a
// link already there, say), and any link or device entry, make the whole archive refused.
// Names are matched to what is already on disk without regard to case, as the program's paths
// are, so unpacking over a folder replaces its files instead of adding look-alikes.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace gv {

class LibZip final : public ZipService {
 public:
  // Every file must lie inside baseFolder; it is stored under its relative name ("/"
  // separated). An archive already at zipHostPath is replaced only when packing succeeds.
  ZipResult Pack(const std::string& zipHostPath, const std::vector<std::string>& hostFiles,
                 const std::string& baseFolder) override;
  // On success `files` holds the host paths written; on refusal nothing is written.
  ZipResult Unpack(const std::string& zipHostPath, const std::string& destFolder) override;
  // Every file entry directly into destFolder under its bare name, with the same checks.
  ZipResult UnpackFlat(const std::string& zipHostPath, const std::string& destFolder) override;
  // One named entry directly into destFolder, with the same checks.
  ZipResult UnpackEntry(const std::string& zipHostPath, const std::string& entryName,
                        const std::string& destFolder) override;
  // Entry names in archive order; empty when the archive cannot be read.
  std::vector<std::string> List(const std::string& zipHostPath) override;
  bool Available() const override { return true; }

 private:
  // `only`: unpack just the entry of that name (flat); empty for every entry.
  ZipResult UnpackInto(const std::string& zipHostPath, const std::string& destFolder, bool flat,
                       const std::string& only = {});
};

}  // namespace gv
