// libFuzzer target: the bytes are a map file that Cartolin opens. The open
// must either succeed or fail with a message, without a memory fault, a
// leak or an object the views would take for another class; a map that
// opens must save again. Built by scripts/fuzz-map-open (docs/architecture.md).
//
// The picture folders are empty ones of the run's own: every tile and piece
// reports its picture missing, so no picture is made (the objects keep the
// ones they read until the program ends, which a run of millions of inputs
// cannot afford).

#include "maps/cartolin_doc.h"
#include "maps/map_folders.h"
#include "maps/map_tiles.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "tools/fuzz/fuzz_support.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>

namespace {

struct Run {
    std::filesystem::path folder;
    std::filesystem::path mapFile;
};

Run& TheRun() {
    static Run run;
    return run;
}

// The class a type code names, as the views read it.
bool TypeFitsClass(const CMapObject* object) {
    switch (object->m_nType) {
    case kTypeStroke:
        return typeid(*object) == typeid(CStroke);
    case kTypePolygon:
        return typeid(*object) == typeid(CPolyRgn);
    case kTypeText:
        return typeid(*object) == typeid(CMapText);
    case kTypeEncounter:
        return typeid(*object) == typeid(CMapEncounter);
    case kTypeLine:
        return typeid(*object) == typeid(CMapLine);
    case kTypeEllipse:
        return typeid(*object) == typeid(CMapCircle);
    case kTypeTile:
        return typeid(*object) == typeid(CPic);
    case kTypeRiverPiece:
    case kTypeRoadPiece:
        return typeid(*object) == typeid(CRivRoad);
    default:
        return true; // drawn by nobody
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::StartOffscreenApplication(argc, argv);
    Run& run = TheRun();
    run.folder = fuzzing::RunFolder("map_open_fuzz");
    std::filesystem::create_directories(run.folder / "profile");
    std::filesystem::create_directories(run.folder / "Bitmaps" / "map" / "Icons");
    std::filesystem::create_directories(run.folder / "Install" / "Map" / "CusIcons");
    ::setenv("VYX_PROFILE_DIR", (run.folder / "profile").c_str(), 1);
    CMapFolders::SetBitmaps((run.folder / "Bitmaps").string().c_str());
    CMapFolders::SetInstall((run.folder / "Install").string().c_str());
    run.mapFile = run.folder / "input.map";
    vyx::SetMessageBoxes(std::make_shared<fuzzing::QuietBoxes>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Run& run = TheRun();
    {
        std::ofstream out(run.mapFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CCartolinDoc doc;
    if (!doc.OnOpenDocument(run.mapFile.c_str()))
        return 0;
    for (int section = 0; section <= kSectionCount; ++section) {
        CObList* list = section < kSectionCount ? doc.SectionList(section) : &doc.m_listExtra;
        for (POSITION p = list->GetHeadPosition(); p;) {
            auto* object = dynamic_cast<CMapObject*>(list->GetNext(p));
            if (!object || !TypeFitsClass(object))
                fuzzing::Fault("an object of section %d is not what its type says", section);
        }
    }
    CMemFile saved;
    CArchive ar(&saved, CArchive::store);
    ar.m_pDocument = &doc;
    doc.Serialize(ar);
    ar.Close();
    return 0;
}
