// The item plates come out the same whether the plates' face asks the
// toolkit for its typographic line heights or not: one release's copy of the
// face asks for them, another's does not.

#include "platform/testing/main/test_app.h"
#include "tools/datagen/item_plates.h"
#include "tools/datagen/picture_canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <map>

namespace {

// Builds a second copy of the plates' face in memory, under its own family name and with closer
// typographic line values, and checks that text laid out in it lands where it does in the
// installed face. TypographicProbe takes the tables out of the loaded face, swaps in the name
// table from ProbeNames, edits OS/2 and packs everything into one font file. The test registers
// those bytes with Qt, lays the same text out in both faces and compares the lines. Font files are
// big-endian, hence the two helpers.
constexpr char kProbeFamily[] = "Vyx Plate Line Probe";

// Writes over two bytes in place and does not grow the array, so the caller sizes the data first,
// as the zero-filled buffers below do.
void PutBigEndian(QByteArray& data, int offset, quint16 value) {
    qToBigEndian(value, data.data() + offset);
}

quint16 BigEndianAt(const QByteArray& data, int offset) {
    return qFromBigEndian<quint16>(data.constData() + offset);
}

// A name table naming the face kProbeFamily, regular or bold.
QByteArray ProbeNames(bool bold) {
    const QString style = bold ? QStringLiteral("Bold") : QStringLiteral("Regular");
    const QString family = QString::fromLatin1(kProbeFamily);
    // Ids 1, 2, 4 and 6 are the family, style, full and PostScript names; the last may hold no
    // blanks. The map keeps the records in rising id order, as the format wants them.
    const std::map<quint16, QString> names{{1, family},
                                           {2, style},
                                           {4, family + ' ' + style},
                                           {6, QString(family + style).remove(' ')}};
    QByteArray strings;
    // A 6-byte header and 12 bytes a record: four names make 54 bytes, which is also the offset of
    // the string storage written below.
    QByteArray table(6 + 12 * static_cast<int>(names.size()), '\0');
    PutBigEndian(table, 2, static_cast<quint16>(names.size()));
    PutBigEndian(table, 4, static_cast<quint16>(table.size()));
    int record = 6;
    for (const auto& [id, text] : names) {
        QByteArray utf16(static_cast<int>(text.size()) * 2, '\0');
        for (qsizetype i = 0; i < text.size(); ++i)
            PutBigEndian(utf16, static_cast<int>(i) * 2, text[i].unicode());
        // Windows platform, Unicode encoding, US English, then the name's id, byte length and
        // offset in the storage. The offset is right only because the string is appended after its
        // record is written.
        const quint16 fields[] = {3,
                                  1,
                                  0x409,
                                  id,
                                  static_cast<quint16>(utf16.size()),
                                  static_cast<quint16>(strings.size())};
        for (const quint16 field : fields) {
            PutBigEndian(table, record, field);
            record += 2;
        }
        strings += utf16;
    }
    return table + strings;
}

// The plates' face rebuilt from its own tables under kProbeFamily, asking for
// typographic line heights far closer than its header's.
QByteArray TypographicProbe(const QFont& face, bool bold) {
    const QRawFont raw = QRawFont::fromFont(face);
    std::map<QByteArray, QByteArray> tables;
    for (const char* tag :
         {"FFTM", "GDEF", "GPOS", "GSUB", "OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head",
          "hhea", "hmtx", "kern", "loca", "maxp", "post", "prep"}) {
        // A table the face lacks comes back empty and is left out, so the directory lists only
        // tables with data.
        const QByteArray table = raw.fontTable(tag);
        if (!table.isEmpty())
            tables[tag] = table;
    }
    tables["name"] = ProbeNames(bold);
    QByteArray& os2 = tables["OS/2"];
    // A missing OS/2 table was just added empty by the lookup, so this one test catches both a
    // missing and a short table, and keeps the edits below in range.
    if (os2.size() < 78)
        return {};
    const quint16 useTypoMetrics = 0x80;
    // The flag is added to the old bits, so the face's bold and regular marks stay as they were.
    PutBigEndian(os2, 62, BigEndianAt(os2, 62) | useTypoMetrics);
    const int unitsPerEm = qRound(raw.unitsPerEm());
    // With 2048 units per em this gives 1280 up and 256 down, three quarters of an em a line. The
    // negative descender is stored as its 16-bit two's complement.
    PutBigEndian(os2, 68, static_cast<quint16>(unitsPerEm * 5 / 8)); // ascender
    PutBigEndian(os2, 70, static_cast<quint16>(-unitsPerEm / 8));    // descender
    PutBigEndian(os2, 72, 0);                                        // line gap

    QByteArray font(12 + 16 * static_cast<int>(tables.size()), '\0');
    PutBigEndian(font, 0, 1); // TrueType outlines
    PutBigEndian(font, 4, static_cast<quint16>(tables.size()));
    int entry = 12;
    for (const auto& [tag, data] : tables) {
        font.replace(entry, 4, tag);
        // The font's present size is where this table will start, so the entry is filled in before
        // the data is appended.
        qToBigEndian(static_cast<quint32>(font.size()), font.data() + entry + 8);
        qToBigEndian(static_cast<quint32>(data.size()), font.data() + entry + 12);
        entry += 16;
        font += data;
        // Tables start on 4-byte bounds: 54 bytes get 2 of padding, 56 get none thanks to the
        // outer remainder. The length in the entry leaves the padding out.
        font += QByteArray((4 - data.size() % 4) % 4, '\0');
    }
    return font;
}

QFont Sized(QFont font, int pixels, bool bold) {
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TEST(PlateLineHeights, ThePlatesLinesStayPutWhenTheFaceAsksForTypographicLineHeights) {
    TestApp();
    const QFont plates = datagen::picture::Face(QStringLiteral("Liberation Sans Narrow"));
    for (const bool bold : {true, false}) {
        const QByteArray probe = TypographicProbe(Sized(plates, 13, bold), bold);
        ASSERT_FALSE(probe.isEmpty()) << "the plates' face has no OS/2 table";
        const int id = QFontDatabase::addApplicationFontFromData(probe);
        ASSERT_NE(id, -1) << "the probe face was refused";
        QFont asking(QString::fromLatin1(kProbeFamily));
        for (const int pixels : {datagen::kSmallestPlateLetters, 11, 13}) {
            SCOPED_TRACE("bold " + std::to_string(bold) + ", " + std::to_string(pixels) + " px");
            const QFont header = Sized(plates, pixels, bold);
            const QFont typographic = Sized(asking, pixels, bold);
            // The probe does ask for other line heights, or it shows nothing.
            ASSERT_LT(QFontMetrics(typographic).height(), QFontMetrics(header).height());
            const QString text = QStringLiteral("Miscellaneous Equipment\nBackpack");
            const datagen::PlateText expected = datagen::LayOutPlateText(text, header);
            const datagen::PlateText laid = datagen::LayOutPlateText(text, typographic);
            EXPECT_EQ(laid.fits, expected.fits);
            // Stops here on a different line count, since the loop indexes both lists by the same
            // number.
            ASSERT_EQ(laid.lines.size(), expected.lines.size());
            for (std::size_t i = 0; i < laid.lines.size(); ++i) {
                EXPECT_EQ(laid.lines[i].text, expected.lines[i].text);
                EXPECT_EQ(laid.lines[i].baseline.x(), expected.lines[i].baseline.x())
                    << "line " << i;
                EXPECT_EQ(laid.lines[i].baseline.y(), expected.lines[i].baseline.y())
                    << "line " << i;
            }
        }
        // Both weights use the same family name, so the bold probe is taken out before the regular
        // one is added.
        QFontDatabase::removeApplicationFont(id);
    }
}
