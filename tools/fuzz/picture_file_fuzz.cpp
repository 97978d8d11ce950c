// libFuzzer target: the bytes are a picture file that a program reads (a
// map's tile, a dialog's background). The reader either refuses it, saying
// why, or gives a packed picture that every drawing routine takes: it
// measures as the file said, draws whole into an image of its size, and is
// no larger than the pixels the file holds call for. Built by
// scripts/fuzz-picture-file (docs/architecture.md).

#include "platform/ui/dib.h"
#include "tools/fuzz/fuzz_support.h"

#include <QImage>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::StartOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<BYTE> file(data, data + size);
    vyx::PictureFault fault = vyx::PictureFault::none;
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(file, &fault);
    if (packed.empty()) {
        if (fault == vyx::PictureFault::none)
            fuzzing::Fault("a picture refused without a reason");
        return 0;
    }
    if (fault != vyx::PictureFault::none)
        fuzzing::Fault("a picture read with a fault");
    vyx::DibLayout layout;
    if (!vyx::ParseDib(packed.data(), packed.size(), layout))
        fuzzing::Fault("a picture read that the drawing routines refuse");
    // At most twice the file: 16-bit pixels become 32-bit ones.
    if (packed.size() > 2 * size + 40 + 1024)
        fuzzing::Fault("a picture larger than its file calls for");
    QImage image;
    if (!vyx::DibToImage(packed.data(), packed.size(), nullptr, image) ||
        image.width() != layout.width || image.height() != layout.height)
        fuzzing::Fault("a picture read that does not draw at its size");
    return 0;
}
