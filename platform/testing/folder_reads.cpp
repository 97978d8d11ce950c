/*
 * Hands the folder look-up a counter and reports its running total.
 */
#include "platform/testing/folder_reads.h"

#include "platform/core/folder_entries.h"

#include <atomic>

std::uint64_t vyx::FolderReadsForLookup() {
    static std::atomic<std::uint64_t> reads{0};
    // Static initialisation registers it once, even when first calls race.
    static const bool counting = (SetFolderReadCounter(&reads), true);
    (void)counting;
    return reads.load();
}
