// The first open of the character library's store in a fresh process, as a
// program's first look at a store is: nothing of the store, its folders or
// the profile is known yet. Prints how long the open took in microseconds,
// how many entries it read and the processor time it took in microseconds.
// The profile is VYX_PROFILE_DIR's; run by the benchmark of the first index
// open (bench/records_bench.cpp).

#include "records/data_store.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

long long ProcessorMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

} // namespace

int main() {
    const long long processorStart = ProcessorMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    CFileList store(CFileList::kCharacters);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%lld %d %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
        static_cast<int>(store.GetNames().GetSize()), ProcessorMicroseconds() - processorStart);
    return 0;
}
