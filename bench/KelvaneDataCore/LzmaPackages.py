"""Writes a package of the LZMA install figures as Python's zipfile writes it, LZMA at its default preset.

    LzmaPackages.py OUT DESCRIPTOR zeros|stamped COUNT [DICTIONARY]

Its files data/0.vtb, data/1.vtb, ... are COUNT copies of one entry of 1 GiB: zeros, or "stamped", where each MiB
begins with its number. With DICTIONARY, the LZMA header of each then asks for a dictionary of that many bytes.
"""
import struct
import sys
import zipfile

MIB = 1 << 20
GIB = 1 << 30


def content(kind):
    block = bytearray(MIB)
    for index in range(GIB // MIB):
        if kind == "stamped":
            block[:8] = index.to_bytes(8, "little")
        yield bytes(block)


def write_one(out, descriptor, kind):
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as package:
        package.write(descriptor, "info.xml")
        entry = zipfile.ZipInfo("data/0.vtb")
        entry.compress_type = zipfile.ZIP_LZMA
        with package.open(entry, "w") as file:
            for block in content(kind):
                file.write(block)


def records(archive):
    """Each local header with its data, and its record in the directory, in order."""
    entries, _, offset = struct.unpack_from("<10xHLL", archive, len(archive) - 22)
    directory = []
    for _ in range(entries):
        name, extra, comment = struct.unpack_from("<3H", archive, offset + 28)
        size = 46 + name + extra + comment
        directory.append(bytearray(archive[offset : offset + size]))
        offset += size
    starts = [struct.unpack_from("<L", record, 42)[0] for record in directory]
    ends = starts[1:] + [struct.unpack_from("<L", archive, len(archive) - 6)[0]]
    segments = [bytearray(archive[start:end]) for start, end in zip(starts, ends)]
    return list(zip(segments, directory))


def main(out, descriptor, kind, count, dictionary=None):
    write_one(out, descriptor, kind)
    with open(out, "rb") as file:
        (info, lzma_entry) = records(file.read())
    local, central = [info[0]], [info[1]]
    for index in range(int(count)):
        segment, record = bytearray(lzma_entry[0]), bytearray(lzma_entry[1])
        name = f"data/{index}.vtb".encode()
        segment[30 : 30 + len(name)] = name
        record[46 : 46 + len(name)] = name
        if dictionary is not None:
            name_size, extra_size = struct.unpack_from("<HH", segment, 26)
            struct.pack_into("<L", segment, 30 + name_size + extra_size + 5, int(dictionary))
        struct.pack_into("<L", record, 42, sum(map(len, local)))
        local.append(segment)
        central.append(record)
    start, size = sum(map(len, local)), sum(map(len, central))
    with open(out, "wb") as file:
        file.write(b"".join(local + central))
        file.write(struct.pack("<4s4H2LH", b"PK\5\6", 0, 0, len(central), len(central), size, start, 0))


if __name__ == "__main__":
    main(*sys.argv[1:])
