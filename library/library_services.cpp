/*
 * Keeps one process-wide services pointer, null until registered; the previous one is returned so
 * callers can restore it.
 */
#include "library/library_services.h"

namespace {
ILibraryServices* g_services = nullptr;
} // namespace

ILibraryServices* GetLibraryServices() {
    return g_services;
}

ILibraryServices* RegisterLibraryServices(ILibraryServices* services) {
    ILibraryServices* previous = g_services;
    g_services = services;
    return previous;
}
