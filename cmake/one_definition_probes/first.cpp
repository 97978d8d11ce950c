// A probe of the one-definition check (scripts/check-one-definition probes):
// one of two libraries that each define a class and two control ids of the
// same names differently. Each library alone is sound; together they are not.
struct CProbeDialog {
    virtual ~CProbeDialog() {}
    virtual int Width() const { return m_width; }
    int m_width = 120;
};

inline constexpr int IDC_PROBE_NAME = 3102;
inline constexpr int IDC_PROBE_VALUE = 3103;

int UseById(int id);

// Read through its address, as a dialog's data exchange reads a control id.
const int* FirstProbeId() {
    return &IDC_PROBE_NAME;
}
// Passed by value, as a dialog asks for a control by its id: no data to compare.
int FirstProbeValue() {
    return UseById(IDC_PROBE_VALUE);
}
CProbeDialog* NewFirstProbeDialog() {
    return new CProbeDialog;
}

// The same names behind the forms a reader of the text may miss: a variable
// template, its specialization and one with a constraint, an attribute,
// specifiers after the type, an export macro, a constant after a
// constructor whose initializers are in braces, and a macro writing the
// definition.
#define PROBE_EXPORT __attribute__((visibility("default")))
template <class T> concept ProbeWide = sizeof(T) > 1;
template <class T> inline constexpr int kProbeWidth = 120;
template <> inline constexpr int kProbeWidth<char> = 12;
[[maybe_unused]] inline constexpr int IDC_PROBE_MARKED = 3104;
template <class T> requires ProbeWide<T> inline constexpr int kProbeHeight = 120;
int constexpr inline IDC_PROBE_TRAILING = 3107;
PROBE_EXPORT inline constexpr int IDC_PROBE_EXPORTED = 3106;
struct ProbeSize {
    ProbeSize();
    int width;
};
inline ProbeSize::ProbeSize() : width{8} {}
inline constexpr int IDC_PROBE_AFTER_CONSTRUCTOR = 3108;
#define PROBE_CONSTANT(name, value) inline constexpr int name = value;
PROBE_CONSTANT(IDC_PROBE_WRITTEN, 3105)
