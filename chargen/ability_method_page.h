#pragma once
// What the pages of the ability-score methods 2 to 7 share: their
// narration and background, their table of right-click help regions, the
// hand-over of the six finished scores to the sheet, the die pictures
// (windows only while the page is shown, their values kept by the page), the
// dressing of the Roll and Reset buttons, and the aiming of the kit's six
// ability pointers at the page's score members by slot id.

#include "chargen/rules/combinations.h"
#include "chargen/rules/page_layouts.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

#include <initializer_list>
#include <span>
#include <vector>

inline constexpr UINT kDieFaceFirst = 508;   // faces 1 to 6: 508 to 513
inline constexpr UINT kMarkedDieFirst = 514; // a dropped die's faces 1 to 6: 514 to 519

// One die shown as a picture: its value and the face it shows (1 to 12).
class CDiePicture : public CPictureButton {
public:
    int m_nValue = 0;
    int m_nFace = 1;
};

class CAbilityMethodPage : public CMyPage {
public:
    // `faces`: 0 for a page without die pictures, 6 or 12.
    CAbilityMethodPage(UINT templateId, const char* script, const char* sound,
                       const char* background, int helpCapacity, int faces);
    ~CAbilityMethodPage() override;

    // Copies the page's six current scores into the committed scores the sheet reads.
    void CommitScores() { m_committedScores = CurrentScores(); }
    // The six scores, Strength to Charisma.
    virtual chargen::Scores CurrentScores() const = 0;

    void AddHotRegion(int helpId, int left, int top, int right, int bottom);
    void AddHotRegions(std::span<const chargen::layout::HelpRegion> regions);
    void OnRButtonDown(UINT flags, CPoint point) override;
    const CHelpRegions& HotRegions() const { return m_helpRegions; }

    chargen::Scores m_committedScores{};
    int m_nFirstShow = 1;

protected:
    // Loads every die face not loaded yet; frees them all.
    void LoadDieFaces();
    void FreeDieFaces();
    // Makes face `face` (1 to 12) current and redraws the picture at once.
    void ShowDieFace(CDiePicture& die, int face);
    // Creates a die picture's window at the cell's corner, as large as a die face.
    void CreateDiePicture(CDiePicture& die, const CRect& cell);
    void DestroyDiePictures(std::span<CDiePicture> dice);
    // The Roll and Reset dressing (faces 489, 490, 506), placed at (2x, 2y).
    void DressButton(CDibButton& button, int x, int y);
    // The kit's ability pointers, each aimed by its slot id at the page's member.
    void AimAbilities(int& strength, int& dexterity, int& constitution, int& intelligence,
                      int& wisdom, int& charisma);
    void SetChips(std::initializer_list<int> ids);
    // Places control `id` at (2x, 2y).
    void MoveControl(int id, int x, int y);
    // The die faces loaded (index 0 is face 1).
    std::vector<HDIB> m_faces;

private:
    CHelpRegions m_helpRegions;
};

// A method page whose values are placed on six ability slots (the kit's
// chips and slots), with Roll and Reset buttons: methods 3 to 6.
class CScoreSlotsPage : public CAbilityMethodPage {
public:
    // The ability slots, Strength to Charisma.
    static constexpr int kSlotIds[chargen::kAbilityCount] = {1026, 1133, 1034, 1056, 1111, 1100};

    CScoreSlotsPage(UINT templateId, const char* script, const char* sound, const char* background,
                    int faces, std::span<const chargen::layout::HelpRegion> regions, UINT rollId,
                    UINT resetId, int startScore);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    chargen::Scores CurrentScores() const override;

    virtual void OnRoll() = 0;
    // Puts every chip back (the kit's reset).
    void OnReset() override { ResetAbilitySlots(); }
    // Values 1 to 6 show their own face; any other value leaves the face.
    void SetDieFace(CDiePicture& die, int value);

    CDibButton m_resetButton;
    CDibButton m_rollButton;
    int m_nCharisma, m_nConstitution, m_nDexterity, m_nIntelligence, m_nStrength, m_nWisdom;

protected:
    // The first show of methods 4 and 5: the buttons dressed once, the
    // generator seeded from the clock, the first roll.
    void FirstShowRoll();
    void SetAllScores(int value);
    // The six slots at pixel left `x`, in the rows of the chips.
    void PlaceSlots(int x);
    // The chips of the page's first column (or the one given), in the rows of the slots.
    void PlaceChips(const int* chipIds, int x);

private:
    UINT m_rollId, m_resetId;
};

// The template of a method page with values on ability slots: the page's
// size, its chips, the six slots, Roll and Reset (and any further items).
DialogTemplate SlotsPageTemplate(UINT id, std::initializer_list<int> chipIds, UINT rollId,
                                 UINT resetId);
// A read-only number field of a method page: a chip or an ability slot.
DialogItem NumberField(int id, bool visible = true);
DialogItem PictureButtonItem(int id, const char* text);
