"""Compares the sample pictures (the BMP files) of two builds' sample folders
pixel by pixel, by colour, and prints what differs: a picture only one
build has, a picture of another size or that cannot be read, and how many
pixels differ in each picture that does.

    python3 scripts/lib/compare_pictures.py FOLDER_A FOLDER_B
    python3 scripts/lib/compare_pictures.py --probes

Exit status 1 when a picture is missing from one folder, differs in size,
cannot be read, or differs in more than LAID_OUT_OTHERWISE of its pixels.
Fewer differing pixels are counted, not failed: lettering drawn with
another release's fonts and font rasteriser differs by a few pixels of its
edges (under 1 % of a picture, docs/debian13.md), while lettering laid out
otherwise (other sizes, other line breaks) moves whole words. --probes
shows the comparison fails on pictures made for it."""

import pathlib
import struct
import sys
import tempfile

# The share of a picture's pixels that may differ before it counts as laid
# out otherwise.
LAID_OUT_OTHERWISE = 0.02


def pixels(path):
    """(width, height, rows of RGB triples) of an uncompressed BMP with a
    colour table (1, 4 or 8 bits) or without (24 or 32 bits)."""
    data = path.read_bytes()
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    offset, header_size, width, height, _, bits, compression = struct.unpack_from("<I I i i H H I", data, 10)
    if compression not in (0, 3) or bits not in (1, 4, 8, 24, 32):
        raise ValueError(f"{bits}-bit pictures compressed {compression} are not compared")
    table = []
    if bits <= 8:
        start = 14 + header_size
        count = struct.unpack_from("<I", data, 46)[0] or 1 << bits
        table = [(data[start + 4 * i + 2], data[start + 4 * i + 1], data[start + 4 * i]) for i in range(count)]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride : offset + (y + 1) * stride]
        if len(row) < stride:
            raise ValueError("the file ends inside its pixels")
        if bits <= 8:
            per_byte = 8 // bits
            mask = (1 << bits) - 1
            indexes = [(row[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & mask for x in range(width)]
            rows.append([table[i] if i < len(table) else (0, 0, 0) for i in indexes])
        else:
            step = bits // 8
            rows.append([(row[x * step + 2], row[x * step + 1], row[x * step]) for x in range(width)])
    return width, abs(height), rows


def pictures(folder):
    return {p.relative_to(folder).as_posix(): p for p in folder.rglob("*") if p.suffix.lower() == ".bmp"}


def compare(a_folder, b_folder):
    """Prints the comparison; True when nothing fails it."""
    a, b = pictures(a_folder), pictures(b_folder)
    faults = []
    for name in sorted(a.keys() - b.keys()):
        faults.append(f"{name}: only in {a_folder}")
    for name in sorted(b.keys() - a.keys()):
        faults.append(f"{name}: only in {b_folder}")
    same = 0
    differing = []
    for name in sorted(a.keys() & b.keys()):
        if a[name].read_bytes() == b[name].read_bytes():
            same += 1
            continue
        try:
            aw, ah, ap = pixels(a[name])
            bw, bh, bp = pixels(b[name])
        except ValueError as error:
            faults.append(f"{name}: {error}")
            continue
        if (aw, ah) != (bw, bh):
            faults.append(f"{name}: {aw}x{ah} against {bw}x{bh}")
            continue
        count = sum(pa != pb for ra, rb in zip(ap, bp) for pa, pb in zip(ra, rb))
        if count > LAID_OUT_OTHERWISE * aw * ah:
            faults.append(f"{name}: {count} of {aw * ah} pixels differ ({100 * count / (aw * ah):.2f} %), "
                          f"more than {100 * LAID_OUT_OTHERWISE:g} %: laid out otherwise")
        if count:
            differing.append((count, aw * ah, name))
        else:
            same += 1
    differing.sort(reverse=True)
    print(f"{len(a.keys() & b.keys())} pictures in both: {same} alike pixel for pixel, "
          f"{len(differing)} differ; {len(a.keys() ^ b.keys())} in only one")
    for fault in faults:
        print(f"  {fault}")
    if differing:
        pixels_differing = sum(count for count, _, _ in differing)
        pixels_compared = sum(total for _, total, _ in differing)
        print(f"  differing pixels: {pixels_differing} of {pixels_compared} in those pictures; most first:")
        for count, total, name in differing[:20]:
            print(f"    {name}: {count} of {total} ({100 * count / total:.2f} %)")
    return not faults


def write_bmp(path, width, height, colour_of):
    """A 24-bit BMP whose pixel (x, y) is colour_of(x, y)."""
    stride = (width * 3 + 3) // 4 * 4
    rows = b"".join(
        bytes(c for x in range(width) for c in reversed(colour_of(x, y))).ljust(stride, b"\0")
        for y in range(height))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 0, 0, 0, 0)
    path.write_bytes(header + info + rows)


def probes():
    """Each probe pair of folders must pass or fail as it says."""
    plain = lambda x, y: (200, 180, 140)
    def spots(share):
        # `share` of a 100 by 100 picture's pixels changed.
        return lambda x, y: (0, 0, 0) if y * 100 + x < share * 10000 else plain(x, y)
    cases = [
        ("alike", {"a.bmp": plain}, {"a.bmp": plain}, True),
        ("edges of letters", {"a.bmp": plain}, {"a.bmp": spots(0.01)}, True),
        ("laid out otherwise", {"a.bmp": plain}, {"a.bmp": spots(0.05)}, False),
        ("missing", {"a.bmp": plain, "b.bmp": plain}, {"a.bmp": plain}, False),
    ]
    failed = []
    with tempfile.TemporaryDirectory(prefix="vyx-pictures-") as scratch:
        for index, (name, a_side, b_side, passes) in enumerate(cases):
            folders = []
            for side, contents in (("a", a_side), ("b", b_side)):
                folder = pathlib.Path(scratch) / f"{index}{side}"
                folder.mkdir()
                for file, colour_of in contents.items():
                    write_bmp(folder / file, 100, 100, colour_of)
                folders.append(folder)
            print(f"probe {name}:")
            if compare(*folders) != passes:
                failed.append((name, passes))
    for name, passes in failed:
        print(f"compare_pictures: the probe \"{name}\" did not {'pass' if passes else 'fail'} as it should",
              file=sys.stderr)
    return not failed


def main():
    if sys.argv[1:] == ["--probes"]:
        sys.exit(0 if probes() else 1)
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(0 if compare(*map(pathlib.Path, sys.argv[1:])) else 1)


if __name__ == "__main__":
    main()
