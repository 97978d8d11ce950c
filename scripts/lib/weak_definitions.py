"""The weak and unique data definitions of archives and object files.

Two definitions of one inline variable, virtual table or type description
are one definition only when their bytes and sizes agree: the linker keeps
whichever it meets first and never compares them. This reads the ELF objects
directly (archives member by member) and groups every weak or unique data
symbol by name with what it holds; a name holding two different things is a
breach of the one-definition rule. Functions are left out: the code of one
inline function differs between objects by what the compiler inlined.
"""

import struct

SHT_SYMTAB, SHT_NOBITS, SHT_SYMTAB_SHNDX = 2, 8, 18
STB_WEAK, STB_GNU_UNIQUE = 2, 10
STT_OBJECT, STT_TLS = 1, 6
SHN_UNDEF, SHN_LORESERVE, SHN_XINDEX = 0, 0xFF00, 0xFFFF


def archive_members(data):
    """Yields (name, bytes) of each object of a System V / GNU archive."""
    if not data.startswith(b"!<arch>\n"):
        raise ValueError("not an archive")
    offset, long_names = 8, b""
    while offset + 60 <= len(data):
        header = data[offset:offset + 60]
        name = header[:16].decode().rstrip()
        size = int(header[48:58].decode())
        body = data[offset + 60:offset + 60 + size]
        offset += 60 + size + (size & 1)
        if name == "//":
            long_names = body
        elif name in ("/", "/SYM64/"):
            continue
        else:
            if name.startswith("/") and name[1:].isdigit():
                start = int(name[1:])
                name = long_names[start:long_names.index(b"/\n", start)].decode()
            yield name.rstrip("/"), body


def weak_data(elf):
    """Yields (symbol, fingerprint) of each weak or unique data definition."""
    if elf[:4] != b"\x7fELF" or elf[4] != 2 or elf[5] != 1:
        raise ValueError("not a 64-bit little-endian ELF object")
    shoff, = struct.unpack_from("<Q", elf, 0x28)
    shnum, = struct.unpack_from("<H", elf, 0x3C)
    sections = []
    first = struct.unpack_from("<IIQQQQIIQQ", elf, shoff)
    if shnum == 0:  # more sections than the header's field holds
        shnum = first[5]
    for i in range(shnum):
        sections.append(struct.unpack_from("<IIQQQQIIQQ", elf, shoff + 64 * i))
    symtab = next((s for s in sections if s[1] == SHT_SYMTAB), None)
    if symtab is None:
        return
    strtab = sections[symtab[6]]
    strings = elf[strtab[4]:strtab[4] + strtab[5]]
    extended = next((s for s in sections if s[1] == SHT_SYMTAB_SHNDX), None)
    for i in range(symtab[5] // 24):
        name_at, info, _, shndx, value, size = struct.unpack_from("<IBBHQQ", elf, symtab[4] + 24 * i)
        bind, kind = info >> 4, info & 0xF
        if bind not in (STB_WEAK, STB_GNU_UNIQUE) or kind not in (STT_OBJECT, STT_TLS):
            continue
        if shndx == SHN_XINDEX and extended:
            shndx, = struct.unpack_from("<I", elf, extended[4] + 4 * i)
        elif shndx == SHN_UNDEF or shndx >= SHN_LORESERVE:
            continue
        section = sections[shndx]
        name = strings[name_at:strings.index(b"\0", name_at)].decode()
        if section[1] == SHT_NOBITS:
            held = b""
        else:
            held = elf[section[4] + value:section[4] + value + size]
        yield name, (size, held)


def definitions(paths):
    """Maps each weak or unique data symbol of the archives and objects to
    {fingerprint: [the objects that define it so]}."""
    found = {}
    for path in paths:
        with open(path, "rb") as file:
            data = file.read()
        if data.startswith(b"!<arch>\n"):
            objects = ((f"{path}({member})", body) for member, body in archive_members(data))
        else:
            objects = [(path, data)]
        for where, elf in objects:
            for name, fingerprint in weak_data(elf):
                found.setdefault(name, {}).setdefault(fingerprint, []).append(where)
    return found


def breaches(paths):
    """The symbols defined with different contents: [(symbol, {fingerprint: objects})]."""
    return sorted((name, held) for name, held in definitions(paths).items() if len(held) > 1)
