// Draws Cartolin's bar pictures (the tools, colour, tile and combo bars),
// which never change, into a C++ source of pixel tables, so that the
// program shows them at start-up instead of drawing them.
//
//   bar_art OUTPUT.cpp

#include "maps/cartolin_resources.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const char* KindName(BarPicture::Kind kind) {
    return kind == BarPicture::Kind::ToolBar ? "BarPicture::Kind::ToolBar"
                                             : "BarPicture::Kind::Bitmap";
}

std::string Source(const std::vector<BarPicture>& pictures) {
    std::ostringstream out;
    out << "// Made by maps/bar_art when the program was built: do not edit.\n"
           "#include \"maps/bar_art/bar_pictures.h\"\n\n"
           "namespace {\n";
    std::ostringstream table;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage image = ShownBarPicture(pictures[i]);
        out << "const std::uint32_t kPixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                char hex[32];
                std::snprintf(hex, sizeof hex, "%s0x%x,", (x % 12) ? " " : "\n    ",
                              static_cast<unsigned>(line[x]));
                out << hex;
            }
        }
        out << "\n};\n";
        table << "    {" << KindName(pictures[i].kind) << ", " << pictures[i].id << ", "
              << image.width() << ", " << image.height() << ", kPixels" << i << "},\n";
    }
    out << "} // namespace\n\n"
           "const PrebuiltBarPicture kCartolinBarPictures[] = {\n"
        << table.str()
        << "};\n"
           "const std::size_t kCartolinBarPictureCount = std::size(kCartolinBarPictures);\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bar_art OUTPUT.cpp\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string source = Source(CartolinBarPictures());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << source;
    file.close();
    if (!file) {
        std::cerr << "bar_art: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
