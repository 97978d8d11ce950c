#include "kit/probe_view.inl"
