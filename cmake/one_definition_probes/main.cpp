// The program the probe libraries are linked into (first.cpp says why).
struct CProbeDialog;
const int* FirstProbeId();
const int* SecondProbeId();
CProbeDialog* NewFirstProbeDialog();
CProbeDialog* NewSecondProbeDialog();

int main() {
    return *FirstProbeId() + *SecondProbeId() + (NewFirstProbeDialog() != NewSecondProbeDialog());
}
