#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/file.h"
#include "platform/testing/temp_folder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

using Bytes = std::vector<BYTE>;

// Two small archived classes for the object-reference fixtures.
class Gem : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    BYTE value = 0;
};
const CRuntimeClass Gem::runtimeClass =
    CRuntimeClass::Serial<Gem>("Gem", 3, &CObject::runtimeClass);

class Coin : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << count;
        else
            ar >> count;
    }
    WORD count = 0;
};
const CRuntimeClass Coin::runtimeClass =
    CRuntimeClass::Serial<Coin>("Coin", 7, &CObject::runtimeClass);

// Holds one object of its own, read inside it.
class Pouch : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteObject(inside);
        else
            inside = ar.ReadObject(RUNTIME_CLASS(CObject));
    }
    CObject* inside = nullptr;
};
const CRuntimeClass Pouch::runtimeClass =
    CRuntimeClass::Serial<Pouch>("Pouch", 1, &CObject::runtimeClass);

template <class Fn> Bytes Store(Fn write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Bytes();
}

template <class Fn> void Load(const Bytes& bytes, Fn read) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

Bytes Text(const char* s) {
    return Bytes(s, s + std::strlen(s));
}
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void DeleteAll(CObArray& array) {
    std::vector<CObject*> unique;
    for (CObject* o : array)
        if (o && std::find(unique.begin(), unique.end(), o) == unique.end())
            unique.push_back(o);
    for (CObject* o : unique)
        delete o;
    array.RemoveAll();
}

} // namespace

TEST(ArchiveTest, WritesPrimitivesLittleEndian) {
    Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << -2 << 1.5f << 0.25 << long(7);
    });
    Bytes expected = {0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF,
                      0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0,    0,    0,
                      0,    0,    0,    0xD0, 0x3F, 7,    0,    0,    0};
    EXPECT_EQ(bytes, expected);
    Load(bytes, [](CArchive& ar) {
        BYTE b;
        WORD w;
        DWORD d;
        int i;
        float f;
        double g;
        long l;
        ar >> b >> w >> d >> i >> f >> g >> l;
        EXPECT_EQ(i, -2);
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(g, 0.25);
        EXPECT_EQ(l, 7);
        EXPECT_EQ(ar.Remaining(), 0u);
    });
}

TEST(ArchiveTest, StringLengthPrefixes) {
    struct Case {
        int length;
        Bytes prefix;
    };
    for (const Case& c : {Case{0, {0x00}}, Case{254, {0xFE}}, Case{255, {0xFF, 0xFF, 0x00}},
                          Case{65533, {0xFF, 0xFD, 0xFF}},
                          Case{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}}) {
        CString s('q', c.length);
        Bytes bytes = Store([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(bytes.size(), c.prefix.size() + static_cast<std::size_t>(c.length)) << c.length;
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())),
                  c.prefix)
            << c.length;
        CString back;
        Load(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, s) << c.length;
    }
}

TEST(ArchiveTest, IndexFileOfOneEntryIs29Bytes) {
    Bytes fixture = Bytes{0x01, 0x00, 0x0B} + Text("Brave Aldor") + Bytes{0x01, 0x00, 0x0C} +
                    Text("12345678.dat");
    ASSERT_EQ(fixture.size(), 29u);

    CStringArray names, files;
    Load(fixture, [&](CArchive& ar) {
        names.Serialize(ar);
        files.Serialize(ar);
        EXPECT_EQ(ar.Remaining(), 0u);
    });
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], "Brave Aldor");
    EXPECT_EQ(files[0], "12345678.dat");
    EXPECT_EQ(Store([&](CArchive& ar) {
                  names.Serialize(ar);
                  files.Serialize(ar);
              }),
              fixture);
}

// A list of: a new Gem (class 1, object 2), a second Gem (object 3), a
// back-reference to the first Gem, a null, and a new Coin (class 4, object 5).
TEST(ArchiveTest, ObjectListWithClassRecordsAndBackReferences) {
    Bytes fixture =
        Bytes{0x05, 0x00,                                              // count
              0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00, 'G', 'e', 'm', 0x0A, // new class Gem, value 10
              0x01, 0x80, 0x0B,                                        // class 1 again, value 11
              0x02, 0x00,                                              // object 2 again
              0x00, 0x00,                                              // null
              0xFF, 0xFF, 0x07, 0x00, 0x04, 0x00, 'C', 'o', 'i', 'n',  0x34, 0x12};

    CObArray list;
    Load(fixture, [&](CArchive& ar) { list.Serialize(ar); });
    ASSERT_EQ(list.GetSize(), 5);
    ASSERT_TRUE(list[0]->IsKindOf(RUNTIME_CLASS(Gem)));
    EXPECT_EQ(static_cast<Gem*>(list[0])->value, 10);
    EXPECT_EQ(static_cast<Gem*>(list[1])->value, 11);
    EXPECT_EQ(list[2], list[0]);
    EXPECT_EQ(list[3], nullptr);
    ASSERT_TRUE(list[4]->IsKindOf(RUNTIME_CLASS(Coin)));
    EXPECT_EQ(static_cast<Coin*>(list[4])->count, 0x1234);

    EXPECT_EQ(Store([&](CArchive& ar) { list.Serialize(ar); }), fixture);
    DeleteAll(list);
}

TEST(ArchiveTest, CountsAndIndexesBeyondTwoBytes) {
    CObArray many;
    for (int i = 0; i < 0x8001; ++i) {
        auto* gem = new Gem;
        gem->value = static_cast<BYTE>(i);
        many.Add(gem);
    }
    many.Add(many[0x7FFF]); // object 0x8001: a back-reference past 7FFE takes the long form
    many.Add(new Coin);     // class 0x8003, object 0x8004
    many.Add(new Coin);     // refers to class 0x8003 in the long form, with bit 31
    Bytes bytes = Store([&](CArchive& ar) { many.Serialize(ar); });
    // The count 0x8004 still fits two bytes.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[1], 0x80);
    Bytes tail(bytes.end() - 26, bytes.end());
    EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00, // object 0x8001
                           0xFF, 0xFF, 0x07, 0x00, 0x04, 0x00, 'C',  'o',
                           'i',  'n',  0x00, 0x00,                            // new class
                           0xFF, 0x7F, 0x03, 0x80, 0x00, 0x80, 0x00, 0x00})); // class 0x8003

    // A second archive on the same thread starts with nothing stored, and
    // objects written one at a time, not as a list, are indexed alike.
    EXPECT_EQ(Store([&](CArchive& ar) { many.Serialize(ar); }), bytes);
    EXPECT_EQ(Store([&](CArchive& ar) {
                  ar.WriteCount(static_cast<DWORD>(many.GetSize()));
                  for (CObject* object : many)
                      ar << object;
              }),
              bytes);

    CObArray back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), many.GetSize());
    EXPECT_EQ(back[0x8001], back[0x7FFF]);
    EXPECT_TRUE(back[0x8003]->IsKindOf(RUNTIME_CLASS(Coin)));
    EXPECT_EQ(static_cast<Gem*>(back[0x7FFF])->value, 0xFF);
    DeleteAll(back);
    DeleteAll(many);

    // A count of 65535 or more takes FF FF and four bytes.
    CDWordArray big;
    big.SetSize(70000);
    Bytes words = Store([&](CArchive& ar) { big.Serialize(ar); });
    EXPECT_EQ(Bytes(words.begin(), words.begin() + 6), (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
}

TEST(ArchiveTest, RefusesMalformedInput) {
    Bytes gemList = Bytes{0x01, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00, 'G', 'e', 'm', 0x0A};
    struct Case {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    std::vector<Case> cases = {
        {"truncated object", Bytes(gemList.begin(), gemList.end() - 1),
         CArchiveException::endOfFile},
        {"truncated class name", Bytes(gemList.begin(), gemList.begin() + 9),
         CArchiveException::endOfFile},
        {"wrong schema", Bytes{0x01, 0x00, 0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00, 'G', 'e', 'm', 0x0A},
         CArchiveException::badSchema},
        {"unknown class",
         Bytes{0x01, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00, 'G', 'e', 'x', 0x0A},
         CArchiveException::badClass},
        {"count beyond the data", Bytes{0x09, 0x00, 0x00, 0x00}, CArchiveException::endOfFile},
        {"object tag out of range", Bytes{0x01, 0x00, 0x05, 0x00}, CArchiveException::badIndex},
        {"class tag out of range", Bytes{0x01, 0x00, 0x05, 0x80}, CArchiveException::badIndex},
        {"class tag naming an object", gemList + Bytes{}, CArchiveException::none},
        {"empty", Bytes{}, CArchiveException::endOfFile},
    };
    // A class reference that points at an object, not a class.
    cases[7].bytes = Bytes{0x02, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00,
                           'G',  'e',  'm',  0x0A, 0x02, 0x80, 0x0B};
    cases[7].cause = CArchiveException::badIndex;
    for (const Case& c : cases) {
        CObArray list;
        try {
            Load(c.bytes, [&](CArchive& ar) { list.Serialize(ar); });
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
        DeleteAll(list);
    }

    // A string longer than the data.
    CString s;
    EXPECT_THROW(Load(Bytes{0x05, 'a', 'b'}, [&](CArchive& ar) { ar >> s; }), CArchiveException);
    EXPECT_THROW(
        Load(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, [&](CArchive& ar) { ar >> s; }),
        CArchiveException);
    // An object of a class that is not the one asked for.
    EXPECT_THROW(Load(gemList,
                      [&](CArchive& ar) {
                          ar.ReadCount();
                          ar.ReadObject(RUNTIME_CLASS(Coin));
                      }),
                 CArchiveException);
}

// Whether a read brought a new object: a list that owns its entries
// refuses any other. A pouch read new stays new though what it holds was
// read before.
TEST(ArchiveTest, TellsWhetherTheObjectReadIsNew) {
    const Bytes fixture = Bytes{0xFF, 0xFF, 0x03, 0x00, 0x03, 0x00, 'G', 'e', 'm', 0x0A, // Gem 2
                                0x01, 0x80, 0x0B,                                        // Gem 3
                                0x02, 0x00,                                              // Gem 2
                                0x00, 0x00,                                              // null
                                0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'P', 'o', 'u', 'c',
                                'h',  0x03, 0x00}; // a pouch holding Gem 3
    std::vector<CObject*> read;
    std::vector<bool> fresh;
    Load(fixture, [&](CArchive& ar) {
        for (int i = 0; i < 5; ++i) {
            read.push_back(ar.ReadObject(RUNTIME_CLASS(CObject)));
            fresh.push_back(ar.LastObjectWasNew());
        }
    });
    EXPECT_EQ(fresh, (std::vector<bool>{true, true, false, false, true}));
    ASSERT_TRUE(read[4] && read[4]->IsKindOf(RUNTIME_CLASS(Pouch)));
    EXPECT_EQ(static_cast<Pouch*>(read[4])->inside, read[1]);
    for (CObject* object : {read[0], read[1], read[4]})
        delete object;
}

TEST(ArchiveTest, WorksOverRealFiles) {
    TempFolder folder("vyx-archive");
    auto path = folder / "test.bin";
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString("Mail") << 42;
        ar.Close();
    }
    {
        CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load);
        CString name;
        int value;
        ar >> name >> value;
        EXPECT_EQ(name, "Mail");
        EXPECT_EQ(value, 42);
    }
}

// A large archive reaches its file a piece at a time: values that straddle
// the pieces and a string larger than a piece arrive whole and in order,
// into a file and into memory alike.
TEST(ArchiveTest, LargeArchivesArriveWholeInFilesAndMemory) {
    // Several times the largest piece, in values and in one string alone.
    const CString big(std::string(2500000, 'q').c_str());
    auto write = [&](CArchive& ar) {
        for (DWORD i = 0; i < 600000; ++i)
            ar << i;
        ar << big;
        for (DWORD i = 0; i < 20000; ++i)
            ar << static_cast<WORD>(i) << CString("x");
    };
    auto check = [&](CArchive& ar) {
        for (DWORD i = 0; i < 600000; ++i) {
            DWORD value = 0;
            ar >> value;
            ASSERT_EQ(value, i);
        }
        CString text;
        ar >> text;
        ASSERT_EQ(text, big);
        for (DWORD i = 0; i < 20000; ++i) {
            WORD value = 0;
            ar >> value >> text;
            ASSERT_EQ(value, static_cast<WORD>(i));
            ASSERT_EQ(text, "x");
        }
        EXPECT_EQ(ar.Remaining(), 0u);
    };
    TempFolder folder("vyx-archive");
    auto path = folder / "large.bin";
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive fromFile(&file, CArchive::load);
    check(fromFile);
    Load(Store(write), check);
}

// Kept bytes are the archive's own buffer: the bytes a save kept from
// before (longer, shorter or none) are written over and cut to what this
// archive wrote, which is exactly what its file got, in small values,
// across the pieces the file gets and in one string larger than a piece.
TEST(ArchiveTest, KeptBytesAreExactlyWhatTheFileGot) {
    TempFolder folder("vyx-archive");
    const auto path = folder / "kept.bin";
    for (const std::size_t before : {std::size_t{0}, std::size_t{10}, std::size_t{4000000}}) {
        for (const DWORD values : {DWORD{10}, DWORD{600000}}) {
            SCOPED_TRACE(std::to_string(before) + " bytes kept before, " + std::to_string(values) +
                         " values");
            Bytes kept(before, 0xEE);
            {
                CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
                CArchive ar(&file, CArchive::store);
                ar.KeepWritten(&kept);
                for (DWORD i = 0; i < values; ++i)
                    ar << i;
                ar << CString(std::string(1500000, 'k').c_str()) << CString("end");
                ar.Close();
            }
            std::ifstream in(path, std::ios::binary);
            const Bytes onDisk{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
            EXPECT_EQ(kept.size(), onDisk.size());
            EXPECT_TRUE(kept == onDisk);
        }
    }
}
