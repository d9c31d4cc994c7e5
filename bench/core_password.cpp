// Cost of the password hashes: one hash and one verify at the chosen Argon2id cost, and the same
// for a few neighbouring costs, to show where the chosen one stands. One verify should stay
// well under 0.1 s: the rights gate verifies many accounts' hashes side by side, bound by memory
// bandwidth (bench_users).
#include "core/password.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

#include <QString>

namespace {

const QString kTyped = QStringLiteral("ABCDEFGH");

void BM_HashPassword(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(mrv::hashPassword(kTyped));
}
BENCHMARK(BM_HashPassword)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_VerifyPassword(benchmark::State& state) {
    const QString hash = mrv::hashPassword(kTyped);
    for (auto _ : state)
        benchmark::DoNotOptimize(mrv::verifyPassword(hash, kTyped));
}
BENCHMARK(BM_VerifyPassword)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A wrong password costs the same as a right one: the gate pays it for every account that may open the entry.
void BM_VerifyWrongPassword(benchmark::State& state) {
    const QString hash = mrv::hashPassword(kTyped);
    for (auto _ : state)
        benchmark::DoNotOptimize(mrv::verifyPassword(hash, QStringLiteral("WRONGPWD")));
}
BENCHMARK(BM_VerifyWrongPassword)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Verify at other costs: args are the opslimit and the memlimit in MiB.
void BM_VerifyAtCost(benchmark::State& state) {
    if (sodium_init() < 0) {
        state.SkipWithError("sodium_init failed");
        return;
    }
    const auto ops = static_cast<unsigned long long>(state.range(0));
    const auto mem = static_cast<std::size_t>(state.range(1)) << 20;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, "ABCDEFGH", 8, ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        state.SkipWithError("hash failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto_pwhash_str_verify(hash, "ABCDEFGH", 8));
}
BENCHMARK(BM_VerifyAtCost)
    ->ArgNames({"ops", "MiB"})
    ->Args({1, 32})
    ->Args({1, 64})
    ->Args({2, 32})
    ->Args({2, 64})
    ->Args({3, 64})
    ->Args({2, 128})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace
