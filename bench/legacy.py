"""Archives in the methods shrink and implode, which no packaged program writes any more. The encoders are plain
ones; each gives a head, and the fields for one copy of the text that may follow the head any number of times."""
import struct
import zlib


def shrink(text):
    """LZW whose table fills during a first copy of the text and is never cleared."""
    table = {bytes([byte]): byte for byte in range(256)}
    width = 9

    def encode():
        nonlocal width
        start = 0
        for end in range(1, len(text) + 1):
            if end < len(text) and text[start:end + 1] in table:
                continue
            code = table[text[start:end]]
            while code >> width:
                yield from ((256, width), (1, width))
                width += 1
            yield code, width
            if len(table) + 1 < 1 << 13:  # 256 is the escape, and no string's code
                table[text[start:end + 1]] = len(table) + 1
            start = end

    return list(encode()), list(encode())


def implode(text):
    """An 8 KB window and three trees, in each of which all codes are equally long."""
    def tree(symbols, width):
        return [(symbols // 16 - 1, 8)] + [(0xF0 | width - 1, 8)] * (symbols // 16)

    def code(symbol, width):
        return int(f"{~symbol & (1 << width) - 1:0{width}b}"[::-1], 2), width

    fields, latest, at = [], {}, 0
    while at < len(text):
        source = latest.get(text[at:at + 3], at - (1 << 14))
        latest[text[at:at + 3]] = at
        length = 0
        while at - source <= 1 << 13 and length < min(65, len(text) - at) and text[source + length] == text[at + length]:
            length += 1
        if length < 3:
            fields += [(1, 1), code(text[at], 8)]
            at += 1
        else:
            distance = at - source - 1
            fields += [(0, 1), (distance & 0x7F, 7), code(distance >> 7, 6), code(length - 3, 6)]
            at += length
    return tree(256, 8) + tree(64, 6) * 2 + fields, fields


METHODS = {shrink: (1, 0), implode: (6, 6)}  # the method's number, and its flags


def archive(encoder, name, text, copies):
    """An archive of one item: `copies` times the text."""
    head, body = ("".join(f"{value:0{width}b}" for value, width in reversed(fields)) for fields in encoder(text))
    bits, body_bits = 0, int(body, 2)
    for _ in range(copies - 1):
        bits = bits << len(body) | body_bits
    packed = (bits << len(head) | int(head, 2)).to_bytes((len(head) + (copies - 1) * len(body) + 7) // 8, "little")

    method, flags = METHODS[encoder]
    fields = struct.pack("<HHHIIIIHH", 10, flags, method, 0x48750000, zlib.crc32(text * copies), len(packed),
                         len(text) * copies, len(name), 0)
    local = b"PK\3\4" + fields + name + packed
    central = b"PK\1\2\x0a\0" + fields + bytes(14) + name
    return local + central + b"PK\5\6" + struct.pack("<IHHIIH", 0, 1, 1, len(central), len(local), 0)
