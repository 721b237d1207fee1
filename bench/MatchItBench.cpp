// The 5 × 5 Divaz-Iz board of Page31 in play: one frame (1/35 s) while the principal's penalty
// turns every tile down, one per frame, with the tiles' flip animations running. The baseline is a
// frame of the same board in play with nothing turning.
#include <benchmark/benchmark.h>

#include "bench/GamePageBench.h"
#include "content/pages/MatchItPage.h"
#include "matchit/MatchItGameManager.h"

namespace {

struct BoardPage : GamePageBench {
    MatchItGameManager* board = nullptr;

    BoardPage() : GamePageBench("Page31", content::pages::buildMatchIt<5, 2>, "/tmp/muddle-bench-matchit") {
        board = scene.getComponentInChildren<MatchItGameManager>();
        board->StartRound();
        while (!board->gamePlaying) player.step();
    }

    int principal() const {
        for (const auto& tile : board->tileScript)
            if (tile->tileType == 0) return tile->tileId;
        return 0;
    }

    // Every tile face up, then the principal tapped.
    void startPenalty() {
        for (const auto& tile : board->tileScript) tile->flipTileUp();
        board->allTilesFacingDown = false;
        board->CompareTiles(principal(), 0);
        player.step(6);  // the principal shows first; from here on the tiles turn down
    }
};

void BM_FrameOfABoardInPlay(benchmark::State& state) {
    BoardPage page;
    for (auto _ : state) page.player.step();
}
BENCHMARK(BM_FrameOfABoardInPlay);

void BM_FrameDuringThePrincipalsPenalty(benchmark::State& state) {
    BoardPage page;
    page.startPenalty();
    for (auto _ : state) {
        if (page.board->allTilesFacingDown) {
            state.PauseTiming();
            page.startPenalty();
            state.ResumeTiming();
        }
        page.player.step();
    }
}
BENCHMARK(BM_FrameDuringThePrincipalsPenalty);

}  // namespace

BENCHMARK_MAIN();
