// Beastglass's sample monsters: data/viewer/samples.txt, each written into
// the CD folder's "\Samples\" as one monster file "<name>.mon", exactly the
// record as Runeval saves a custom monster. Paragraph breaks are stored as
// the monster editor stores them: the byte 0xFF and a line feed.

#include "platform/core/paths.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/monster_source.h"

namespace datagen {
namespace {

CString StoredLineBreaks(CString text) {
    text.Replace("\r\n", "\xFF\n");
    return text;
}

void BuildViewerSamples(const Folders& folders) {
    const CString samples = vyx::ProgramPath(vyx::NativePath(folders.cd) / "Samples");
    MakeFolders(samples);
    for (MonsterSource& source :
         ReadMonsterFile(vyx::NativePath(folders.source) / "viewer" / "samples.txt")) {
        CMon& mon = *source.record;
        mon.SetAppearance(StoredLineBreaks(mon.GetAppearance()));
        mon.SetDamageText(StoredLineBreaks(mon.GetDamageText()));
        mon.SetSpecialAttacks(StoredLineBreaks(mon.GetSpecialAttacks()));
        mon.SetSpecialDefenses(StoredLineBreaks(mon.GetSpecialDefenses()));
        mon.SetHabitatText(StoredLineBreaks(mon.GetHabitatText()));
        mon.SetEcologyText(StoredLineBreaks(mon.GetEcologyText()));
        mon.SetVariantsText(StoredLineBreaks(mon.GetVariantsText()));
        WriteArchive(samples + "\\" + mon.GetName() + ".mon",
                     [&](CArchive& ar) { mon.Serialize(ar); });
    }
}

const RegisterGenerator registerViewerSamples("Beastglass samples", BuildViewerSamples);

} // namespace
} // namespace datagen
