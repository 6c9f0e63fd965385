// Linked with one whole game layer and the layers below it only: the program exists so that the
// link fails when that layer uses a symbol of a layer above it.
int main() { return 0; }
