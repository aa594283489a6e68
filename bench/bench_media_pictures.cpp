// How long the media maker's pictures take: one field picture of each kind (the stadium set
// is 351 of them), and the smaller sets whole. The set must build in well under a minute on
// two cores.
#include <benchmark/benchmark.h>

#include "MediaPictures.h"
#include "PicturesCommon.h"
#include "PicturesStadium.h"

namespace {

void FieldPicture(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    auto bytes = mediagen::EncodeJpeg(mediagen::DrawField(mediagen::LookOfFieldPicture(name)));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK_CAPTURE(FieldPicture, StockHorizontal, "hGrass-rain.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldPicture, FranchiseHorizontal, "hNewYorkG3-rain.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FieldPicture, FranchiseVertical, "Green Bay-snow.jpg")->Unit(benchmark::kMillisecond);

void LogoSet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mediagen::LogoPictures());
}
BENCHMARK(LogoSet)->Unit(benchmark::kMillisecond);

void DiagramSet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mediagen::PlayDiagramPictures());
}
BENCHMARK(DiagramSet)->Unit(benchmark::kMillisecond);

void ProgramPictures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(mediagen::ResourcePictures());
    benchmark::DoNotOptimize(mediagen::ProgramFolderPictures());
  }
}
BENCHMARK(ProgramPictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
