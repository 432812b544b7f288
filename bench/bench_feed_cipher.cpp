// The house-ad request's cipher (256-bit key and block, CBC) on 1 KiB and 64 KiB, the
// game's own against libmcrypt's "rijndael-256", which only this benchmark and the tests
// link. Bytes per second are reported for both; the goal is the game's at least as fast.
#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <cstdint>
#include <vector>

#include "platform/services/Rijndael256.h"

namespace {

using engine::Rijndael256;

Rijndael256::Key TheKey() {
  Rijndael256::Key key{};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>('a' + i % 26);
  return key;
}

Rijndael256::Block TheIv() {
  Rijndael256::Block iv{};
  for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(i * 7 + 3);
  return iv;
}

void Ours(benchmark::State& state) {
  const std::vector<uint8_t> plain(static_cast<size_t>(state.range(0)), 'x');
  const Rijndael256 cipher(TheKey());
  const Rijndael256::Block iv = TheIv();
  for (auto _ : state) benchmark::DoNotOptimize(cipher.EncryptCbcZeroPadded(iv, plain));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Ours)->Arg(1024)->Arg(64 * 1024);

// The same work as the game's: a fresh copy of the text, the key set up, the text
// encrypted in place.
void Libmcrypt(benchmark::State& state) {
  const std::vector<uint8_t> plain(static_cast<size_t>(state.range(0)), 'x');
  char algorithm[] = "rijndael-256";
  char mode[] = "cbc";
  MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
  if (td == MCRYPT_FAILED) {
    state.SkipWithError("libmcrypt has no rijndael-256");
    return;
  }
  Rijndael256::Key key = TheKey();
  Rijndael256::Block iv = TheIv();
  for (auto _ : state) {
    std::vector<uint8_t> buffer = plain;
    mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.data());
    mcrypt_generic(td, buffer.data(), static_cast<int>(buffer.size()));
    mcrypt_generic_deinit(td);
    benchmark::DoNotOptimize(buffer);
  }
  mcrypt_module_close(td);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(Libmcrypt)->Arg(1024)->Arg(64 * 1024);

}  // namespace

BENCHMARK_MAIN();
