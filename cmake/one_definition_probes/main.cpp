// The program the probe libraries are linked into (first.cpp says why).
struct CProbeDialog;
const int* FirstProbeId();
const int* SecondProbeId();
int FirstProbeValue();
int SecondProbeValue();
CProbeDialog* NewFirstProbeDialog();
CProbeDialog* NewSecondProbeDialog();

int UseById(int id) {
    return id;
}

int main() {
    return *FirstProbeId() + *SecondProbeId() + FirstProbeValue() + SecondProbeValue() +
           (NewFirstProbeDialog() != NewSecondProbeDialog());
}
