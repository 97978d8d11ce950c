// The one source of the layer check's probe targets, which are never built.
int LayerProbe() {
    return 0;
}
