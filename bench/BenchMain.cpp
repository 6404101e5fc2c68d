// The benchmarks' entry point, kept apart so every other bench file only adds benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
