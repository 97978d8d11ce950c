"""The C++ sources of a checkout, for the checks that read them as text."""

import os

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tpp", ".inc", ".cpp", ".cc", ".cxx", ".h.in", ".cpp.in")


def project_sources(root, leave_out=(), suffixes=SOURCE_SUFFIXES):
    """Yields (path relative to `root`, text) of every source under `root`
    whose name ends with one of `suffixes`, in a stable order; build folders
    (those holding a CMakeCache.txt), hidden folders and the folders
    `leave_out` (relative paths) left out."""
    for directory, subfolders, files in os.walk(root):
        relative = os.path.relpath(directory, root).replace(os.sep, "/")
        subfolders[:] = sorted(
            name for name in subfolders
            if not name.startswith(".") and not os.path.exists(os.path.join(directory, name, "CMakeCache.txt"))
            and os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/") not in leave_out)
        for name in sorted(files):
            if name.endswith(suffixes):
                path = os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as file:
                    yield path, file.read()
