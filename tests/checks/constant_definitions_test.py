"""The reader of inline variables finds each one at namespace scope, by its
qualified name, whatever comes before it, and none that is a source's own or
belongs to a class or function."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "lib"))
import constant_definitions  # noqa: E402


def read(text):
    return [(d.name, d.text) for d in constant_definitions.definitions("probe.h", text)]


class ReadsInlineVariables(unittest.TestCase):
    def test_finds_each_definition_at_namespace_scope(self):
        cases = [
            ("inline constexpr UINT IDC_NAME = 0x10;", [("IDC_NAME", "UINT = 0x10")]),
            ("namespace ui { namespace layout {\ninline constexpr int kTop = 4;\n} }", [("ui::layout::kTop", "int = 4")]),
            ("namespace ui::layout { inline constexpr int kTop = 4; }", [("ui::layout::kTop", "int = 4")]),
            ("namespace a { inline namespace v1 { inline constexpr int kX = 1; } }", [("a::v1::kX", "int = 1")]),
            ('extern "C" { inline constexpr int kX = 1; }', [("kX", "int = 1")]),
            ("inline constexpr int kRows[] = {1, 2}, kCount = 2;",
             [("kRows", "int [ ] = { 1 , 2 }"), ("kCount", "int = 2")]),
            ("inline constexpr QSize kSize{3, 4};", [("kSize", "QSize { 3 , 4 }")]),
            ("constexpr inline const char* kKey = \"{\";", [("kKey", 'const char * = "{"')]),
            # What comes before must not hide what follows.
            ("void Show(const CString& name, const Flags& flags);\ninline constexpr int kElf = 4;", [("kElf", "int = 4")]),
            ("Q_DECLARE_METATYPE(Probe)\ninline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("// a { in a comment\n/* and } here */\ninline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("#define OPEN {\ninline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("inline constexpr int Twice(int v) { return 2 * v; }\ninline constexpr int kX = Twice(2);",
             [("kX", "int = Twice ( 2 )")]),
            ("inline constexpr auto Half(int v) -> int { return v / 2; }\ninline constexpr int kX = 1;", [("kX", "int = 1")]),
            # A constructor's initializers in braces, and in parentheses, before its body.
            ("inline Size::Size() : width{8} {}\ninline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("inline Box::Box() noexcept : Base<int>{}, height{2, 3}, depth(4) {}\ninline constexpr int kX = 1;",
             [("kX", "int = 1")]),
            ("inline constexpr int kX = kWide ? 1 : 2;", [("kX", "int = kWide ? 1 : 2")]),
            # Variable templates, with their head; behind attributes.
            ("template <typename T> inline constexpr bool kIs = false;",
             [("kIs", "template < typename T > bool = false")]),
            ("template <> inline constexpr bool kIs<int> = true;", [("kIs<int>", "template < > bool = true")]),
            ("[[maybe_unused]] inline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("alignas(8) inline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("__attribute__((unused)) constexpr inline int kX = 1;", [("kX", "int = 1")]),
            ("namespace a { template <int N> [[deprecated]] inline constexpr int kX = N; }",
             [("a::kX", "template < int N > int = N")]),
            # A constraint after the template head, of each form.
            ("template <typename T> requires std::integral<T> inline constexpr T kX = 1;",
             [("kX", "template < typename T > requires std :: integral < T > T = 1")]),
            ("template <class T> requires (sizeof(T) > 1) && Small<T> inline constexpr int kX = 1;",
             [("kX", "template < class T > requires ( sizeof ( T ) > 1 ) & & Small < T > int = 1")]),
            ("template <class T> requires requires (T t) { t.x; } inline constexpr int kX = 1;",
             [("kX", "template < class T > requires requires ( T t ) { t . x ; } int = 1")]),
            # An export-style macro among the specifiers, with arguments or without.
            ("VYX_EXPORT inline constexpr int kX = 1;", [("kX", "int = 1")]),
            ("namespace a { PROBE_API(probe) constexpr PROBE_LINKAGE inline int kX = 1; }", [("a::kX", "int = 1")]),
            ("template <class T> VYX_EXPORT inline constexpr int kX = 1;", [("kX", "template < class T > int = 1")]),
            # Specifiers after the type, written as before it.
            ("int constexpr inline kX = 1;", [("kX", "int = 1")]),
            ("constexpr int inline kX = 1;", [("kX", "int = 1")]),
            ("int const inline kX = 1;", [("kX", "const int = 1")]),
            ("UINT constexpr inline IDC_X = 3;", [("IDC_X", "UINT = 3")]),
            ("namespace a { std::array<int, 2> constexpr inline kPair{1, 2}; }",
             [("a::kPair", "std :: array < int , 2 > { 1 , 2 }")]),
            ("template <class T> T constexpr inline kX = 1;", [("kX", "template < class T > T = 1")]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(read(text), expected)

    def test_leaves_out_what_is_not_one_definition_for_the_program(self):
        cases = [
            "namespace { inline constexpr int kOwn = 1; }",
            "static inline constexpr int kOwn = 1;",
            "constexpr int kOwn = 1;",
            "struct Dialog { static inline constexpr int kId = 1; };",
            "void Run() { static inline constexpr int kId = 1; }",
            "template <typename T> struct Box { static inline constexpr bool kIs = false; };",
            "template <typename T> inline T Largest(T a, T b) { return a < b ? b : a; }",
            "[[nodiscard]] inline int Width() { return 1; }",
            "inline constexpr int Width() { return 1; }",
            "template <class T> requires std::integral<T> inline T Largest(T a, T b) { return a < b ? b : a; }",
            "VYX_EXPORT inline int Width() { return 1; }",
            "VYX_EXPORT constexpr int kOwn = 1;",
            "int static inline kOwn = 1;",
            "namespace { int constexpr inline kOwn = 1; }",
            "int inline Width() { return 1; }",
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(read(text), [])


class FindsBreaches(unittest.TestCase):
    def test_one_name_of_two_values_or_types_is_a_breach(self):
        sources = [
            ("a.h", "inline constexpr UINT IDC_X = 3102;\ninline constexpr int kSame = 1;\nnamespace a { inline constexpr int kY = 1; }"),
            ("b.h", "inline constexpr UINT IDC_X = 1956;\ninline constexpr int kSame = 1;\nnamespace b { inline constexpr int kY = 2; }"),
            ("c.h", "inline constexpr long kSame = 1;"),
        ]
        found, count, refused = constant_definitions.breaches(sources)
        self.assertEqual(count, 7)
        self.assertEqual(refused, [])
        self.assertEqual([(name, sorted(held)) for name, held in found],
                         [("IDC_X", ["UINT = 1956", "UINT = 3102"]), ("kSame", ["int = 1", "long = 1"])])
        self.assertEqual([d.where() for d in found[0][1]["UINT = 3102"]], ["a.h:1"])

    def test_a_macro_that_writes_inline_is_refused(self):
        sources = [("a.h", "#define ID(name, value) \\\n    inline constexpr int name = value;\nID(IDC_X, 1)\n"
                           "#define SHOWN 1\n#define INLINE_OK(x) (x)\n")]
        found, count, refused = constant_definitions.breaches(sources)
        self.assertEqual([(m.name, m.where()) for m in refused], [("ID", "a.h:1")])


if __name__ == "__main__":
    unittest.main()
