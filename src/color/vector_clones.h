#pragma once
// Row loops over three-byte pixels vectorise only with byte shuffles, which the baseline x86-64
// instruction set lacks. Such a function gets a second copy built for AVX2 as well, and the
// dynamic loader picks the one the processor can run.

#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__)
#define TW_ALSO_FOR_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define TW_ALSO_FOR_AVX2
#endif
