// libFuzzer target: the bytes are a book that Virivaro reads. Reading it
// and taking its title must end without a memory fault or a leak, and what
// the reader makes stays within a small multiple of the file: no byte of
// rich text becomes more than two characters or one paragraph. A book that
// takes too long is caught by the run's time limit per input.
// Built by scripts/fuzz-rtf-reader (docs/architecture.md).

#include "apps/virivaro/rtf_reader.h"
#include "tools/fuzz/fuzz_support.h"

#include <QByteArray>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::StartOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString title = virivaro::RtfTitle(text);
    QTextDocument document;
    virivaro::RtfBook book;
    if (!virivaro::ReadRtf(text, document, &book))
        return 0;
    const qsizetype most = 2 * static_cast<qsizetype>(size) + 2;
    if (book.title.size() > most || title.size() > most)
        fuzzing::Fault("a title longer than twice its file");
    if (document.characterCount() > most || document.blockCount() > most)
        fuzzing::Fault("a book of more characters than twice its file");
    return 0;
}
