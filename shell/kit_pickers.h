#pragma once
// The race, class and fighter-kit pickers, which the main
// screen's hidden command 3226 (Kits) runs one after the other. Only the
// race picker gives a result for each of its buttons; the class picker
// answers only its Fighter button and the kit picker none of its kit
// buttons. What is picked is not used after the pickers close.

#include "platform/ui/dialog.h"

#include <array>

constexpr UINT IDD_KIT_RACE = 449;
constexpr UINT IDD_KIT_CLASS = 450;
constexpr UINT IDD_FIGHTER_KIT = 451;

// The race buttons.
constexpr int IDC_KIT_HUMAN = 3228;
constexpr int IDC_KIT_HALF_ELF = 3229;
constexpr int IDC_KIT_ELF = 3230;
constexpr int IDC_KIT_GNOME = 1017;
constexpr int IDC_KIT_HALFLING = 1016;
constexpr int IDC_KIT_DWARF = 1018;
// The class picker's Fighter button.
constexpr int IDC_KIT_FIGHTER = 3227;

namespace kitpickers {

// The 102 kit buttons of the fighter-kit picker in template order: caption and id.
struct KitButton {
    int id;
    const char* caption;
};
inline constexpr int kKitCount = 102;
const std::array<KitButton, kKitCount>& KitButtons();

} // namespace kitpickers

// Each picker keeps whether it was cancelled (Cancel, Esc or its close
// box): its result, IDCANCEL (2), is also a race and a class code.
class CKitPicker : public CDialog {
public:
    using CDialog::CDialog;
    void OnCancel() override;
    bool m_bCancelled = false;
};

class CKitRaceDlg : public CKitPicker {
public:
    explicit CKitRaceDlg(CWnd* parent = nullptr);
    void OnOK() override;
    // A race button: sets the race, then acts as OK.
    void OnRace(int race);

    int m_nRace = 0;
};

class CKitClassDlg : public CKitPicker {
public:
    explicit CKitClassDlg(CWnd* parent = nullptr);
    void OnOK() override;
    void OnFighter();

    int m_nRace = 0; // set by the caller, not read
    int m_nClass = 0;
};

class CFighterKitDlg : public CKitPicker {
public:
    explicit CFighterKitDlg(CWnd* parent = nullptr);
    void OnOK() override;

    int m_nRace = 0; // set by the caller, not read
};
