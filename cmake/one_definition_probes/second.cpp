// The other probe library (first.cpp says what they are for).
struct CProbeDialog {
    virtual ~CProbeDialog() {}
    // These members differ from the int m_width and virtual Width() of first.cpp, so both the
    // object layout and the virtual table disagree.
    double m_scale = 1.5;
    int m_height = 80;
};

inline constexpr int IDC_PROBE_NAME = 1956;
inline constexpr int IDC_PROBE_VALUE = 1957;

int UseById(int id);

const int* SecondProbeId() {
    // Taking the address makes the variable itself needed at link time: 1956 here against 3102 in
    // first.cpp.
    return &IDC_PROBE_NAME;
}
int SecondProbeValue() {
    return UseById(IDC_PROBE_VALUE);
}
CProbeDialog* NewSecondProbeDialog() {
    return new CProbeDialog;
}

#define PROBE_EXPORT __attribute__((visibility("default")))
template <class T> concept ProbeWide = sizeof(T) > 1;
// 96 here against 120 in first.cpp; the char specialization differs too, 10 against 12.
template <class T> inline constexpr int kProbeWidth = 96;
template <> inline constexpr int kProbeWidth<char> = 10;
[[maybe_unused]] inline constexpr int IDC_PROBE_MARKED = 1958;
template <class T> requires ProbeWide<T> inline constexpr int kProbeHeight = 96;
constexpr int inline IDC_PROBE_TRAILING = 1960;
PROBE_EXPORT inline constexpr int IDC_PROBE_EXPORTED = 1959;
struct ProbeSize {
    ProbeSize();
    int width;
};
// Identical in both libraries, so only the constant after it clashes.
inline ProbeSize::ProbeSize() : width{8} {}
inline constexpr int IDC_PROBE_AFTER_CONSTRUCTOR = 1961;
