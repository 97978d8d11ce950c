// The kit's windows: a wizard page taking dragged values in a sheet, and a
// picture dialog sized to its picture and placed on the desktop.

#include "kit/bitmap_dialog.h"
#include "kit/my_page.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/sound.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace {

constexpr UINT kAbilityPage = 9501;
constexpr UINT kPictureDialog = 9502;

// Builds three chips, 2001 to 2003, showing 15, 9 and 12, and below them one slot for each id in
// kSlotIds, starting at "0". SS_NOTIFY matters on both kinds: a plain static control lets the
// mouse fall through to its parent, so a chip could not be pressed.
std::vector<DialogItem> AbilityControls() {
    std::vector<DialogItem> items;
    const char* rolled[] = {"15", "9", "12"};
    for (int i = 0; i < 3; ++i)
        items.push_back({2001 + i, "STATIC", rolled[i], 10 + 20 * i, 10, 16, 10,
                         WS_CHILD | WS_VISIBLE | SS_NOTIFY});
    int y = 30;
    for (int slot : CRolledValues::kSlotIds) {
        items.push_back({slot, "STATIC", "0", 10, y, 20, 10, WS_CHILD | WS_VISIBLE | SS_NOTIFY});
        y += 14;
    }
    return items;
}

vyx::DialogTemplateRegistrar abilityTemplate({kAbilityPage, "Abilities", 0, 0, 200, 140, WS_CHILD,
                                              "MS Sans Serif", 8, AbilityControls()});
vyx::DialogTemplateRegistrar pictureTemplate({kPictureDialog,
                                              "Picture",
                                              0,
                                              0,
                                              100,
                                              60,
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                              "MS Sans Serif",
                                              8,
                                              {}});

// Stands in for a wizard page with rolled values. The chip ids and their count must agree with the
// controls in the template, or a drag would look for a chip that is not there.
class AbilityPage : public CMyPage {
public:
    AbilityPage() : CMyPage(kAbilityPage) {
        for (int id = 2001; id <= 2003; ++id)
            m_rolled.m_naChipIds.Add(static_cast<DWORD>(id));
        m_rolled.m_nChipCount = 3;
        // Each slot writes through a pointer into this page's own m_abilities, so a drop can be
        // read straight from the array. The pointers tie the values to this object; a copied page
        // would still write into the first one.
        for (int i = 0; i < CRolledValues::kSlots; ++i)
            m_rolled.m_pAbility[i] = &m_abilities[i];
        m_rolled.m_nControlsPending = 1;
    }
    // Pairs slot i with m_abilities[i] by position in kSlotIds, the same order as the pointers set
    // in the constructor. The two must stay in step, or a slot would show another slot's value.
    void DoDataExchange(CDataExchange* dx) override {
        for (int i = 0; i < CRolledValues::kSlots; ++i)
            DDX_Text(dx, CRolledValues::kSlotIds[i], m_abilities[i]);
    }
    int m_abilities[CRolledValues::kSlots] = {};
};

// The new-character sheet as far as the pages see it.
class NextSheet : public CPropertySheet, public INextButtonSheet {
public:
    NextSheet() : CPropertySheet("New character") {}
    void EnableNext(int flag) override { m_next = flag; }
    // Starts at -1, which is neither of the flags the test expects, so a sheet that was never told
    // anything cannot pass for one told 0 or 1.
    int m_next = -1;
};

// Drags the chip `chip` of `page` and lets it go over `target` (null: nowhere).
DROPEFFECT DragChip(CMyPage& page, int chip, CWnd* target) {
    // Stays DROPEFFECT_NONE if the press starts no drag, so a caller expecting DROPEFFECT_COPY
    // also notices a drag that never began.
    DROPEFFECT answered = DROPEFFECT_NONE;
    // The driver takes the place of the user's mouse and must be installed before the press,
    // because the drag runs inside it. It moves first and drops second, as the answer to the move
    // is what the caller gets back.
    auto previous = vyx::SetDragDriver([&](vyx::DragSession& drag) {
        answered = drag.MoveTo(target, CPoint(2, 2));
        drag.Drop();
    });
    vyx::test::Press(page.GetDlgItem(chip), CPoint(2, 2));
    // The driver is shared by the whole program and this one refers to local variables, so it has
    // to be taken out before they go out of scope.
    vyx::SetDragDriver(previous);
    return answered;
}

TEST(KitWindows, DraggedValuesFillTheSlotsAndTellTheSheet) {
    TestApp();
    ScriptedMessageBoxes boxes; // no box may appear
    AbilityPage page;
    NextSheet sheet;
    sheet.AddPage(&page);
    vyx::test::ModalScript script;
    // The checks run from within DoModal, since the page's controls exist only while the sheet is
    // up. A sheet has no dialog template of its own and is expected under 0.
    script.Expect(0, [&](CDialog&) {
        CWnd* strength = page.GetDlgItem(1026);
        ASSERT_NE(dynamic_cast<CMyView*>(strength), nullptr) << "the slot is wrapped";

        EXPECT_EQ(DragChip(page, 2001, strength), DROPEFFECT_COPY);
        EXPECT_EQ(page.m_abilities[0], 15);
        EXPECT_EQ(vyx::test::Text(&page, 1026), "15");
        EXPECT_FALSE(vyx::test::IsVisible(&page, 2001));
        // The cursor id is 160 plus the value, so dragging the 15 shows cursor 175.
        EXPECT_EQ(vyx::LastDragCursor(), 160u + 15) << "the cursor shows the dragged number";
        // One of three chips is placed, so the sheet has been told 0 and no longer holds its
        // initial -1.
        EXPECT_EQ(sheet.m_next, 0);

        // The slot already holds the 15. Dropping the 9 on it replaces the value and sends the
        // first chip back, so one slot never uses up two chips.
        DragChip(page, 2002, strength);
        EXPECT_EQ(page.m_abilities[0], 9);
        EXPECT_TRUE(vyx::test::IsVisible(&page, 2001)) << "the 15 is back in the pool";
        EXPECT_TRUE(vyx::test::IsEnabled(&page, 2001));

        EXPECT_EQ(DragChip(page, 2003, nullptr), DROPEFFECT_NONE);
        EXPECT_TRUE(vyx::test::IsEnabled(&page, 2003)) << "a chip let go nowhere comes back";
        EXPECT_TRUE(vyx::test::IsVisible(&page, 2003));

        // The 9 is still in the first slot, so placing 15 and 12 in the next two uses up the pool
        // of three, and only then does the flag turn to 1.
        DragChip(page, 2001, page.GetDlgItem(1056));
        DragChip(page, 2003, page.GetDlgItem(1133));
        EXPECT_EQ(page.m_abilities[1], 15);
        EXPECT_EQ(page.m_abilities[2], 12);
        EXPECT_EQ(sheet.m_next, 1) << "every chip is placed";

        // A reset undoes all of it at once: values go to 0, chips show again and the sheet is told
        // 0, just as before the first drop.
        page.ResetAbilitySlots();
        EXPECT_EQ(page.m_abilities[0], 0);
        EXPECT_TRUE(vyx::test::IsVisible(&page, 2002));
        EXPECT_EQ(sheet.m_next, 0);
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    // Shows that the scripted part really ran. If the sheet had not come up, none of the checks
    // inside it would have been made and the test would otherwise pass.
    EXPECT_EQ(script.Pending(), 0u);
}

// A picture file of the given size in the shared palette.
CString WritePicture(const std::filesystem::path& folder, const char* name, int width, int height) {
    // Paints one flat colour, so a test can sample the picture at a point of its choice and
    // compare with 140, 100, 60. Returns the path in the form the program's own file calls take.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(140, 100, 60));
    std::vector<BYTE> file = vyx::BmpFileFromImage(image);
    CString path = vyx::ProgramPath(folder / name);
    std::FILE* out = std::fopen((folder / name).c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    return path;
}

class PictureDialog : public CBitmapDialog {
public:
    explicit PictureDialog(const char* picture) : CBitmapDialog(kPictureDialog, picture, nullptr) {}
};

// Runs the dialog once, checks its client area and gem, and returns the outer window rectangle.
// That has to be read while the dialog is up, because the window is gone once DoModal returns.
CRect ShownWindowRect(const CString& picture, int width, int height) {
    PictureDialog dialog(picture);
    CRect shown;
    vyx::test::ModalScript script;
    script.Expect(kPictureDialog, [&](CDialog& d) {
        d.GetWindowRect(&shown);
        CRect client;
        d.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(width, height)) << "the client area is the picture";
        CWnd* gem = d.GetDlgItem(IDC_NARRATOR_BUTTON);
        ASSERT_NE(gem, nullptr);
        CRect gemRect;
        gem->GetWindowRect(&gemRect);
        // GetWindowRect answers in screen coordinates, so the gem is converted before it is
        // compared with the client corner.
        d.ScreenToClient(&gemRect);
        EXPECT_EQ(gemRect, CRect(0, 0, 27, 27)) << "the narrator's gem at the top-left corner";
        EXPECT_EQ(gem->GetWindowText(), "&W");
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
    return shown;
}

TEST(KitWindows, APictureDialogTakesThePicturesSizeAndTheDesktopsPlace) {
    TestApp();
    TempFolder temp{"kit_picture_dialog"};
    const std::filesystem::path& folder = temp.Path();
    CString picture = WritePicture(folder, "Test.bmp", 500, 520);

    for (CSize desktop : {CSize(800, 600), CSize(1024, 768)}) {
        vyx::SetDesktopSize(desktop.cx, desktop.cy);
        CRect shown = ShownWindowRect(picture, 500, 520);
        // The position is worked out from the size of the whole window, caption and frame
        // included, which is larger than the 500 by 520 picture.
        CPoint expected = PictureDialogPosition(CRect(0, 0, desktop.cx, desktop.cy), shown.Size());
        EXPECT_EQ(shown.TopLeft(), expected) << desktop.cx << "x" << desktop.cy;
        // On the 600-row desktop the window must end by row 570, which leaves at least 30 rows at
        // the bottom.
        if (desktop.cy == 600) {
            EXPECT_LE(shown.bottom, 570) << "clear of the task bar";
        }
    }
    // The desktop size is shared by the whole program, so the last size tried must not stay in
    // force for later tests.
    vyx::SetDesktopSize(0, 0);
}

// A dialog object run again (a caller that shows it once more with the
// values typed) comes back as on its first run: the picture painted, sized
// to it, the gem in its corner.
TEST(KitWindows, APictureDialogRunAgainIsWholeAgain) {
    TestApp();
    TempFolder temp{"kit_picture_again"};
    const std::filesystem::path& folder = temp.Path();
    const CString picture = WritePicture(folder, "Again.bmp", 300, 200);
    // One object serves both runs. What the first run released or changed when its window closed
    // must be set up anew by the second DoModal.
    PictureDialog dialog(picture);
    vyx::test::ModalScript script;
    std::vector<CRect> clients;
    std::vector<QColor> painted;
    for (int run = 0; run < 2; ++run) {
        script.Expect(kPictureDialog, [&](CDialog& d) {
            CRect client;
            d.GetClientRect(&client);
            clients.push_back(client);
            EXPECT_NE(dialog.GetBackground(), nullptr) << "run " << run;
            // Point (150, 150) is inside the 300 by 200 picture and well clear of the 27 by 27
            // gem, so it samples the picture alone.
            painted.push_back(vyx::test::Grab(&d).pixelColor(150, 150));
            CWnd* gem = d.GetDlgItem(IDC_NARRATOR_BUTTON);
            ASSERT_NE(gem, nullptr);
            CRect gemRect;
            gem->GetWindowRect(&gemRect);
            d.ScreenToClient(&gemRect);
            EXPECT_EQ(gemRect, CRect(0, 0, 27, 27)) << "run " << run;
            d.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(clients[0], CRect(0, 0, 300, 200));
    EXPECT_EQ(clients[1], clients[0]);
    ASSERT_EQ(painted.size(), 2u);
    // The colour may shift a little when it is matched to a palette, hence the margin of 8 for the
    // first run. The second run is compared with the first exactly, as both go the same way.
    EXPECT_NEAR(painted[0].red(), 140, 8) << "the picture's brown, in the dialog's palette";
    EXPECT_EQ(painted[1], painted[0]);
}

// A sheet that notes what of it its paints bring up to date.
class NotingSheet : public NextSheet {
public:
    // Adds the clip box of each erase to one growing rectangle, so an empty rectangle means the
    // sheet was not asked to paint. Returning TRUE reports the background as done.
    BOOL OnEraseBkgnd(CDC* dc) override {
        CRect box;
        dc->GetClipBox(&box);
        erased.UnionRect(erased, box);
        return TRUE;
    }
    CRect erased;
};

// A page whose picture covers it paints its part of the sheet alone, also
// after hiding gave the picture back and showing took it again; with a
// smaller picture the sheet behind is painted first, as it shows beside it.
TEST(KitWindows, APageCoveredByItsPictureLeavesTheSheetBehindUnpainted) {
    TestApp();
    ScriptedMessageBoxes boxes; // no box may appear
    TempFolder temp{"kit_page_cover"};
    AbilityPage page;
    NotingSheet sheet;
    sheet.AddPage(&page);
    vyx::test::ModalScript script;
    script.Expect(0, [&](CDialog&) {
        CRect client;
        page.GetClientRect(&client);
        // The page gets its size from the sheet's layout, so the covering picture can be made only
        // here, with the sheet up. The other one lacks a single column, the smallest gap through
        // which the sheet shows.
        const CString whole =
            WritePicture(temp.Path(), "Whole.bmp", client.Width(), client.Height());
        const CString narrower =
            WritePicture(temp.Path(), "Narrower.bmp", client.Width() - 1, client.Height());
        // The first pump lets paints still waiting run out before the record is cleared, otherwise
        // they would count as caused by this call. The invalidated part, 4..20 by 4..12, is meant
        // to lie inside both pictures, so the answer depends on whether the picture covers the
        // page and not on where the repaint falls.
        auto sheetPaintedBehind = [&] {
            vyx::PumpMessages();
            sheet.erased = CRect();
            const CRect part(4, 4, 20, 12);
            page.InvalidateRect(&part, TRUE);
            vyx::PumpMessages();
            return !sheet.erased.IsRectEmpty();
        };
        page.SetBackground(whole);
        EXPECT_FALSE(sheetPaintedBehind());
        page.SetBackground(narrower);
        EXPECT_TRUE(sheetPaintedBehind());
        page.SetBackground(whole);
        // Hiding gives the picture up, which the null background shows. Showing must bring it back
        // without another SetBackground call, and the page must count as covered again.
        page.ShowWindow(SW_HIDE);
        EXPECT_EQ(page.GetBackground(), nullptr);
        page.ShowWindow(SW_SHOW);
        EXPECT_FALSE(sheetPaintedBehind());
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

TEST(KitWindows, AMissingPictureIsReportedByTheNameTheDialogGave) {
    TestApp();
    ScriptedMessageBoxes boxes;
    // The expected text is set before the dialog is constructed, and the dialog is never shown:
    // the failure is reported without DoModal. The message repeats the name as given, with no
    // folder added and its capitals kept.
    boxes.Expect("Unable to load background image bitmap file: Missing.BMP");
    PictureDialog dialog("Missing.BMP");
    EXPECT_EQ(dialog.GetBackground(), nullptr);
}

} // namespace

namespace {

TEST(KitWindows, TheGemNarratesOverTheDialogAndStoppingRestoresThePicture) {
    TestApp();
    const CString cd = vyx::testing::ProgramBuildFolder() + "/sample/CD";
    if (!vyx::FolderExists(cd + "/Wizard"))
        GTEST_SKIP() << "the sample data is not built";
    {
        // The program finds its data through these settings, so they are written before the gem is
        // pressed; the press is what the narrator's frames are expected to be loaded by.
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "CDROM", cd);
        profile.WriteProfileString("Flags", "Wizard", "");
    }
    TempFolder temp{"kit_narrating_dialog"};
    const std::filesystem::path& folder = temp.Path();
    CString picture = WritePicture(folder, "Narrated.bmp", 300, 240);
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, 10, 20, 30); // stand
    CString scriptPath = vyx::ProgramPath(folder / "Test.spt");
    ASSERT_TRUE(script.OnSaveDocument(scriptPath));

    // Plays nothing but remembers the current path, which lets the test see a sound start and
    // stop. The test keeps its own pointer for that.
    auto sounds = std::make_shared<vyx::SilentSoundService>();
    auto previousSounds = vyx::SetSounds(sounds);
    vyx::test::FakeTimers timers;
    PictureDialog dialog(picture);
    dialog.m_strScriptPath = scriptPath;
    dialog.m_saSounds.Add(cd + "/Wizard/Final6.WAV");
    // Milliseconds kept by the test, split for the player into seconds and a remainder: 200
    // becomes 0 s and 200 ms.
    long long now = 0;
    dialog.Narration().Player().SetClock([&now] {
        return NarrationTime{now / 1000, static_cast<int>(now % 1000)};
    });

    vyx::test::ModalScript modal;
    modal.Expect(kPictureDialog, [&](CDialog& d) {
        // The figure is composed into this very memory block, so the untouched bytes must be
        // copied before the click. The pointer is used again for the later copies.
        auto* header = static_cast<BYTE*>(GlobalLock(dialog.GetBackground()));
        std::vector<BYTE> before(header, header + GlobalSize(dialog.GetBackground()));

        vyx::test::ClickButton(&d, IDC_NARRATOR_BUTTON);
        EXPECT_TRUE(ProgramNarratorFrames().IsLoaded());
        EXPECT_TRUE(dialog.Narration().Player().m_bNarrating);
        EXPECT_TRUE(timers.IsRunning(&d, CNarrationPlayer::kTimerId));
        EXPECT_EQ(sounds->Current(), cd + "/Wizard/Final6.WAV");

        // Clock and timer are separate fakes. The clock is moved first, so that the tick let loose
        // by Advance already reads 200 ms.
        now = 200;
        timers.Advance(33);
        dialog.DrawNarratorSprite();
        std::vector<BYTE> during(header, header + GlobalSize(dialog.GetBackground()));
        EXPECT_NE(during, before) << "the figure is composed into the picture";

        // The same button stops a running narration. Stopping must end the timer, silence the
        // sound and put back the pixels under the figure.
        vyx::test::ClickButton(&d, IDC_NARRATOR_BUTTON);
        EXPECT_FALSE(dialog.Narration().Player().m_bNarrating);
        EXPECT_FALSE(timers.IsRunning(&d, CNarrationPlayer::kTimerId));
        EXPECT_TRUE(sounds->Current().IsEmpty()) << "the sound is silenced";
        std::vector<BYTE> after(header, header + GlobalSize(dialog.GetBackground()));
        EXPECT_EQ(after, before) << "stopping restores the picture byte for byte";
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
    vyx::SetSounds(previousSounds);
}

} // namespace

namespace {

TEST(KitWindows, PageLayoutHelpersAndDigitPadding) {
    TestApp();
    AbilityPage page;
    // The first argument is the top and the second the left. A cell is 20 by 10, and 32 by 16 in
    // font size mode 1, so the right edge moves from 60 to 72 and the bottom from 110 to 116.
    EXPECT_EQ(page.MakeCellRect(100, 40), CRect(40, 100, 60, 110));
    page.m_nFontSizeMode = 1;
    EXPECT_EQ(page.MakeCellRect(100, 40), CRect(40, 100, 72, 116));
    EXPECT_EQ(MakeRect16(100, 40), CRect(40, 100, 56, 116));

    CDigitButton digits;
    // The padding is 2 up to 99 and 3 from 100 on. It does not grow further: 9999 keeps its value
    // with a padding of 3.
    for (auto [value, pad] : {std::pair{100, 3}, {9999, 3}, {0, 2}, {99, 2}, {7, 2}}) {
        SetDigitButtonValue(digits, value);
        EXPECT_EQ(digits.m_value, value);
        EXPECT_EQ(digits.m_zeroPad, pad) << value;
    }
}

TEST(KitWindows, SharedPagePicturesLiveFromTheFirstPageToTheLast) {
    TestApp();
    // The count covers the whole program, so a page left over from an earlier test would show here
    // and keep the pictures loaded past the end of this one.
    EXPECT_EQ(CMyPage::LivingPages(), 0);
    {
        AbilityPage first;
        {
            AbilityPage second;
            EXPECT_EQ(CMyPage::LivingPages(), 2);
            EXPECT_EQ(first.GetDigitGlyph(3), second.GetDigitGlyph(3)) << "one set for all pages";
        }
        EXPECT_TRUE(CMyPage::SharedPicturesLoaded()) << "kept while a page lives";
    }
    // Both pages are gone at the end of the block, and the last one to go releases the shared
    // pictures.
    EXPECT_FALSE(CMyPage::SharedPicturesLoaded());
    AbilityPage again; // the next wizard loads them again
    EXPECT_TRUE(CMyPage::SharedPicturesLoaded());
}

} // namespace
