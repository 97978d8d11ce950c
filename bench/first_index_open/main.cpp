// The first open of the character library's store in a fresh process, as a
// program's first look at a store is: nothing of the store, its folders or
// the profile is known yet. Prints how long the open took in microseconds,
// how many entries it read, the processor time it took in microseconds and
// the pages it touched first (minor page faults).
// The profile is VYX_PROFILE_DIR's; run by the benchmark of the first index
// open (bench/records_bench.cpp).

#include "records/data_store.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

long long ProcessorMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

long MinorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

int main() {
    const long faultsStart = MinorFaults();
    const long long processorStart = ProcessorMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    CFileList store(CFileList::kCharacters);
    const auto took = std::chrono::steady_clock::now() - start;
    const long long processor = ProcessorMicroseconds() - processorStart;
    const long faults = MinorFaults() - faultsStart;
    std::printf(
        "%lld %d %lld %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
        static_cast<int>(store.GetNames().GetSize()), processor, faults);
    return 0;
}
