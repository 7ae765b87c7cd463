// The pictures the game paints at run time: a background sheet (eight pictures, painted side by
// side on the machine's cores) and a tile's texture, from the shipped picture record. The game
// paints the sheet of the level's theme once, when its first frame is drawn.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/raster/PicturePainter.h"
#include "platform/raster/PictureRecipe.h"

namespace {

const Engine::Raster::PictureBook& Book() {
    static const Engine::Raster::PictureBook book = [] {
        std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" +
                           Engine::Raster::PICTURES_RESOURCE);
        std::stringstream text;
        text << file.rdbuf();
        return Engine::Raster::ReadPictureBook(text.str(), Engine::Raster::PICTURES_RESOURCE);
    }();
    return book;
}

void BM_PaintSheet(benchmark::State& state) {
    const auto& sheet = Book().sheets.at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Raster::PaintSheet(sheet));
    }
    state.SetLabel(sheet.name);
}

// One picture on one core: the sheet's share of a single core's work.
void BM_PaintOnePicture(benchmark::State& state) {
    const auto& sheet = Book().sheets.front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Raster::PaintPicture(sheet, 0));
    }
    state.SetLabel(sheet.name);
}

void BM_PaintTile(benchmark::State& state) {
    const auto& tile = Book().tiles.front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Raster::PaintTile(tile));
    }
    state.SetLabel(tile.name);
}

void BM_ReadPictureRecord(benchmark::State& state) {
    std::ifstream file(std::string(BURROW_SOURCE_ASSETS) + "/" + Engine::Raster::PICTURES_RESOURCE);
    std::stringstream text;
    text << file.rdbuf();
    const std::string record = text.str();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Engine::Raster::ReadPictureBook(record, Engine::Raster::PICTURES_RESOURCE));
    }
}

}  // namespace

BENCHMARK(BM_PaintSheet)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintOnePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPictureRecord)->Unit(benchmark::kMicrosecond);
