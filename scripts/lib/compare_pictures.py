"""Compares the sample pictures (the BMP files) of two builds' sample folders
pixel by pixel, by colour, and prints what differs: a picture only one
build has, a picture of another size or that cannot be read, and how many
pixels differ in each picture that does.

    python3 scripts/lib/compare_pictures.py FOLDER_A FOLDER_B

Exit status 1 when a picture is missing from one folder, differs in size or
cannot be read. Differing pixels are counted, not failed: lettering drawn
with another release's fonts and font rasteriser may differ by a few
pixels of its edges (docs/debian13.md)."""

import pathlib
import struct
import sys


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


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    a_folder, b_folder = map(pathlib.Path, sys.argv[1:])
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
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
