/*
 * Pins the string class's results for searching, editing, comparing, formatting and code page
 * conversion. Texts are held as single bytes of Windows-1252, and the conversion helpers carry
 * them to and from UTF-8. Names given by the system make the same trip and have to come back with
 * their bytes unchanged, even where the code page has no such character.
 */
#include "platform/core/cstring.h"
#include "platform/testing/names_users_have.h"

#include <gtest/gtest.h>

TEST(CStringTest, ExtractsAndSearches) {
    CString s("Sword of Flame");
    EXPECT_EQ(s.Left(5), "Sword");
    EXPECT_EQ(s.Mid(6, 2), "of");
    EXPECT_EQ(s.Mid(9), "Flame");
    EXPECT_EQ(s.Right(5), "Flame");
    // Counts and positions outside the text are clamped: too many characters give the whole text,
    // and a start past the end or a negative count gives an empty one.
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Mid(40), "");
    EXPECT_EQ(s.Right(-1), "");
    EXPECT_EQ(s.Find('o'), 2);
    // The search includes its start position but the result still counts from the beginning: the
    // "o" at 2 is passed over and the one at 6 is found.
    EXPECT_EQ(s.Find('o', 3), 6);
    EXPECT_EQ(s.Find("Flame"), 9);
    EXPECT_EQ(s.Find("flame"), -1);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find('S', 50), -1);
    EXPECT_EQ(s.ReverseFind('o'), 6);
    EXPECT_EQ(s.GetAt(99), '\0');
}

TEST(CStringTest, EditsInPlace) {
    CString s("  Iron Shield \t");
    s.TrimLeft();
    EXPECT_EQ(s, "Iron Shield \t");
    s.TrimRight();
    EXPECT_EQ(s, "Iron Shield");
    s.MakeUpper();
    EXPECT_EQ(s, "IRON SHIELD");
    s.MakeLower();
    s.MakeReverse();
    EXPECT_EQ(s, "dleihs nori");
    CString t("a-b-c");
    // Returns the number of replacements. Inserted text is not searched again, or "--" in place of
    // "-" would match without end.
    EXPECT_EQ(t.Replace("-", "--"), 2);
    EXPECT_EQ(t, "a--b--c");
    EXPECT_EQ(t.Remove('-'), 4);
    // Insert and Delete return the new length, while Remove returns how many characters it took
    // out.
    EXPECT_EQ(t.Insert(1, "XY"), 5);
    EXPECT_EQ(t, "aXYbc");
    EXPECT_EQ(t.Delete(1, 2), 3);
    EXPECT_EQ(t, "abc");
    CString dots("..x..");
    EXPECT_EQ(dots.TrimLeft('.').TrimRight('.'), "x");
}

TEST(CStringTest, ComparesBytesAndAsciiCaseFolded) {
    CString s("Banana");
    // Compare goes by byte values, and "B" (0x42) is below "b" (0x62).
    EXPECT_LT(s.Compare("banana"), 0);
    EXPECT_EQ(s.CompareNoCase("BANANA"), 0);
    EXPECT_LT(CString("apple").CompareNoCase("Banana"), 0);
    EXPECT_TRUE(CString("abc") < CString("abd"));
    EXPECT_TRUE("abc" == CString("abc"));
    EXPECT_EQ(CString("x") + "y" + 'z' + CString("!"), "xyz!");
}

TEST(CStringTest, FormatsLikePrintf) {
    auto f = [](const char* format, auto... args) {
        CString s;
        s.Format(format, args...);
        return s;
    };
    // The precision cuts at eight characters and the width pads to eight, so five characters get
    // three blanks in front; the zero flag does not turn them into zeros.
    EXPECT_EQ(f("%08.08s.dat", "12345"), "   12345.dat");
    EXPECT_EQ(f("%08.08s", "1234567890"), "12345678");
    EXPECT_EQ(f("%-40.40s|", "Name"), CString("Name") + CString(' ', 36) + "|");
    EXPECT_EQ(f("%+2d", 3), "+3");
    EXPECT_EQ(f("%+2d", -3), "-3");
    // 12.5 lies exactly between two whole numbers and rounds to the even one, 12, which is then
    // padded to six places.
    EXPECT_EQ(f("%6.0f", 12.5), "    12");
    EXPECT_EQ(f("%.6g", 0.1 + 0.2), "0.3");
    EXPECT_EQ(f("%4.1f", 3.14159), " 3.1");
    EXPECT_EQ(f("%ld gp", 42), "42 gp");
    EXPECT_EQ(f("%d%%", 50), "50%");
    EXPECT_EQ(f("%c%c", 'A', 66), "AB");
    EXPECT_EQ(f("%x/%X", 255, 255u), "ff/FF");
    EXPECT_EQ(f("%u", -1), "4294967295");
    EXPECT_EQ(f("%05d", 42), "00042");
    EXPECT_EQ(f("%s and %s", CString("sword"), std::string("shield")), "sword and shield");
    // The star takes the width from the arguments, before the value: width 4, value 7.
    EXPECT_EQ(f("%*d", 4, 7), "   7");
    EXPECT_EQ(f("%d %s", 1), "1 (null)"); // a missing argument never reads garbage
    EXPECT_EQ(f("%f", 2), "2.000000");    // an int where a double is asked
}

TEST(CStringTest, FormatsLongTexts) {
    CString s;
    s.Format("%s", CString('x', 5000));
    EXPECT_EQ(s.GetLength(), 5000);
}

TEST(CStringTest, ConvertsWindows1252ToAndFromUtf8) {
    CString latin("Caf\xE9 \x80 \x93x\x94");
    std::string utf8 = Utf8FromCp1252(latin.str());
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
    EXPECT_EQ(Cp1252FromUtf8(utf8), latin);
    // The three bytes are one character, so they become a single question mark and not three.
    EXPECT_EQ(Cp1252FromUtf8("\xE4\xB8\xAD"), "?"); // not in the code page
    EXPECT_EQ(Cp1252FromUtf8("ab\xE2\x82"), "ab?"); // truncated sequence
}

// A name of the system keeps every byte in the programs' form, and a name
// of the code page's characters is the very text the programs always had,
// so names from records join it as before.
TEST(CStringTest, SystemNamesComeBackByteForByte) {
    for (const auto& [kind, bytes] : vyx::testing::NamesUsersHave()) {
        const CString program = ProgramFormOfSystemName(bytes);
        EXPECT_EQ(Utf8FromCp1252(program.str()), bytes) << kind;
        // Adding an extension in the programs' form must not disturb the bytes of the name in
        // front of it.
        EXPECT_EQ(Utf8FromCp1252((program + ".mon").str()), bytes + ".mon") << kind;
        CString lower = program;
        lower.MakeLower();
        EXPECT_EQ(lower.CompareNoCase(program), 0) << kind;
    }
    EXPECT_EQ(ProgramFormOfSystemName("Drachen-K\xC3\xB6nigin \xE2\x82\xAC"),
              "Drachen-K\xF6nigin \x80");
    // Forms no UTF-8 writer makes, and characters the code page lacks that
    // look like its own, come back as they were.
    for (const std::string bytes : {"\xC3", "\xC1\x81", "\xE0\x83\xB6", "\xC2\x81", "a\xED\xA0\x80",
                                    "\xF0\x9F\x90\x89", "\xC3\xB6\xC3"})
        EXPECT_EQ(Utf8FromCp1252(ProgramFormOfSystemName(bytes).str()), bytes);
}

TEST(CStringTest, BufferAccess) {
    CString s;
    char* p = s.GetBuffer(10);
    std::snprintf(p, 10, "%s", "abc");
    // Without an argument the length is taken from the terminating zero written into the buffer,
    // here 3.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.GetLength(), 3);
}
