#include "maps/map_folders.h"

namespace {
CString& BitmapsValue() {
    static CString value;
    return value;
}
CString& InstallValue() {
    static CString value;
    return value;
}
} // namespace

const CString& CMapFolders::Bitmaps() {
    return BitmapsValue();
}
void CMapFolders::SetBitmaps(const CString& folder) {
    BitmapsValue() = folder;
}
const CString& CMapFolders::Install() {
    return InstallValue();
}
void CMapFolders::SetInstall(const CString& folder) {
    InstallValue() = folder;
}

CString CMapFolders::IconsFolder() {
    return Bitmaps() + "\\map\\Icons\\";
}
CString CMapFolders::CustomIconsFolder() {
    return Install() + "\\Map\\CusIcons\\";
}
CString CMapFolders::SavedMapsFolder() {
    return Install() + "\\Map\\Saved\\";
}

CProfile CartolinProfile() {
    return CProfile(kCartolinTitle);
}
