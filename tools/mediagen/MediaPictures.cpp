#include "MediaPictures.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "PicturesCommon.h"
#include "PicturesStadium.h"
#include "display/MediaNames.h"
#include "league/TeamPresentation.h"

namespace mediagen {

namespace {

bool HasPictureEnding(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0; }

}  // namespace

std::vector<std::string> StadiumPictureNames() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  auto add = [&](const std::string& name) {
    if (seen.insert(name).second) names.push_back(name);
  };
  for (std::string_view stock : gv::StockFieldSurfaces) add(std::string(stock));
  // Every name the field-picture choice can give; the dome's and turf's horizontal names
  // without an ending fail the picture test and ship nothing.
  for (const std::string& name : gv::FieldPictureNames())
    if (HasPictureEnding(name)) add(name);
  return names;
}

std::vector<MediaFile> StadiumPictures() {
  const std::vector<std::string> names = StadiumPictureNames();
  std::vector<MediaFile> files(names.size());
  for (size_t i = 0; i < names.size(); ++i) files[i].name = names[i];
  // The font is loaded here, on the application's thread, before any worker draws text.
  PictureFont(12);
  // The fields are the largest part of the set: drawn on a few threads, each picture alone,
  // so the order of the work never changes a byte.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::atomic<size_t> next{0};
  std::mutex failureGuard;
  std::exception_ptr failure;
  auto work = [&] {
    try {
      // This worker's canvases, one a frame (the names alternate between the lying and the
      // upright field), reused for every franchise field it draws.
      QImage canvases[2];
      for (size_t i = next++; i < files.size(); i = next++) {
        const FieldLook look = LookOfFieldPicture(files[i].name);
        files[i].bytes = EncodedField(look, canvases[look.vertical ? 1 : 0]);
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureGuard);
      if (!failure) failure = std::current_exception();
      next = files.size();
    }
  };
  std::vector<std::thread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
  return files;
}

}  // namespace mediagen
