// A probe of the one-definition check (scripts/check-one-definition probes):
// one of two libraries that each define a class and a control id of the same
// names differently. Each library alone is sound; together they are not.
struct CProbeDialog {
    virtual ~CProbeDialog() {}
    virtual int Width() const { return m_width; }
    int m_width = 120;
};

inline constexpr int IDC_PROBE_NAME = 3102;

// Read through its address, as a dialog's data exchange reads a control id.
const int* FirstProbeId() {
    return &IDC_PROBE_NAME;
}
CProbeDialog* NewFirstProbeDialog() {
    return new CProbeDialog;
}
