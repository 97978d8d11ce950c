#include "maps/map_folders.h"

namespace {
// A folder and the tile folder in it, made again only when the folder is set:
// every tile and piece of a map being read asks for it.
struct FolderValue {
    CString folder;
    CString tiles;
};
FolderValue& BitmapsValue() {
    static FolderValue value{"", "\\map\\Icons\\"};
    return value;
}
FolderValue& InstallValue() {
    static FolderValue value{"", "\\Map\\CusIcons\\"};
    return value;
}
} // namespace

const CString& CMapFolders::Bitmaps() {
    return BitmapsValue().folder;
}
void CMapFolders::SetBitmaps(const CString& folder) {
    BitmapsValue() = {folder, folder + "\\map\\Icons\\"};
}
const CString& CMapFolders::Install() {
    return InstallValue().folder;
}
void CMapFolders::SetInstall(const CString& folder) {
    InstallValue() = {folder, folder + "\\Map\\CusIcons\\"};
}

const CString& CMapFolders::IconsFolder() {
    return BitmapsValue().tiles;
}
const CString& CMapFolders::CustomIconsFolder() {
    return InstallValue().tiles;
}
CString CMapFolders::SavedMapsFolder() {
    return Install() + "\\Map\\Saved\\";
}

CProfile CartolinProfile() {
    return CProfile(kCartolinTitle);
}
